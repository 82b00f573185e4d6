<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MessageCatalogue</name>
    <message id="M000">
        <source>Myovera - Control Window</source>
        <extracomment>Title of the main window.</extracomment>
        <translation>Myovera  -  Besturingsscherm</translation>
    </message>
    <message id="M003">
        <source>Prepare/start measurement</source>
        <extracomment>Caption of the first task button.</extracomment>
        <translation>Meting voorbereiden/starten</translation>
    </message>
    <message id="M004">
        <source>Show data of current measurement</source>
        <extracomment>Caption of the second task button.</extracomment>
        <translation>Meetwaarden van de lopende meting bekijken</translation>
    </message>
    <message id="M005">
        <source>Analyse data and create report</source>
        <extracomment>Caption of the third task button.</extracomment>
        <translation>Meetwaarden beoordelen en rapportages opstellen</translation>
    </message>
    <message id="M006">
        <source>Create measurement report</source>
        <extracomment>Caption of the third task button in the compact edition.</extracomment>
        <translation>Meetrapport opstellen</translation>
    </message>
    <message id="M007">
        <source>Options / Help</source>
        <extracomment>Caption of the fourth task button.</extracomment>
        <translation>Opties / Help</translation>
    </message>
    <message id="M008">
        <source>Myovera Version V1.20</source>
        <extracomment>Version text: version label, application title and title of the message windows.</extracomment>
        <translation>Myovera Versie V1.20</translation>
    </message>
    <message id="M011">
        <source>connected Myovera: </source>
        <extracomment>Start of the connection label in the header; the device or "no device" follows.</extracomment>
        <translation>verbonden Myovera: </translation>
    </message>
    <message id="M012">
        <source>no device</source>
        <extracomment>Connection label when no device is connected.</extracomment>
        <translation>geen apparaat aangesloten</translation>
    </message>
    <message id="M013">
        <source>This task allows you to start a new measurement with a Myovera.</source>
        <extracomment>Hint of the first task button in the compact edition.</extracomment>
        <translation>Met deze taak start u een nieuwe meting met een Myovera.</translation>
    </message>
    <message id="M014">
        <source>This task allows you to show the measurement data of a current measurement sent by a Myovera.</source>
        <extracomment>Hint of the second task button in the compact edition.</extracomment>
        <translation>Met deze taak bekijkt u de meetwaarden van een lopende meting die een Myovera verstuurt.</translation>
    </message>
    <message id="M015">
        <source>This task allows you to create a report with the measurement data shown in the diagrams and also to save and print this report.</source>
        <extracomment>Hint of the third task button in the compact edition.</extracomment>
        <translation>Met deze taak stelt u een rapport op met de meetwaarden uit de getoonde grafieken; u kunt dit rapport ook opslaan en afdrukken.</translation>
    </message>
    <message id="M016">
        <source>This task leads you to the Options Window. There you can choose the language, open the manual, show the information of your Myovera and find the contact data of the manufacturer.</source>
        <extracomment>Hint of the fourth task button.</extracomment>
        <translation>Deze taak brengt u naar het optievenster. Daar kunt u de taal kiezen, de handleiding openen, de informatie van uw Myovera bekijken en de contactgegevens van de fabrikant vinden.</translation>
    </message>
    <message id="M017">
        <source>Cant find the manual or PDF-Viewer!
Do you want a detailed Error-Message?</source>
        <extracomment>Warning when the manual cannot be opened; answers Yes and No.</extracomment>
        <translation>De handleiding of de pdf-lezer is niet gevonden!
Wilt u een uitgebreide foutmelding zien?</translation>
    </message>
    <message id="M018">
        <source>Cancel</source>
        <extracomment>Cancel button of the connection window.</extracomment>
        <translation>Annuleer</translation>
    </message>
    <message id="M019">
        <source>Next</source>
        <extracomment>Bottom button: go to the next step.</extracomment>
        <translation>Verder</translation>
    </message>
    <message id="M020">
        <source>Start Calibration</source>
        <extracomment>Bottom button that starts the calibration.</extracomment>
        <translation>Start kalibreren</translation>
    </message>
    <message id="M021">
        <source>Back</source>
        <extracomment>Bottom button: go back one step.</extracomment>
        <translation>Terug</translation>
    </message>
    <message id="M023">
        <source>Done</source>
        <extracomment>Bottom button that ends the current step.</extracomment>
        <translation>Klaar</translation>
    </message>
    <message id="M024">
        <source>Closing the program clears all diagrams! (Measurement data and stored reports with diagrams in the database remain)
Do you really want to close the Myovera-Program?</source>
        <extracomment>Question before the program closes (workstation edition).</extracomment>
        <translation>Bij het beëindigen van het programma worden alle grafieken gewist! (De gegevens van de meting en de opgeslagen rapporten met diagrammen in het gegevensbestand blijven)
Weet u zeker dat u het programma wilt afsluiten?</translation>
    </message>
    <message id="M024C">
        <source>Closing the program clears all diagrams!
Do you really want to close the Myovera-Program?</source>
        <extracomment>Question before the program closes (compact edition).</extracomment>
        <translation>Bij het beëindigen van het programma worden alle grafieken gewist!
Weet u zeker dat u het programma wilt afsluiten?</translation>
    </message>
    <message id="M025">
        <source>You are going to change the task. The current task will be cancelled.

Do you really want to change the task?</source>
        <extracomment>Question before switching to another task; answers Yes and No.</extracomment>
        <translation>U staat op het punt van taak te wisselen. De huidige taak wordt afgebroken.

Wilt u werkelijk van taak wisselen?</translation>
    </message>
    <message id="M026">
        <source>You are going to restart the task. The current task will be cancelled and started again from the beginning.

Do you really want to restart the task?</source>
        <extracomment>Question before restarting the current task; answers Yes and No.</extracomment>
        <translation>U staat op het punt de taak opnieuw te starten. De huidige taak wordt afgebroken en vanaf het begin opnieuw gestart.

Wilt u de taak werkelijk opnieuw starten?</translation>
    </message>
    <message id="M027">
        <source>Clear Diagram</source>
        <extracomment>Bottom button of the live display that clears the diagram on display.</extracomment>
        <translation>Grafiek wissen</translation>
    </message>
    <message id="M031">
        <source>Myovera_Manual.pdf</source>
        <extracomment>File name of the manual (PDF file in the program folder).</extracomment>
        <translation>Myovera_Handleiding.pdf</translation>
    </message>
    <message id="M035">
        <source>ATTENTION ATTENTION ATTENTION

The connected Myovera doesnt come from Velmo!

This program works only with Myovera devices from Velmo. Please use the PC program supplied by the manufacturer of your device.</source>
        <extracomment>Alarm when the connected device belongs to another brand.</extracomment>
        <translation>LET OP LET OP LET OP

De verbonden Myovera is niet afkomstig van Velmo!

Dit programma werkt alleen met Myovera-apparaten van Velmo. Gebruik het pc-programma dat de fabrikant van uw apparaat daarvoor levert.</translation>
    </message>
    <message id="M037">
        <source>This task allows you to start and / or configurate a new measurement with a Myovera.</source>
        <extracomment>Hint of the first task button.</extracomment>
        <translation>Met deze taak start en/of configureert u een nieuwe meting met een Myovera.</translation>
    </message>
    <message id="M038">
        <source>This task allows you to show the measurement data of a current measurement sent by a Myovera. It also opens the biofeedback window.</source>
        <extracomment>Hint of the second task button.</extracomment>
        <translation>Met deze taak bekijkt u de meetwaarden van een lopende meting die een Myovera verstuurt. Daarnaast wordt het biofeedbackvenster geopend.</translation>
    </message>
    <message id="M039">
        <source>This task allows you to read out the saved measurement data of the Myovera and to create, save or print reports.</source>
        <extracomment>Hint of the third task button.</extracomment>
        <translation>Met deze taak leest u de opgeslagen meetgegevens van de Myovera uit en stelt u rapporten op, die u kunt opslaan of afdrukken.</translation>
    </message>
    <message id="M040">
        <source>Surname</source>
        <extracomment>Label of the patient's surname.</extracomment>
        <translation>Achternaam</translation>
    </message>
    <message id="M041">
        <source>Forename</source>
        <extracomment>Label of the patient's forename.</extracomment>
        <translation>Voornaam</translation>
    </message>
    <message id="M042">
        <source>Birthday</source>
        <extracomment>Label of the patient's birthday.</extracomment>
        <translation>Geboortedatum</translation>
    </message>
    <message id="M043">
        <source>Gender</source>
        <extracomment>Label of the patient's gender.</extracomment>
        <translation>Geslacht</translation>
    </message>
    <message id="M044">
        <source>Comp./Dept./Task</source>
        <extracomment>Label of the patient's company, department and task.</extracomment>
        <translation>Bedr./Afd./Functie</translation>
    </message>
    <message id="M045">
        <source>Notes</source>
        <extracomment>Label of the notes field; first line of the notes of a chart.</extracomment>
        <translation>Opmerkingen</translation>
    </message>
    <message id="M046">
        <source>Delete</source>
        <extracomment>Button that deletes the selected patient or examiner.</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message id="M047">
        <source>Edit</source>
        <extracomment>Button that edits the selected patient.</extracomment>
        <translation>Bewerken</translation>
    </message>
    <message id="M048">
        <source>Create New</source>
        <extracomment>Button that creates a new patient or examiner.</extracomment>
        <translation>Nieuw aanmaken</translation>
    </message>
    <message id="M049">
        <source>Save report in database...</source>
        <extracomment>Button of the report editor that stores the report.</extracomment>
        <translation>Rapport in database opslaan...</translation>
    </message>
    <message id="M050">
        <source>created</source>
        <extracomment>Column title: date the report was created; also used in the header of the export file.</extracomment>
        <translation>aangemaakt</translation>
    </message>
    <message id="M051">
        <source>last changed</source>
        <extracomment>Column title: date the report was last changed.</extracomment>
        <translation>laatst gewijzigd</translation>
    </message>
    <message id="M052">
        <source>Delete report</source>
        <extracomment>Button that deletes the selected report.</extracomment>
        <translation>Rapport verwijderen</translation>
    </message>
    <message id="M053">
        <source>Choose the report you want to show</source>
        <extracomment>Prompt above the list of stored reports.</extracomment>
        <translation>Kies het rapport dat u wilt bekijken</translation>
    </message>
    <message id="M054">
        <source>Title</source>
        <extracomment>Column title: title of the report.</extracomment>
        <translation>Titel</translation>
    </message>
    <message id="M055">
        <source>Give the report a short title.</source>
        <extracomment>Prompt of the report title input.</extracomment>
        <translation>Geef het rapport een korte titel.</translation>
    </message>
    <message id="M056">
        <source>The report has been saved in the database succesfully.</source>
        <extracomment>Confirmation after the report was stored.</extracomment>
        <translation>Het rapport is met succes in de database opgeslagen.</translation>
    </message>
    <message id="M057">
        <source>Edit notes</source>
        <extracomment>Button that edits the notes of the selected measurement.</extracomment>
        <translation>Opmerkingen bewerken</translation>
    </message>
    <message id="M058">
        <source>Delete measurement</source>
        <extracomment>Button that deletes the selected measurement.</extracomment>
        <translation>Meting verwijderen</translation>
    </message>
    <message id="M059">
        <source>RSI</source>
        <extracomment>Short name of the forearm application in measurement lists.</extracomment>
        <translation>RSI</translation>
    </message>
    <message id="M060">
        <source>Hard.</source>
        <extracomment>Short name of the shoulder application (hardening) in measurement lists.</extracomment>
        <translation>Verkr.</translation>
    </message>
    <message id="M061">
        <source>w/o Compl.</source>
        <extracomment>Short sensitivity text in measurement lists: without complaints.</extracomment>
        <translation>geen last</translation>
    </message>
    <message id="M062">
        <source>with Compl.</source>
        <extracomment>Short sensitivity text in measurement lists: with complaints.</extracomment>
        <translation>wel last</translation>
    </message>
    <message id="M063">
        <source>create new diagram</source>
        <extracomment>Bottom button of the report editor: back to choosing the next diagram.</extracomment>
        <translation>nieuwe grafiek maken</translation>
    </message>
    <message id="M064">
        <source>You havent filled out all mandatory fields correctly!</source>
        <extracomment>Notice when mandatory patient fields are missing.</extracomment>
        <translation>U hebt niet alle verplichte velden correct ingevuld!</translation>
    </message>
    <message id="M065">
        <source>Export online data</source>
        <extracomment>Button that starts the export of the live data into a text file.</extracomment>
        <translation>Onlinegegevens exporteren</translation>
    </message>
    <message id="M066">
        <source>Myovera  --  Online-Data-File</source>
        <extracomment>Title line in the header of the live data export file.</extracomment>
        <translation>Myovera  --  Exportbestand met onlinegegevens</translation>
    </message>
    <message id="M067">
        <source>h</source>
        <extracomment>Column title in the export file: hours.</extracomment>
        <translation>h</translation>
    </message>
    <message id="M068">
        <source>min</source>
        <extracomment>Column title in the export file: minutes.</extracomment>
        <translation>min</translation>
    </message>
    <message id="M069">
        <source>s</source>
        <extracomment>Column title in the export file: seconds.</extracomment>
        <translation>s</translation>
    </message>
    <message id="M070">
        <source>ms</source>
        <extracomment>Column title in the export file: milliseconds.</extracomment>
        <translation>ms</translation>
    </message>
    <message id="M071">
        <source>EA(rms)</source>
        <extracomment>Column title in the export file: activation amplitude.</extracomment>
        <translation>EA(rms)</translation>
    </message>
    <message id="M072">
        <source>EA(rel)</source>
        <extracomment>Column title in the export file: relative activation.</extracomment>
        <translation>EA(rel)</translation>
    </message>
    <message id="M073">
        <source>MF</source>
        <extracomment>Column title in the export file: median frequency.</extracomment>
        <translation>MF</translation>
    </message>
    <message id="M074">
        <source>An error occured during the writing of the online-data</source>
        <extracomment>Alarm when writing the export file fails.</extracomment>
        <translation>Bij het schrijven van de onlinegegevens is een fout opgetreden.</translation>
    </message>
    <message id="M075">
        <source>You already named a file for saving the online-data. Do you want to save the data into the existing file?</source>
        <extracomment>Question when the export is started again; answers Yes and No.</extracomment>
        <translation>U hebt al een bestand opgegeven voor het opslaan van de onlinegegevens. Wilt u de gegevens in dit bestaande bestand opslaan?</translation>
    </message>
    <message id="M076">
        <source>An error occured during the creation of the Online-Data-File!;</source>
        <extracomment>Alarm when the export file cannot be created.</extracomment>
        <translation>Bij het aanmaken van het exportbestand met onlinegegevens is een fout opgetreden!</translation>
    </message>
    <message id="M077">
        <source>Welcome to the Myovera!

This small tutorial shall help you to apply your device and to perform the calibration in a correct way. Step by step it guides you through the connection via Bluetooth, the choice of application and sensitivity, the placement of the electrodes and the calibration. Afterwards the biofeedback window shows you your muscle tension while you work.

Please switch on your Myovera and the Bluetooth of your PC. In the options window you can change the language or open the manual.</source>
        <extracomment>Welcome text of the guided preparation.</extracomment>
        <translation>Welkom bij de Myovera!

Deze korte instructie helpt u om uw apparaat goed aan te brengen en de kalibratie correct uit te voeren. Stap voor stap leidt ze u door de verbinding via Bluetooth, de keuze van toepassing en gevoeligheid, het aanbrengen van de elektroden en de kalibratie. Daarna toont het biofeedbackvenster u tijdens het werk uw spierspanning.

Schakel uw Myovera en de Bluetooth van uw pc in. In het optievenster kunt u de taal wijzigen of de handleiding openen.</translation>
    </message>
    <message id="M078">
        <source>You can use the Myovera in two different ways.

On the shoulder it measures the static tension of the upper trapezius muscle, which leads to hardening of the neck and shoulder muscles, e.g. during long work at the computer.
On the forearm it measures the strain of the forearm extensor muscles, which can lead to RSI (repetitive strain injury, e.g. "mouse arm").

Please choose the application:</source>
        <extracomment>Question: where the device is used (shoulder or forearm).</extracomment>
        <translation>U kunt de Myovera op twee manieren gebruiken.

Op de schouder meet hij de statische spanning van het bovenste deel van de monnikskapspier (trapezius), die tot verkramping van de nek- en schouderspieren leidt, bijvoorbeeld bij langdurig beeldschermwerk.
Op de onderarm meet hij de belasting van de strekspieren van de onderarm, die tot RSI kan leiden (Repetitive Strain Injury, bijvoorbeeld een ‘muisarm’).

Kies de toepassing:</translation>
    </message>
    <message id="M079">
        <source>Application on the shoulder muscles (hardening)</source>
        <extracomment>Answer and configuration line: shoulder application.</extracomment>
        <translation>Toepassing op de schouderspieren (verkramping)</translation>
    </message>
    <message id="M080">
        <source>Application on the forearm (RSI-Syndrome)</source>
        <extracomment>Answer and configuration line: forearm application.</extracomment>
        <translation>Toepassing op de onderarm (RSI-syndroom)</translation>
    </message>
    <message id="M081">
        <source>You can adjust the sensitivity of the measurement with this setting.

If you already have complaints in the measured muscles (e.g. pain, tension or tingling), choose the higher sensitivity: the Myovera then reacts to lower tension and warns you earlier. Otherwise choose the normal sensitivity.</source>
        <extracomment>Question: sensitivity of the measurement.</extracomment>
        <translation>Met deze instelling past u de gevoeligheid van de meting aan.

Als u al klachten hebt in de gemeten spieren (bijvoorbeeld pijn, spanning of tintelingen), kies dan de hogere gevoeligheid: de Myovera reageert dan al op geringere spanning en waarschuwt u eerder. Kies anders de normale gevoeligheid.</translation>
    </message>
    <message id="M082">
        <source>no existing discomfort (normal sensitivity)</source>
        <extracomment>Answer and configuration line: normal sensitivity.</extracomment>
        <translation>geen bestaande klachten (normale gevoeligheid)</translation>
    </message>
    <message id="M083">
        <source>with existing discomfort (higher sensitivity)</source>
        <extracomment>Answer and configuration line: higher sensitivity.</extracomment>
        <translation>met bestaande klachten (hogere gevoeligheid)</translation>
    </message>
    <message id="M084">
        <source>Clean the skin on your shoulder with a clammy towel (rub effectual) or with abrasive skin preparation lotion. Let the skin dry.

Place the electrode pad of the Myovera on the upper trapezius muscle, midway between the neck and the tip of the shoulder, as shown in the picture. Use the shoulder of your working side (e.g. of your mouse hand).

Press the electrode pad firmly onto the skin so that all electrodes have good contact, and make sure that the Myovera is switched on.</source>
        <extracomment>Instruction next to the picture: electrode placement on the shoulder.</extracomment>
        <translation>Reinig de huid op uw schouder met een vochtige doek (stevig wrijven) of met een scrubbende huidvoorbereidingslotion. Laat de huid drogen.

Plaats de elektrodepad van de Myovera op het bovenste deel van de monnikskapspier, halverwege tussen de hals en de punt van de schouder, zoals op de afbeelding. Gebruik de schouder aan uw werkzijde (bijvoorbeeld de kant van uw muishand).

Druk de elektrodepad stevig op de huid, zodat alle elektroden goed contact maken, en controleer of de Myovera is ingeschakeld.</translation>
    </message>
    <message id="M085">
        <source>Calibration posture:
Sit upright on your chair, let your arms hang relaxed and lay your hands loosely on your thighs, as shown in the picture. Let your shoulders drop and relax.

Click on "Start Calibration". The Myovera signals the start and the end of the calibration with tones. Keep this posture and do not move or speak during the calibration (about 30 to 40 seconds).</source>
        <extracomment>Instruction next to the picture: calibration posture for the shoulder.</extracomment>
        <translation>Kalibratiehouding:
Ga rechtop op uw stoel zitten, laat uw armen ontspannen hangen en leg uw handen losjes op uw dijen, zoals op de afbeelding. Laat uw schouders zakken en ontspan.

Klik op ‘Start kalibreren’. De Myovera geeft het begin en het einde van de kalibratie aan met geluidssignalen. Houd deze houding aan tijdens de kalibratie (ongeveer 30 tot 40 seconden) en beweeg of praat niet.</translation>
    </message>
    <message id="M086">
        <source>Clean the skin on your forearm with a clammy towel (rub effectual) or with abrasive skin preparation lotion. Let the skin dry.

Place the electrode pad of the Myovera on the extensor muscles on the upper side of the forearm of your working hand (the side of the back of the hand), a few centimetres (about 3 to 5 cm) below the elbow, as shown in the picture.

Press the electrode pad firmly onto the skin so that all electrodes have good contact, and make sure that the Myovera is switched on.</source>
        <extracomment>Instruction next to the picture: electrode placement on the forearm.</extracomment>
        <translation>Reinig de huid op uw onderarm met een vochtige doek (stevig wrijven) of met een scrubbende huidvoorbereidingslotion. Laat de huid drogen.

Plaats de elektrodepad van de Myovera op de strekspieren aan de bovenkant van de onderarm van uw werkhand (de kant van de handrug), enkele centimeters (ongeveer 3 tot 5 cm) onder de elleboog, zoals op de afbeelding.

Druk de elektrodepad stevig op de huid, zodat alle elektroden goed contact maken, en controleer of de Myovera is ingeschakeld.</translation>
    </message>
    <message id="M087">
        <source>Calibration posture:
Sit upright, lay the forearm with the Myovera relaxed on the desk and let the hand lie loosely, palm down, as shown in the picture. Do not hold anything in your hand.

Click on "Start Calibration". The Myovera signals the start and the end of the calibration with tones. Keep this posture and do not move your hand or fingers during the calibration (about 30 to 40 seconds).</source>
        <extracomment>Instruction next to the picture: calibration posture for the forearm.</extracomment>
        <translation>Kalibratiehouding:
Ga rechtop zitten, leg de onderarm met de Myovera ontspannen op het bureau en laat de hand losjes liggen, met de handpalm naar beneden, zoals op de afbeelding. Houd niets in uw hand.

Klik op ‘Start kalibreren’. De Myovera geeft het begin en het einde van de kalibratie aan met geluidssignalen. Houd deze houding aan tijdens de kalibratie (ongeveer 30 tot 40 seconden) en beweeg uw hand en vingers niet.</translation>
    </message>
    <message id="M088">
        <source>The Myovera is now calibrated.

The bar shows your current muscle activation compared with the calibration. In the calibration posture it should stay in the green range. If it stays red although you are relaxed, check the contact of the electrodes and repeat the calibration with "Back".

Click on "Done" to start the measurement.</source>
        <extracomment>Text above the calibration check bar.</extracomment>
        <translation>De Myovera is nu gekalibreerd.

De balk toont uw huidige spieractivatie in vergelijking met de kalibratie. In de kalibratiehouding hoort hij in het groene gebied te blijven. Blijft hij rood terwijl u ontspannen bent, controleer dan het contact van de elektroden en herhaal de kalibratie met ‘Terug’.

Klik op ‘Klaar’ om de meting te starten.</translation>
    </message>
    <message id="M089">
        <source>The connected Myovera has the following configuration:</source>
        <extracomment>Lead text of the configuration summary; the configuration lines follow.</extracomment>
        <translation>De verbonden Myovera heeft de volgende configuratie:</translation>
    </message>
    <message id="M090">
        <source>The connected Myovera is prepared for data saving. This configuration cannot be changed with this program; you can only start a new measurement with it. The measured data are stored in the device and can be evaluated later.

The device has the following configuration:</source>
        <extracomment>Lead text when the device is configured for data storage (compact edition); the configuration lines follow.</extracomment>
        <translation>De verbonden Myovera is voorbereid op gegevensopslag. Deze configuratie kan met dit programma niet worden gewijzigd; u kunt er alleen een nieuwe meting mee starten. De meetgegevens worden in het apparaat opgeslagen en kunnen later worden beoordeeld.

Het apparaat heeft de volgende configuratie:</translation>
    </message>
    <message id="M091">
        <source>If you finished a measurement less than 15 minutes ago (e.g. for accumulator changing), you have now the posibility to continue this measurement. The data of both parts are then evaluated as one measurement.

Do you want to continue the previous measurement?</source>
        <extracomment>Question whether the previous measurement is continued; answers Yes and No.</extracomment>
        <translation>Als u minder dan 15 minuten geleden een meting hebt beëindigd (bijvoorbeeld om de accu te wisselen), kunt u deze meting nu voortzetten. De gegevens van beide delen worden dan als één meting beoordeeld.

Wilt u de vorige meting voortzetten?</translation>
    </message>
    <message id="M092">
        <source>Connect to the Myovera to start the measurement or show the data</source>
        <extracomment>Answer of the welcome question: connect to the device.</extracomment>
        <translation>Verbinding maken met de Myovera om de meting te starten of de gegevens te bekijken</translation>
    </message>
    <message id="M093">
        <source>direct to the options window</source>
        <extracomment>Answer of the welcome question: go to the options.</extracomment>
        <translation>rechtstreeks naar het optievenster</translation>
    </message>
    <message id="M094">
        <source>The connected Myovera contains the configuration shown below. You can configure the device anew or start a measurement with this configuration.</source>
        <extracomment>Question text above the configuration of the connected device; the configuration lines follow.</extracomment>
        <translation>De verbonden Myovera bevat de hieronder getoonde configuratie. U kunt het apparaat opnieuw configureren of een meting met deze configuratie starten.</translation>
    </message>
    <message id="M095">
        <source>Configurate the Myovera</source>
        <extracomment>Answer: change the configuration of the device.</extracomment>
        <translation>De Myovera configureren</translation>
    </message>
    <message id="M096">
        <source>Start a measurement with the shown configuration</source>
        <extracomment>Answer: start a measurement with the configuration shown.</extracomment>
        <translation>Een meting met de getoonde configuratie starten</translation>
    </message>
    <message id="M097">
        <source>Do you want to configurate a measurement with data storage?

With data storage the Myovera records the risk value every 10 minutes in its internal memory for the chosen patient. Later you can read out these data, store them in the database and evaluate them. Without data storage the data are only shown live on the PC.</source>
        <extracomment>Question: measurement with or without data storage.</extracomment>
        <translation>Wilt u een meting met gegevensopslag configureren?

Met gegevensopslag legt de Myovera elke 10 minuten de risicowaarde voor de gekozen patiënt vast in zijn interne geheugen. Later kunt u deze gegevens uitlezen, in de database opslaan en beoordelen. Zonder gegevensopslag worden de gegevens alleen live op de pc getoond.</translation>
    </message>
    <message id="M098">
        <source>without data storage</source>
        <extracomment>Answer and configuration line: without data storage.</extracomment>
        <translation>zonder gegevensopslag</translation>
    </message>
    <message id="M099">
        <source>with data storage</source>
        <extracomment>Answer and configuration line: with data storage.</extracomment>
        <translation>met gegevensopslag</translation>
    </message>
    <message id="M100">
        <source>An Error occured during database reading or writing!</source>
        <extracomment>Alarm after a database error.</extracomment>
        <translation>Bij het lezen of schrijven van de database is een fout opgetreden!</translation>
    </message>
    <message id="M101">
        <source>Regarding the configuration of the connected Myovera, the saved data is assigned to the following patient:
</source>
        <extracomment>Question text; the name and birthday of the patient found follow directly.</extracomment>
        <translation>Volgens de configuratie van de verbonden Myovera horen de opgeslagen gegevens bij de volgende patiënt:
</translation>
    </message>
    <message id="M102">
        <source>Regarding the configuration of the connected Myovera, the saved data is assigned to a special patient.

This patient couldnt be found.

Please assign the data to a patient manually.</source>
        <extracomment>Question text when the patient of the stored data was not found.</extracomment>
        <translation>Volgens de configuratie van de verbonden Myovera horen de opgeslagen gegevens bij een bepaalde patiënt.

Deze patiënt is niet gevonden.

Wijs de gegevens handmatig toe aan een patiënt.</translation>
    </message>
    <message id="M103">
        <source>assign the data to the shown patient</source>
        <extracomment>Answer: assign the stored data to the patient shown.</extracomment>
        <translation>de gegevens toewijzen aan de getoonde patiënt</translation>
    </message>
    <message id="M104">
        <source>assign the data to a patient manually</source>
        <extracomment>Answer: choose the patient for the stored data.</extracomment>
        <translation>de gegevens handmatig toewijzen aan een patiënt</translation>
    </message>
    <message id="M105">
        <source>Please choose the patient, for whom you would like to configurate a measurement with data storage</source>
        <extracomment>Prompt above the patient list when configuring data storage.</extracomment>
        <translation>Kies de patiënt voor wie u een meting met gegevensopslag wilt configureren</translation>
    </message>
    <message id="M106">
        <source>Here you can identify yourself as the examiner or you can create a new examiner.</source>
        <extracomment>Prompt above the examiner list.</extracomment>
        <translation>Hier kunt u uzelf als onderzoeker kiezen of een nieuwe onderzoeker aanmaken.</translation>
    </message>
    <message id="M107">
        <source>The connected Myovera doesnt contain saved measurements respectively the measurements are shorter than 10 minutes!</source>
        <extracomment>Only item of the measurement list when the device holds no measurements.</extracomment>
        <translation>De verbonden Myovera bevat geen opgeslagen metingen, of de metingen zijn korter dan 10 minuten!</translation>
    </message>
    <message id="M108">
        <source>Measurement</source>
        <extracomment>Word in the items of the list of read-out measurements.</extracomment>
        <translation>Meting</translation>
    </message>
    <message id="M109">
        <source>Meas. from </source>
        <extracomment>Start of the items of the list of stored measurements; the date follows.</extracomment>
        <translation>Meting van </translation>
    </message>
    <message id="M110">
        <source>Select the patient, to who you would like to assign the stored data</source>
        <extracomment>Prompt above the patient list when assigning stored data.</extracomment>
        <translation>Kies de patiënt aan wie u de opgeslagen gegevens wilt toewijzen</translation>
    </message>
    <message id="M111">
        <source>Now choose the measurements, which you want to store into the database.  If there are measurements without a saved starting time, you can supplement these now: select the measurement and enter the date and time of its start.</source>
        <extracomment>Prompt above the list of read-out measurements.</extracomment>
        <translation>Kies nu de metingen die u in de database wilt opslaan. Bij metingen zonder opgeslagen starttijd kunt u deze nu aanvullen: selecteer de meting en voer de datum en het tijdstip van het begin in.</translation>
    </message>
    <message id="M112">
        <source> man. </source>
        <extracomment>Mark of a manually entered starting time in the measurement list.</extracomment>
        <translation> handmatig </translation>
    </message>
    <message id="M113">
        <source>The chosen saved data of the Myovera are stored into the database successfully.</source>
        <extracomment>Confirmation after the measurements were stored.</extracomment>
        <translation>De gekozen opgeslagen gegevens van de Myovera zijn met succes in de database opgeslagen.</translation>
    </message>
    <message id="M114">
        <source>The chosen task requires a connection to the PC connected Myovera

Do you want to...</source>
        <extracomment>Question when a device is already connected; the answers complete the sentence.</extracomment>
        <translation>De gekozen taak vereist een verbinding met de Myovera die met de pc verbonden is.

Wilt u...</translation>
    </message>
    <message id="M115">
        <source>use the current connected device</source>
        <extracomment>Answer: use the device already connected.</extracomment>
        <translation>het momenteel verbonden apparaat gebruiken</translation>
    </message>
    <message id="M116">
        <source>connect to another device</source>
        <extracomment>Answer: connect to another device.</extracomment>
        <translation>verbinding maken met een ander apparaat</translation>
    </message>
    <message id="M117">
        <source>Please choose the diagrams, which you want to copy to the report.</source>
        <extracomment>Prompt: choose the live diagrams for the report.</extracomment>
        <translation>Kies de grafieken die u naar het rapport wilt kopiëren.</translation>
    </message>
    <message id="M118">
        <source>chronological progress of muscular activation</source>
        <extracomment>Check box: the diagram of the muscular activation.</extracomment>
        <translation>verloop van de spieractivatie in de tijd</translation>
    </message>
    <message id="M119">
        <source>chronological progress of hardening / RSI-risk</source>
        <extracomment>Check box: the diagram of the risk.</extracomment>
        <translation>verloop van het verkrampings- / RSI-risico in de tijd</translation>
    </message>
    <message id="M121">
        <source>You can now analyse the data stored in the database or fill the report with the biofeedback diagrams of the PC-Program.</source>
        <extracomment>Question: which data the report is made from.</extracomment>
        <translation>U kunt nu de in de database opgeslagen gegevens beoordelen of het rapport vullen met de biofeedbackgrafieken van het pc-programma.</translation>
    </message>
    <message id="M122">
        <source>report with the measurement data from the data base</source>
        <extracomment>Answer: report from the stored measurements.</extracomment>
        <translation>rapport met de meetgegevens uit de database</translation>
    </message>
    <message id="M123">
        <source>Report with the biofeedback diagrams of the PC-Program</source>
        <extracomment>Answer: report from the live diagrams.</extracomment>
        <translation>Rapport met de biofeedbackgrafieken van het pc-programma</translation>
    </message>
    <message id="M124">
        <source>Choose the patient, whose data you want to analyse.</source>
        <extracomment>Prompt above the patient list for the evaluation.</extracomment>
        <translation>Kies de patiënt van wie u de gegevens wilt beoordelen.</translation>
    </message>
    <message id="M125">
        <source>Choose the measurements, wich you want to show in the diagram.</source>
        <extracomment>Prompt above the list of stored measurements.</extracomment>
        <translation>Kies de metingen die u in de grafiek wilt tonen.</translation>
    </message>
    <message id="M126">
        <source>Only at most </source>
        <extracomment>Start of the notice about the measurement limit; the number follows.</extracomment>
        <translation>Er kunnen maximaal </translation>
    </message>
    <message id="M127">
        <source> measurements are representable in a diagram.</source>
        <extracomment>End of the notice about the measurement limit; follows the number.</extracomment>
        <translation> metingen in één grafiek worden weergegeven.</translation>
    </message>
    <message id="M128">
        <source>You selected measurements of muuscular hardening and RSI. Both modes cannot be represented in a diagram together.</source>
        <extracomment>Notice when shoulder and forearm measurements are mixed.</extracomment>
        <translation>U hebt metingen van spierverkramping en van RSI gekozen. Beide toepassingen kunnen niet samen in één grafiek worden weergegeven.</translation>
    </message>
    <message id="M129">
        <source>You selected measurements with and without existing discomfort. Both modes cannot be represented in a diagram togehter.</source>
        <extracomment>Notice when measurements of both sensitivities are mixed.</extracomment>
        <translation>U hebt metingen met en zonder bestaande klachten gekozen. Beide instellingen kunnen niet samen in één grafiek worden weergegeven.</translation>
    </message>
    <message id="M130">
        <source>Please choose, whether you want to create a new report, read out the stored data from the Myovera or want to show an existing report.</source>
        <extracomment>First question of the analysis task.</extracomment>
        <translation>Kies of u een nieuw rapport wilt opstellen, de opgeslagen gegevens uit de Myovera wilt uitlezen of een bestaand rapport wilt bekijken.</translation>
    </message>
    <message id="M131">
        <source>read out stored measurement data from the Myovera</source>
        <extracomment>Answer: read out the stored data of the device.</extracomment>
        <translation>opgeslagen meetgegevens uit de Myovera uitlezen</translation>
    </message>
    <message id="M132">
        <source>create a new report</source>
        <extracomment>Answer: create a new report.</extracomment>
        <translation>een nieuw rapport opstellen</translation>
    </message>
    <message id="M133">
        <source>show an existing report</source>
        <extracomment>Answer: show a stored report.</extracomment>
        <translation>een bestaand rapport bekijken</translation>
    </message>
    <message id="M134">
        <source>You can now choose how you want to proceed with the report. Do you want to</source>
        <extracomment>Question after the evaluation chart; the answers complete the sentence.</extracomment>
        <translation>U kunt nu kiezen hoe u met het rapport verder wilt gaan. Wilt u</translation>
    </message>
    <message id="M135">
        <source>copy the diangram into report and show the report?</source>
        <extracomment>Answer: copy the chart into the report and open the report.</extracomment>
        <translation>de grafiek naar het rapport kopiëren en het rapport tonen?</translation>
    </message>
    <message id="M136">
        <source>copy the diagram into the report and create a new diagram?</source>
        <extracomment>Answer: copy the chart into the report and make another chart.</extracomment>
        <translation>de grafiek naar het rapport kopiëren en een nieuwe grafiek maken?</translation>
    </message>
    <message id="M137">
        <source> show the report without copying the diagram?</source>
        <extracomment>Answer: open the report without copying the chart.</extracomment>
        <translation> het rapport tonen zonder de grafiek te kopiëren?</translation>
    </message>
    <message id="M138">
        <source>The following diagram contains measurements with the configuration:</source>
        <extracomment>Line in the report above a chart; the configuration follows.</extracomment>
        <translation>De volgende grafiek bevat metingen met de configuratie:</translation>
    </message>
    <message id="M139">
        <source>Select the patient, whose reports you want to show.</source>
        <extracomment>Prompt above the patient list for showing reports.</extracomment>
        <translation>Kies de patiënt van wie u de rapporten wilt bekijken.</translation>
    </message>
    <message id="M140">
        <source>Now select whether you want to analyse measurements of one patient or compare measurements of different patients.</source>
        <extracomment>Question: evaluate one patient or compare patients.</extracomment>
        <translation>Kies nu of u metingen van één patiënt wilt beoordelen of metingen van verschillende patiënten wilt vergelijken.</translation>
    </message>
    <message id="M141">
        <source>compare measurements of only one patient</source>
        <extracomment>Answer: measurements of one patient.</extracomment>
        <translation>metingen van slechts één patiënt vergelijken</translation>
    </message>
    <message id="M142">
        <source>compare measurements of different patients</source>
        <extracomment>Answer: measurements of several patients.</extracomment>
        <translation>metingen van verschillende patiënten vergelijken</translation>
    </message>
    <message id="M143">
        <source>Add measurement</source>
        <extracomment>Button of the comparison panel.</extracomment>
        <translation>Meting toevoegen</translation>
    </message>
    <message id="M144">
        <source>Remove measurement</source>
        <extracomment>Button of the comparison panel.</extracomment>
        <translation>Meting weghalen</translation>
    </message>
    <message id="M145">
        <source>measurements of the selected patient</source>
        <extracomment>Label of the comparison panel above the measurements of the patient.</extracomment>
        <translation>metingen van de gekozen patiënt</translation>
    </message>
    <message id="M146">
        <source>shown measurements in the diagram</source>
        <extracomment>Label of the comparison panel above the list of added measurements.</extracomment>
        <translation>in de grafiek getoonde metingen</translation>
    </message>
    <message id="M147">
        <source>Please choose, which measurements you want to show in the diagram.
Select the desired patient and measurements and add these to the shown measurements. You can remove a added measurement with the button &gt;&gt;Remove measurement&lt;&lt;.</source>
        <extracomment>Prompt of the comparison panel.</extracomment>
        <translation>Kies welke metingen u in de grafiek wilt tonen.
Selecteer de gewenste patiënt en metingen en voeg deze toe aan de getoonde metingen. Een toegevoegde meting haalt u weg met de knop &gt;&gt;Meting weghalen&lt;&lt;.</translation>
    </message>
    <message id="M148">
        <source>Maximum of the occured risk</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>Maximum van het opgetreden risico</translation>
    </message>
    <message id="M149">
        <source>Risk at the end of the measurement</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>Risico aan het einde van de meting</translation>
    </message>
    <message id="M150">
        <source>mean risk (weighted) within the measurement time</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>gemiddeld risico (gewogen) tijdens de meetduur</translation>
    </message>
    <message id="M151">
        <source>predicted risk of 8-hour activity</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>verwacht risico bij een werkdag van 8 uur</translation>
    </message>
    <message id="M152">
        <source>Measurement time is too short (&lt; 3 h).</source>
        <extracomment>Risk summary of a measurement shorter than 3 hours.</extracomment>
        <translation>De meetduur is te kort (&lt; 3 uur).</translation>
    </message>
    <message id="M153">
        <source>save Rich-Text-File</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>Rich-Text-bestand opslaan</translation>
    </message>
    <message id="M154">
        <source>save HTML-File</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>HTML-bestand opslaan</translation>
    </message>
    <message id="M155">
        <source>Print preview</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message id="M156">
        <source>Print</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>Afdrukken</translation>
    </message>
    <message id="M157">
        <source>save report as RTF-File...</source>
        <extracomment>Title of the dialogue that saves the report as RTF.</extracomment>
        <translation>Rapport opslaan als RTF-bestand...</translation>
    </message>
    <message id="M158">
        <source>save report as HTML-File...</source>
        <extracomment>Title of the dialogue that saves the report as HTML.</extracomment>
        <translation>Rapport opslaan als HTML-bestand...</translation>
    </message>
    <message id="M159">
        <source>Velmo - relaxed muscles, healthy work</source>
        <extracomment>First line of reports and of the export file: brand and tagline.</extracomment>
        <translation>Velmo - ontspannen spieren, gezond werken</translation>
    </message>
    <message id="M160">
        <source>Shown are the results of a measurement with the Myovera</source>
        <extracomment>Line in the header of a report.</extracomment>
        <translation>Hier ziet u de resultaten van een meting met de Myovera</translation>
    </message>
    <message id="M161">
        <source>Report created: </source>
        <extracomment>Line in the header of a report; date and time follow.</extracomment>
        <translation>Rapport opgesteld: </translation>
    </message>
    <message id="M162">
        <source>Examiner</source>
        <extracomment>Line in the header of a report; the examiner's name follows.</extracomment>
        <translation>Onderzoeker</translation>
    </message>
    <message id="M163">
        <source>Now you can connect your Myovera to your PC via BlueTooth.

Switch the Myovera on and keep it near the PC. It must already be paired with the PC in the Bluetooth settings of the computer.
Choose the automatic search, or choose the Com-Port of the Myovera for a manual search, and click on "Next".</source>
        <extracomment>Instruction above the choice of the connection method.</extracomment>
        <translation>Nu kunt u uw Myovera via Bluetooth met uw pc verbinden.

Schakel de Myovera in en houd hem in de buurt van de pc. Hij moet al met de pc gekoppeld zijn in de Bluetooth-instellingen van de computer.
Kies automatisch zoeken, of kies voor handmatig zoeken de COM-poort van de Myovera, en klik op ‘Verder’.</translation>
    </message>
    <message id="M164">
        <source>automatic search</source>
        <extracomment>Radio button: search all ports.</extracomment>
        <translation>automatisch zoeken</translation>
    </message>
    <message id="M165">
        <source>manual search on Com-Port:</source>
        <extracomment>Radio button: use the port chosen in the list.</extracomment>
        <translation>handmatig zoeken op COM-poort:</translation>
    </message>
    <message id="M167">
        <source>potential serious hardware exception:
At least one virtual Com-Port has been removed from the system during operation.

If a Bluetooth adapter was removed or switched off, connect it again and then connect the Myovera anew.</source>
        <extracomment>Notice when a serial port disappeared from the system.</extracomment>
        <translation>mogelijk ernstige hardwarefout:
Tijdens het gebruik is ten minste één virtuele COM-poort uit het systeem verwijderd.

Als een Bluetooth-adapter is verwijderd of uitgeschakeld, sluit hem dan weer aan en maak daarna opnieuw verbinding met de Myovera.</translation>
    </message>
    <message id="M168">
        <source>No connection possible:
You did not choose a valid Com-Port!

Please choose the Com-Port of your Myovera in the list.</source>
        <extracomment>Connection failure: no port chosen.</extracomment>
        <translation>Geen verbinding mogelijk:
U hebt geen geldige COM-poort gekozen!

Kies de COM-poort van uw Myovera in de lijst.</translation>
    </message>
    <message id="M169">
        <source>No connection possible:
The system can not create the connection object for the Com-Port.

Please close other programs that use Com-Ports, or restart the PC, and try again.</source>
        <extracomment>Connection failure: the port object could not be created.</extracomment>
        <translation>Geen verbinding mogelijk:
Het systeem kan het verbindingsobject voor de COM-poort niet aanmaken.

Sluit andere programma's die COM-poorten gebruiken, of start de pc opnieuw op, en probeer het nog eens.</translation>
    </message>
    <message id="M170">
        <source>No connection possible:
At the moment the Com-Port you have chosen is not existing in your system!

Please check that Bluetooth is switched on at your PC and that the Myovera is paired with it, and choose the Com-Port again.</source>
        <extracomment>Connection failure: the chosen port does not exist.</extracomment>
        <translation>Geen verbinding mogelijk:
De gekozen COM-poort bestaat op dit moment niet in uw systeem!

Controleer of Bluetooth op uw pc is ingeschakeld en of de Myovera met de pc is gekoppeld, en kies de COM-poort opnieuw.</translation>
    </message>
    <message id="M171">
        <source>No connection possible:
The Com-Port you have chosen cannot be activated!

The Com-Port may be used by another program. Please close that program or choose another Com-Port.</source>
        <extracomment>Connection failure: the port cannot be opened.</extracomment>
        <translation>Geen verbinding mogelijk:
De gekozen COM-poort kan niet worden geactiveerd!

Mogelijk wordt de COM-poort door een ander programma gebruikt. Sluit dat programma of kies een andere COM-poort.</translation>
    </message>
    <message id="M172">
        <source>No connection possible at the moment:
The chosen Com-Port is activated successfully, but no connected Myovera was found!

Please check that the Myovera is switched on, that its battery is charged and that it is near the PC, and try again.</source>
        <extracomment>Connection failure: the port opened but no device answered.</extracomment>
        <translation>Op dit moment geen verbinding mogelijk:
De gekozen COM-poort is met succes geactiveerd, maar er is geen verbonden Myovera gevonden!

Controleer of de Myovera is ingeschakeld, of de batterij niet leeg is en of hij zich in de buurt van de pc bevindt, en probeer het opnieuw.</translation>
    </message>
    <message id="M173">
        <source>No connection possible:
An unexpected exception occurred.

Please try again. If the problem persists, switch the Myovera off and on again and restart the PC.</source>
        <extracomment>Connection failure: unexpected error.</extracomment>
        <translation>Geen verbinding mogelijk:
Er is een onverwachte fout opgetreden.

Probeer het opnieuw. Als het probleem blijft bestaan, schakel de Myovera dan uit en weer in en start de pc opnieuw op.</translation>
    </message>
    <message id="M174">
        <source>The designated connection could not be activated at any available Com-Port in the system.

Please check that the Myovera is switched on, that its battery is charged, that it is near the PC and that it is paired with the PC, and try again.</source>
        <extracomment>Failure of the automatic search.</extracomment>
        <translation>De verbinding kon op geen enkele beschikbare COM-poort van het systeem tot stand worden gebracht.

Controleer of de Myovera is ingeschakeld, of de batterij niet leeg is, of hij zich in de buurt van de pc bevindt en of hij met de pc is gekoppeld, en probeer het opnieuw.</translation>
    </message>
    <message id="M175">
        <source>no valid Com-Port chosen!</source>
        <extracomment>Notice when the chosen entry is not a COM port.</extracomment>
        <translation>geen geldige COM-poort gekozen!</translation>
    </message>
    <message id="M176">
        <source>progress of hardening-risk </source>
        <extracomment>Tab caption of the risk chart (shoulder).</extracomment>
        <translation>verloop van het verkrampingsrisico </translation>
    </message>
    <message id="M177">
        <source>progress of RSI-risk </source>
        <extracomment>Tab caption of the risk chart (forearm).</extracomment>
        <translation>verloop van het RSI-risico </translation>
    </message>
    <message id="M178">
        <source>progress of muscular activation</source>
        <extracomment>Tab caption and title of the activation chart.</extracomment>
        <translation>verloop van de spieractivatie</translation>
    </message>
    <message id="M179">
        <source>chronological progress of hardening-risk </source>
        <extracomment>Title of the risk chart (shoulder).</extracomment>
        <translation>verloop van het verkrampingsrisico in de tijd </translation>
    </message>
    <message id="M180">
        <source>chronological progress of RSI-risk </source>
        <extracomment>Title of the risk chart (forearm).</extracomment>
        <translation>verloop van het RSI-risico in de tijd </translation>
    </message>
    <message id="M181">
        <source>plot muscular activity sent by the Myovera  into the diagram</source>
        <extracomment>Check box under the activation chart.</extracomment>
        <translation>door de Myovera verzonden spieractiviteit in de grafiek weergeven</translation>
    </message>
    <message id="M182">
        <source>- low -                              - high -</source>
        <extracomment>Title of the vertical axis of the activation chart (bottom to top).</extracomment>
        <translation>- laag -                             - hoog -</translation>
    </message>
    <message id="M183">
        <source>Manual</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>Handleiding</translation>
    </message>
    <message id="M184">
        <source>Language</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>Taal keuze</translation>
    </message>
    <message id="M185">
        <source>Myovera Info</source>
        <extracomment>Button of the options window: device information.</extracomment>
        <translation>Myovera-info</translation>
    </message>
    <message id="M186">
        <source>Serial-Number:</source>
        <extracomment>Line of the device information.</extracomment>
        <translation>Serienummer:</translation>
    </message>
    <message id="M187">
        <source>Firmware-Version</source>
        <extracomment>Line of the device information.</extracomment>
        <translation>Firmwareversie</translation>
    </message>
    <message id="M195">
        <source>Click here for downloading actual PC program</source>
        <extracomment>Text of the update link in the options window.</extracomment>
        <translation>Klik hier om het actuele pc-programma te downloaden</translation>
    </message>
    <message id="M196">
        <source>www.velmo.example</source>
        <extracomment>Web address in the options window.</extracomment>
        <translation>www.velmo.example</translation>
    </message>
    <message id="M207">
        <source>Set database path</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>Databasepad instellen</translation>
    </message>
    <message id="M208">
        <source>copy database</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>database kopiëren</translation>
    </message>
    <message id="M209">
        <source>In the following dialogue, you can specify in which directory the Myovera database is, with which you would like to work.</source>
        <extracomment>Notice before the database file dialogue.</extracomment>
        <translation>In het volgende dialoogvenster kunt u aangeven in welke map de Myovera-database staat waarmee u wilt werken.</translation>
    </message>
    <message id="M210">
        <source>With the change of the database path, an error occurred during closing the current database.</source>
        <extracomment>Alarm when the current database cannot be closed.</extracomment>
        <translation>Bij het wijzigen van het databasepad is een fout opgetreden tijdens het sluiten van de huidige database.</translation>
    </message>
    <message id="M211">
        <source>The directory and with it the current used database was changed successfully.

For a correct takeover of the data of the selected database, the PC-Program has to be restarted.
 The program now closes automatically - please start it again.</source>
        <extracomment>Notice after the database was changed; the program then closes.</extracomment>
        <translation>De map en daarmee de gebruikte database zijn met succes gewijzigd.

Om de gegevens van de gekozen database correct over te nemen, moet het pc-programma opnieuw worden gestart.
Het programma wordt nu automatisch afgesloten – start het daarna opnieuw.</translation>
    </message>
    <message id="M212">
        <source>You cancelled the selection of the directory of the database. No actions were carried out.</source>
        <extracomment>Notice when the database dialogue was cancelled.</extracomment>
        <translation>U hebt de keuze van de databasemap geannuleerd. Er is niets gewijzigd.</translation>
    </message>
    <message id="M213">
        <source>A copy of the Database of the Myovera contains all the data of the patients 
and examinations, the measurement data and the reports up to the actual date.

You can use these copy(s) in case of emergency if the original data base was 
destroyed (e.g. by a hard disk defect) or loosen (e.g. the computer was stolen).

The recovery of the Myovera database by using the safety copy is 
described in the manual (September 2010).

You should make these copies of the database regularly!
You should save the copy of the Myovera database outside of these computer 
at a save place (since the database contains unsecured data of your patients). 


Do you want to make a copy of the database now?</source>
        <extracomment>Question before the database is copied.</extracomment>
        <translation>Een kopie van de Myovera-database bevat alle gegevens van de patiënten en onderzoeken, de meetgegevens en de rapporten tot op de dag van vandaag.

U kunt deze kopie in noodgevallen gebruiken als de oorspronkelijke database vernietigd is (bijvoorbeeld door een defecte harde schijf) of verloren is gegaan (bijvoorbeeld doordat de computer gestolen is).

Het herstellen van de Myovera-database met de reservekopie is beschreven in de handleiding (september 2010).

Maak regelmatig kopieën van de database!
Bewaar de kopie van de Myovera-database buiten deze computer op een veilige plaats (de database bevat onbeveiligde gegevens van uw patiënten).


Wilt u nu een kopie van de database maken?</translation>
    </message>
    <message id="M214">
        <source>Database copied successful.

The Myovera program will be closed now.</source>
        <extracomment>Notice after the database was copied; the program then closes.</extracomment>
        <translation>De database is met succes gekopieerd.

Het Myovera-programma wordt nu afgesloten.</translation>
    </message>
    <message id="M215">
        <source>Database NOT copied! 
 - abort by user
 - no right to write to the destination directory
 -  lost connection to source or destination

The Myovera program will be closed now.</source>
        <extracomment>Error when the database was not copied; the program then closes.</extracomment>
        <translation>De database is NIET gekopieerd!
 - afgebroken door de gebruiker
 - geen schrijfrechten in de doelmap
 - verbinding met bron of doel verbroken

Het Myovera-programma wordt nu afgesloten.</translation>
    </message>
    <message id="M216">
        <source>create a BlueTooth-Connection...</source>
        <extracomment>Title of the connection window.</extracomment>
        <translation>Bluetooth-verbinding maken...</translation>
    </message>
    <message id="M217">
        <source>...searching at </source>
        <extracomment>Status of the connection window; the port name follows.</extracomment>
        <translation>...zoeken op </translation>
    </message>
    <message id="M218">
        <source>The PC-Program configurates your Myovera

Please wait...</source>
        <extracomment>Wait message while the device is configured.</extracomment>
        <translation>Het pc-programma configureert uw Myovera.

Een ogenblik geduld...</translation>
    </message>
    <message id="M219">
        <source>The Myovera didnt react to  transmission of the configuration.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no answer to the configuration.</extracomment>
        <translation>De Myovera heeft niet gereageerd op de overdracht van de configuratie.

Controleer of de Myovera is ingeschakeld en binnen Bluetooth-bereik is, en maak opnieuw verbinding.</translation>
    </message>
    <message id="M220">
        <source>The Myovera didnt accept your requested configuration. You have chosen an option, which is not included in your device.</source>
        <extracomment>Failure: the device refused the configuration.</extracomment>
        <translation>De Myovera heeft de gevraagde configuratie niet geaccepteerd. U hebt een optie gekozen die uw apparaat niet heeft.</translation>
    </message>
    <message id="M221">
        <source>The PC-Program starts the calibration of your Myovera

Please wait...</source>
        <extracomment>Wait message while the calibration is started.</extracomment>
        <translation>Het pc-programma start de kalibratie van uw Myovera.

Een ogenblik geduld...</translation>
    </message>
    <message id="M222">
        <source>The Myovera didnt react to the start of the calibration.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no answer to the start of the calibration.</extracomment>
        <translation>De Myovera heeft niet gereageerd op de start van de kalibratie.

Controleer of de Myovera is ingeschakeld en binnen Bluetooth-bereik is, en maak opnieuw verbinding.</translation>
    </message>
    <message id="M223">
        <source>The Myovera started the calibration.

Keep the calibration posture and do not move until the Myovera signals the end of the calibration with a tone.

Please wait...</source>
        <extracomment>Wait message during the calibration.</extracomment>
        <translation>De Myovera is met de kalibratie begonnen.

Houd de kalibratiehouding aan en beweeg niet tot de Myovera het einde van de kalibratie met een geluidssignaal aangeeft.

Een ogenblik geduld...</translation>
    </message>
    <message id="M224">
        <source>The PC havent received a calibration end signal from the Myovera!

Please check that the Myovera is switched on and within Bluetooth range, connect it again and repeat the calibration.</source>
        <extracomment>Failure: the calibration did not end.</extracomment>
        <translation>De pc heeft van de Myovera geen signaal ontvangen dat de kalibratie is beëindigd!

Controleer of de Myovera is ingeschakeld en binnen Bluetooth-bereik is, maak opnieuw verbinding en herhaal de kalibratie.</translation>
    </message>
    <message id="M225">
        <source>The Myovera didnt detect a valid measurement signal during calibration.

Please check the contact of the electrodes: clean the skin, press the electrode pad firmly onto the skin and repeat the calibration.</source>
        <extracomment>Failure: no valid signal during the calibration.</extracomment>
        <translation>De Myovera heeft tijdens de kalibratie geen geldig meetsignaal gedetecteerd.

Controleer het contact van de elektroden: reinig de huid, druk de elektrodepad stevig op de huid en herhaal de kalibratie.</translation>
    </message>
    <message id="M226">
        <source>The PC-Program requests the device information of your Myovera.

Please wait...</source>
        <extracomment>Wait message while the device information is requested.</extracomment>
        <translation>Het pc-programma vraagt de apparaatinformatie van uw Myovera op.

Een ogenblik geduld...</translation>
    </message>
    <message id="M227">
        <source>The Myovera didnt react to the communication to transmit the device information.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no device information received.</extracomment>
        <translation>De Myovera heeft niet gereageerd op het verzoek om de apparaatinformatie te verzenden.

Controleer of de Myovera is ingeschakeld en binnen Bluetooth-bereik is, en maak opnieuw verbinding.</translation>
    </message>
    <message id="M228">
        <source>The PC-Program activates the continuation of the previous measurement-

Please wait...</source>
        <extracomment>Wait message while the previous measurement is continued.</extracomment>
        <translation>Het pc-programma activeert het voortzetten van de vorige meting.

Een ogenblik geduld...</translation>
    </message>
    <message id="M229">
        <source>The PC-Program havent recived the confirmation of the continuation of the previous measurement from the Myovera!

Please check that the Myovera is switched on and within Bluetooth range, connect it again and try once more, or start a new measurement.</source>
        <extracomment>Failure: the continuation was not confirmed.</extracomment>
        <translation>Het pc-programma heeft van de Myovera geen bevestiging ontvangen voor het voortzetten van de vorige meting!

Controleer of de Myovera is ingeschakeld en binnen Bluetooth-bereik is, maak opnieuw verbinding en probeer het nog eens, of start een nieuwe meting.</translation>
    </message>
    <message id="M237">
        <source>The PC-Program reads the stored data in the Myovera.

This can take up to a minute. Please wait...</source>
        <extracomment>Wait message while the stored data are read out.</extracomment>
        <translation>Het pc-programma leest de opgeslagen gegevens uit de Myovera.

Dit kan tot een minuut duren. Een ogenblik geduld...</translation>
    </message>
    <message id="M238">
        <source>The PC could not receive the stored data of the Myovera correctly!

Please check, if the device is in BlueTooth range or if its switched off.</source>
        <extracomment>Alarm when the stored data could not be read out.</extracomment>
        <translation>De pc kon de opgeslagen gegevens van de Myovera niet correct ontvangen!

Controleer of het apparaat binnen Bluetooth-bereik is of dat het is uitgeschakeld.</translation>
    </message>
    <message id="M239">
        <source>An error in the internal memory of the Myovera occurred. The device was stopped.</source>
        <extracomment>Alarm sent by the device: memory error.</extracomment>
        <translation>Er is een fout opgetreden in het interne geheugen van de Myovera. Het apparaat is gestopt.</translation>
    </message>
    <message id="M240">
        <source>internal memory full - data storage deactivated</source>
        <extracomment>Alarm sent by the device: memory full.</extracomment>
        <translation>intern geheugen vol - gegevensopslag uitgeschakeld</translation>
    </message>
    <message id="M241">
        <source>EMG signal overmodulation / loose electrodes</source>
        <extracomment>Alarm during the measurement: signal overload or loose electrodes.</extracomment>
        <translation>EMG-signaal overstuurd / losse elektroden</translation>
    </message>
    <message id="M242">
        <source>Close</source>
        <extracomment>Close button of the message window.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message id="M243">
        <source>Myovera</source>
        <extracomment>Title of the biofeedback window.</extracomment>
        <translation>Myovera</translation>
    </message>
    <message id="M244">
        <source>Show Control-Window</source>
        <extracomment>Button of the biofeedback window: show the main window.</extracomment>
        <translation>Besturingsscherm tonen</translation>
    </message>
    <message id="M245">
        <source>Hide Control-Window</source>
        <extracomment>Button of the biofeedback window: hide the main window.</extracomment>
        <translation>Besturingsscherm verbergen</translation>
    </message>
    <message id="M246">
        <source>accu</source>
        <extracomment>Battery type: rechargeable battery.</extracomment>
        <translation>Accu</translation>
    </message>
    <message id="M247">
        <source>batt</source>
        <extracomment>Battery type: alkaline battery.</extracomment>
        <translation>Batt.</translation>
    </message>
    <message id="M248">
        <source>Li-batt</source>
        <extracomment>Battery type: lithium battery.</extracomment>
        <translation>Li-batt.</translation>
    </message>
    <message id="M249">
        <source>Data</source>
        <extracomment>Caption of the data reception indicator.</extracomment>
        <translation>Gegevens</translation>
    </message>
    <message id="M250">
        <source>Close program</source>
        <extracomment>Button of the biofeedback window.</extracomment>
        <translation>Programma afsluiten</translation>
    </message>
    <message id="M251">
        <source>Energy-saving</source>
        <extracomment>Check box of the biofeedback window.</extracomment>
        <translation>Energiebesparing</translation>
    </message>
    <message id="M252">
        <source>The energy saving function extends the battery lifespan about the triple. The PC then connects to the Myovera only once every 10 minutes, so the biofeedback window is updated less often and shows no trend arrow. Switch the function off if you want to follow your muscle tension continuously.</source>
        <extracomment>Tooltip of the energy-saving check box.</extracomment>
        <translation>De energiebesparingsfunctie verlengt de gebruiksduur van de batterij tot ongeveer het drievoudige. De pc maakt dan slechts eens per 10 minuten verbinding met de Myovera; het biofeedbackvenster wordt minder vaak bijgewerkt en toont geen trendpijl. Schakel de functie uit als u uw spierspanning voortdurend wilt volgen.</translation>
    </message>
    <message id="M253">
        <source>actual risk (Smiley)
Changing in comparison to the current risk (trend arrow)</source>
        <extracomment>Tooltip of the biofeedback window.</extracomment>
        <translation>Smiley: uw actuele risico
Trendpijl: geeft aan of uw risico stijgt (pijl omhoog) of daalt (pijl omlaag)</translation>
    </message>
    <message id="M254">
        <source>The connected Myovera is already in the measurement mode.

Do you want to start a new measurement, or do you want to show the data of the running measurement?</source>
        <extracomment>Question when the device is already measuring; answers "Start measurement" and "Show data".</extracomment>
        <translation>De verbonden Myovera staat al in de meetmodus.

Wilt u een nieuwe meting starten of de gegevens van de lopende meting bekijken?</translation>
    </message>
    <message id="M255">
        <source>Start measurement</source>
        <extracomment>Answer: start a new measurement.</extracomment>
        <translation>Meting starten</translation>
    </message>
    <message id="M256">
        <source>Show data</source>
        <extracomment>Answer: show the data of the running measurement.</extracomment>
        <translation>Gegevens bekijken</translation>
    </message>
    <message id="M257">
        <source>Yes</source>
        <extracomment>Answer button.</extracomment>
        <translation>Ja</translation>
    </message>
    <message id="M258">
        <source>No</source>
        <extracomment>Answer button.</extracomment>
        <translation>Nee</translation>
    </message>
    <message id="M259">
        <source>The connected Myovera is not in the measurement mode.

Do you want to start a measurement with the connected device?</source>
        <extracomment>Question when the device is not measuring; answers Yes and No.</extracomment>
        <translation>De verbonden Myovera staat niet in de meetmodus.

Wilt u met het verbonden apparaat een meting starten?</translation>
    </message>
    <message id="M260">
        <source>The connected Myovera was configurated for a measurement with data-storage and can therefore contain stored measurements. Measurements that were not read out yet can be lost with a new configuration.

Do you want to read out the stored data first?</source>
        <extracomment>Question before reconfiguring a device with stored data; answers No and Yes.</extracomment>
        <translation>De verbonden Myovera is geconfigureerd voor een meting met gegevensopslag en kan daarom opgeslagen metingen bevatten. Metingen die nog niet zijn uitgelezen, kunnen bij een nieuwe configuratie verloren gaan.

Wilt u eerst de opgeslagen gegevens uitlezen?</translation>
    </message>
    <message id="M261">
        <source>The connected Myovera was configured as you requested.

You can end the configuration now (e.g. to hand the device over to the patient) or start the measurement at once: the program then guides you through the placement of the electrodes and the calibration.</source>
        <extracomment>Question after the configuration; answers "End configuration" and "Start Measurement".</extracomment>
        <translation>De verbonden Myovera is geconfigureerd zoals u wilde.

U kunt de configuratie nu beëindigen (bijvoorbeeld om het apparaat aan de patiënt mee te geven) of de meting meteen starten: het programma leidt u dan door het aanbrengen van de elektroden en de kalibratie.</translation>
    </message>
    <message id="M262">
        <source>End configuration</source>
        <extracomment>Answer: end the configuration.</extracomment>
        <translation>Configuratie beëindigen</translation>
    </message>
    <message id="M263">
        <source>Start Measurement</source>
        <extracomment>Answer: start the measurement now.</extracomment>
        <translation>Meting nu starten</translation>
    </message>
    <message id="M264">
        <source>This action deletes the selected datatset. are you sure?</source>
        <extracomment>Question before a patient, examiner, measurement or report is deleted; answers No and Yes.</extracomment>
        <translation>Deze actie verwijdert het geselecteerde record. Weet u het zeker?</translation>
    </message>
    <message id="M265">
        <source>The selected measurement has no manually assigned starting time. You can nevertheless store this measurement into the database, however, the system cannot check whether this already exists in the database. Do you want to take over this measurement into the database?</source>
        <extracomment>Question when a measurement without starting time is to be stored; answers No and Yes.</extracomment>
        <translation>De geselecteerde meting heeft geen handmatig toegewezen starttijd. U kunt deze meting toch in de database opslaan, maar het systeem kan dan niet controleren of ze daar al bestaat. Wilt u deze meting in de database opnemen?</translation>
    </message>
    <message id="M266">
        <source>The measurement selected to storing has the same starting-time as a measurement already existing in the database. This indicates that these are identical measurements. Do you want to take over the selected measurement additionally into the database?</source>
        <extracomment>Question when a measurement with the same start is already stored; answers No and Yes.</extracomment>
        <translation>De voor opslag gekozen meting heeft dezelfde starttijd als een meting die al in de database staat. Dit wijst erop dat het om identieke metingen gaat. Wilt u de gekozen meting toch als extra meting in de database opnemen?</translation>
    </message>
    <message id="M267">
        <source>The connected Myovera is in the measuring mode. In order to be able to read out the stored data, the measurement must be stopped.

Do you want to stop the measurement and continue with the stored data reading?</source>
        <extracomment>Question before the stored data of a measuring device are read out; answers No and Yes.</extracomment>
        <translation>De verbonden Myovera staat in de meetmodus. Om de opgeslagen gegevens te kunnen uitlezen, moet de meting worden gestopt.

Wilt u de meting stoppen en verdergaan met het uitlezen van de opgeslagen gegevens?</translation>
    </message>
    <message id="M268">
        <source>Your risk of hardening increased continuously during the last minutes.

Please relax your shoulders and your neck:
- Sit upright with your back supported and let your shoulders drop.
- Rest your forearms on the desk or on the armrests; adjust the height of chair and desk.
- Place the screen at eye level directly in front of you, and the keyboard and the mouse close to your body.
- Take a short break: stand up, walk a few steps and move your arms.
- Roll your shoulders slowly backwards several times, pull them up to your ears and let them drop.
- Tilt your head gently to each side and hold the stretch for about 15 seconds.
- Breathe deeply and calmly.</source>
        <extracomment>Text of the warning window (shoulder): hints to relax.</extracomment>
        <translation>Uw risico op verkramping is de afgelopen minuten voortdurend gestegen.

Ontspan uw schouders en nek:
- Zit rechtop met gesteunde rug en laat uw schouders zakken.
- Laat uw onderarmen op het bureau of op de armleuningen rusten; stel de hoogte van stoel en bureau goed in.
- Zet het beeldscherm op ooghoogte recht voor u, en het toetsenbord en de muis dicht bij uw lichaam.
- Neem een korte pauze: sta op, loop een paar stappen en beweeg uw armen.
- Draai uw schouders een paar keer langzaam naar achteren, trek ze op naar uw oren en laat ze weer zakken.
- Kantel uw hoofd rustig naar links en naar rechts en houd dit aan elke kant ongeveer 15 seconden vast.
- Adem diep en rustig.</translation>
    </message>
    <message id="M269">
        <source>Your risk of RSI increased continuously during the last minutes.

Please relieve your forearm:
- Hold the mouse loosely and let go of it whenever you do not need it.
- Keep your wrist straight and rest your forearm on the desk or on an armrest.
- Use keyboard shortcuts instead of many mouse clicks, and change your activities often.
- Take a short break: let your arms hang loosely and shake out your hands.
- Stretch your forearm: stretch the arm forward, palm down, and bend the hand gently downwards with the other hand; hold for about 15 seconds.
- Open and close your hands several times and spread your fingers wide.</source>
        <extracomment>Text of the warning window (forearm): hints to relax.</extracomment>
        <translation>Uw RSI-risico is de afgelopen minuten voortdurend gestegen.

Ontlast uw onderarm:
- Houd de muis losjes vast en laat hem los wanneer u hem niet nodig hebt.
- Houd uw pols recht en laat uw onderarm op het bureau of op een armleuning rusten.
- Gebruik sneltoetsen in plaats van veel muisklikken en wissel vaak van activiteit.
- Neem een korte pauze: laat uw armen losjes hangen en schud uw handen los.
- Rek uw onderarm: strek de arm naar voren, met de handpalm naar beneden, en buig de hand met de andere hand rustig naar beneden; houd dit ongeveer 15 seconden vast.
- Open en sluit uw handen een paar keer en spreid uw vingers wijd.</translation>
    </message>
    <message id="M270">
        <source>Close</source>
        <extracomment>Close button of the warning window.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message id="M271">
        <source>Hints to improve the strain-situation</source>
        <extracomment>Title of the warning window.</extracomment>
        <translation>Tips om de belasting te verminderen</translation>
    </message>
    <message id="M272">
        <source>no warning the next 30min</source>
        <extracomment>Button of the warning window: suppress warnings for 30 minutes.</extracomment>
        <translation>de komende 30 min geen waarschuwing</translation>
    </message>
    <message id="M273">
        <source>Myovera</source>
        <extracomment>Title of the examiner window.</extracomment>
        <translation>Myovera</translation>
    </message>
    <message id="M274">
        <source>Discard</source>
        <extracomment>Button of the edit windows: discard the input.</extracomment>
        <translation>Niet opslaan</translation>
    </message>
    <message id="M275">
        <source>Accept</source>
        <extracomment>Button of the edit windows: accept the input.</extracomment>
        <translation>Accepteren</translation>
    </message>
    <message id="M276">
        <source>Now input the name of the new examiner.</source>
        <extracomment>Prompt of the examiner window.</extracomment>
        <translation>Voer nu de naam van de nieuwe onderzoeker in.</translation>
    </message>
    <message id="M277">
        <source>Myovera  -  Patients</source>
        <extracomment>Title of the patient window.</extracomment>
        <translation>Myovera  -  Patiënten</translation>
    </message>
    <message id="M278">
        <source> Mandatory fields: These fields must be filled </source>
        <extracomment>Frame caption of the patient window: mandatory fields.</extracomment>
        <translation> Verplichte velden: deze velden moeten worden ingevuld </translation>
    </message>
    <message id="M279">
        <source> These fields can be filled </source>
        <extracomment>Frame caption of the patient window: optional fields.</extracomment>
        <translation> Deze velden kunnen worden ingevuld </translation>
    </message>
    <message id="M280">
        <source>Adress Company</source>
        <extracomment>Label of the patient's company address.</extracomment>
        <translation>Adres bedrijf</translation>
    </message>
    <message id="M281">
        <source>Adress Personal</source>
        <extracomment>Label of the patient's private address.</extracomment>
        <translation>Adres privé</translation>
    </message>
    <message id="M282">
        <source>Phone Company</source>
        <extracomment>Label of the patient's company phone.</extracomment>
        <translation>Telefoon bedrijf</translation>
    </message>
    <message id="M283">
        <source>Phone Personal</source>
        <extracomment>Label of the patient's private phone.</extracomment>
        <translation>Telefoon privé</translation>
    </message>
    <message id="M284">
        <source>male</source>
        <extracomment>Gender choice.</extracomment>
        <translation>mannelijk</translation>
    </message>
    <message id="M285">
        <source>female</source>
        <extracomment>Gender choice.</extracomment>
        <translation>vrouwelijk</translation>
    </message>
    <message id="M286">
        <source>Myovera</source>
        <extracomment>Title of the notes window.</extracomment>
        <translation>Myovera</translation>
    </message>
    <message id="M287">
        <source>No path or a faulty path to the Myovera database is stored in the settings. Please select the correct directory of the database in the following dialogue.
Without a correct database connection, the Myovera-PC-Program cannot be executed!</source>
        <extracomment>Alarm at start-up when no valid database path is stored.</extracomment>
        <translation>In de instellingen is geen of een onjuist pad naar de Myovera-database opgeslagen. Kies in het volgende dialoogvenster de juiste map van de database.
Zonder een correcte databaseverbinding kan het Myovera-pc-programma niet worden uitgevoerd!</translation>
    </message>
    <message id="M288">
        <source>The Myovera-database could not be opened correctly. Guarantee that you have reading and writing-rights to the database directory and the database is not opened by another user or program.
The Myovera-database can be opened only by one user!
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when the database cannot be opened; the program then ends.</extracomment>
        <translation>De Myovera-database kon niet correct worden geopend. Zorg ervoor dat u lees- en schrijfrechten hebt voor de databasemap en dat de database niet door een andere gebruiker of een ander programma is geopend.
De Myovera-database kan slechts door één gebruiker tegelijk worden geopend!
Zonder een correcte databaseverbinding kan het Myovera-pc-programma niet worden uitgevoerd en wordt het afgesloten!</translation>
    </message>
    <message id="M289">
        <source>You didnt declare any correct Myovera-database directory.
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when no database was chosen; the program then ends.</extracomment>
        <translation>U hebt geen geldige map van de Myovera-database opgegeven.
Zonder een correcte databaseverbinding kan het Myovera-pc-programma niet worden uitgevoerd en wordt het afgesloten!</translation>
    </message>
    <message id="M290">
        <source>The stated database doesnt have the demanded version 1.0
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when the database has the wrong version; the program then ends.</extracomment>
        <translation>De opgegeven database heeft niet de vereiste versie 1.0.
Zonder een correcte databaseverbinding kan het Myovera-pc-programma niet worden uitgevoerd en wordt het afgesloten!</translation>
    </message>
    <message id="M291">
        <source>You may not use the serial port %1. Ask your administrator to add your user account to the group "dialout", then log in again.</source>
        <extracomment>Advice when a serial port cannot be opened for lack of rights; %1 is the port name.</extracomment>
        <translation>U mag de seriële poort %1 niet gebruiken. Vraag uw systeembeheerder om uw gebruikersaccount aan de groep ‘dialout’ toe te voegen en meld u daarna af en opnieuw aan.</translation>
    </message>
    <message id="M292">
        <source>The date of birth "%1" is not a valid date. Please type it as %2 or choose it in the calendar.</source>
        <extracomment>Refusal when the typed date of birth is not a date; %1 is the text typed, %2 an example date in the short date format.</extracomment>
        <translation>De geboortedatum ‘%1’ is geen geldige datum. Voer de datum in als %2 of kies deze in de kalender.</translation>
    </message>
    <message id="M293">
        <source>Save values as CSV file…</source>
        <extracomment>Action of the evaluation chart's context menu: writes the plotted samples to a CSV file of the user's choice.</extracomment>
        <translation>Waarden opslaan als CSV-bestand…</translation>
    </message>
    <message id="M294">
        <source>CSV, comma-separated (*.csv)</source>
        <extracomment>File type offered when saving the chart's values: commas between the fields, as most programs read them; the part in brackets is the file pattern and stays as it is.</extracomment>
        <translation>CSV, gescheiden door komma's (*.csv)</translation>
    </message>
    <message id="M295">
        <source>The values could not be saved in the file %1.
%2</source>
        <extracomment>Message when writing the chart's values failed; %1 is the file name, %2 the reason the system gave.</extracomment>
        <translation>De waarden konden niet in het bestand %1 worden opgeslagen.
%2</translation>
    </message>
    <message id="M296">
        <source>Risk summary of the measurements in the diagram</source>
        <extracomment>Name of the summary table under the evaluation chart, read out by screen readers.</extracomment>
        <translation>Risico-overzicht van de metingen in de grafiek</translation>
    </message>
    <message id="M297">
        <source>save PDF-File</source>
        <extracomment>Button of the report editor that writes the report as a PDF file.</extracomment>
        <translation>PDF-bestand opslaan</translation>
    </message>
    <message id="M298">
        <source>save report as PDF-File...</source>
        <extracomment>Title of the file dialog that saves the report as PDF.</extracomment>
        <translation>Rapport opslaan als PDF-bestand...</translation>
    </message>
    <message id="M299">
        <source>The report could not be saved in the file %1.
%2</source>
        <extracomment>Shown when a report export fails; %1 is the file, %2 the reason given by the system.</extracomment>
        <translation>Het rapport kon niet in het bestand %1 worden opgeslagen.
%2</translation>
    </message>
    <message id="M300">
        <source>Report</source>
        <extracomment>Name of the report editor, read out by screen readers.</extracomment>
        <translation>Rapport</translation>
    </message>
    <message id="M301">
        <source>Battery charge</source>
        <extracomment>Name of the biofeedback window's battery bar, read out by screen readers.</extracomment>
        <translation>Batterijlading</translation>
    </message>
    <message id="M302">
        <source>Examiners</source>
        <extracomment>List of examiners, read out by screen readers.</extracomment>
        <translation>Onderzoekers</translation>
    </message>
    <message id="M303">
        <source>Patients</source>
        <extracomment>List of patients, read out by screen readers.</extracomment>
        <translation>Patiënten</translation>
    </message>
    <message id="M304">
        <source>Start date</source>
        <extracomment>Date field of a read-out measurement's start, read out by screen readers.</extracomment>
        <translation>Startdatum</translation>
    </message>
    <message id="M305">
        <source>Start time</source>
        <extracomment>Time field of a read-out measurement's start, read out by screen readers.</extracomment>
        <translation>Starttijd</translation>
    </message>
    <message id="M306">
        <source>Muscle tension</source>
        <extracomment>The face in the biofeedback window, read out by screen readers; its value is the tension risk in percent.</extracomment>
        <translation>Spierspanning</translation>
    </message>
    <message id="M307">
        <source>Trend: falling</source>
        <extracomment>The trend arrow beside the face points down, read out by screen readers.</extracomment>
        <translation>Trend: dalend</translation>
    </message>
    <message id="M308">
        <source>Trend: level</source>
        <extracomment>The trend arrow beside the face is level, read out by screen readers.</extracomment>
        <translation>Trend: gelijkblijvend</translation>
    </message>
    <message id="M309">
        <source>Trend: rising</source>
        <extracomment>The trend arrow beside the face points up, read out by screen readers.</extracomment>
        <translation>Trend: stijgend</translation>
    </message>
    <message id="M310">
        <source>Frequency spectrum</source>
        <extracomment>The small spectrum chart of the live display, read out by screen readers.</extracomment>
        <translation>Frequentiespectrum</translation>
    </message>
    <message id="M311">
        <source>Database server</source>
        <extracomment>Title of the window in which the database server is chosen.</extracomment>
        <translation>Databaseserver</translation>
    </message>
    <message id="M312">
        <source>Connection to the database server (a service name, or a connection string such as host=... dbname=... user=...). Never write the password here:</source>
        <extracomment>Label above the field for the server connection.</extracomment>
        <translation>Verbinding met de databaseserver (een servicenaam of een verbindingsreeks zoals host=... dbname=... user=...). Vul hier nooit het wachtwoord in:</translation>
    </message>
    <message id="M313">
        <source>Test connection</source>
        <extracomment>Button: tries the connection to the database server.</extracomment>
        <translation>Verbinding testen</translation>
    </message>
    <message id="M314">
        <source>Use this server</source>
        <extracomment>Button: the program works with the database server from the next start on.</extracomment>
        <translation>Deze server gebruiken</translation>
    </message>
    <message id="M315">
        <source>Copy this database to the server</source>
        <extracomment>Button: copies all patients, measurements and reports of the database file into the empty server database.</extracomment>
        <translation>Deze database naar de server kopiëren</translation>
    </message>
    <message id="M316">
        <source>Use the database file</source>
        <extracomment>Button: the program works with the local database file again.</extracomment>
        <translation>Databasebestand gebruiken</translation>
    </message>
    <message id="M317">
        <source>Database server...</source>
        <extracomment>Button of the options panel that opens the database server window.</extracomment>
        <translation>Databaseserver...</translation>
    </message>
    <message id="M318">
        <source>Connected to the database "%1" on %2 as user "%3".</source>
        <extracomment>Result of a successful connection test; %1 database name, %2 server (host name or socket folder), %3 user name.</extracomment>
        <translation>Verbonden met de database ‘%1’ op %2 als gebruiker ‘%3’.</translation>
    </message>
    <message id="M319">
        <source>The database on the server holds no tables yet. "Use this server" creates empty tables; "Copy this database to the server" brings along the patients, measurements and reports of this workstation.</source>
        <extracomment>Result of a connection test when the server database is still empty.</extracomment>
        <translation>De database op de server bevat nog geen tabellen. ‘Deze server gebruiken’ maakt lege tabellen aan; ‘Deze database naar de server kopiëren’ neemt ook de patiënten, metingen en rapporten van deze werkplek mee.</translation>
    </message>
    <message id="M320">
        <source>The database server cannot be reached. Check the host name, the port and the network, and whether the server is running.</source>
        <extracomment>Connection failure: no answer from the server.</extracomment>
        <translation>De databaseserver is niet bereikbaar. Controleer de hostnaam, de poort en het netwerk, en of de server draait.</translation>
    </message>
    <message id="M321">
        <source>The database server refused the login. Check the user name, and the password for it in the file .pgpass in your home folder.</source>
        <extracomment>Connection failure: wrong user or password.</extracomment>
        <translation>De databaseserver heeft de aanmelding geweigerd. Controleer de gebruikersnaam en het bijbehorende wachtwoord in het bestand .pgpass in uw persoonlijke map.</translation>
    </message>
    <message id="M322">
        <source>The database named in the connection does not exist on the server. Check its name, or ask the administrator of the server to create it.</source>
        <extracomment>Connection failure: the database does not exist.</extracomment>
        <translation>De in de verbindingsgegevens genoemde database bestaat niet op de server. Controleer de naam ervan of vraag de beheerder van de server om de database aan te maken.</translation>
    </message>
    <message id="M323">
        <source>The database on the server belongs to another version of the program and cannot be used. Nothing was changed.</source>
        <extracomment>Connection test: the server database has tables of another version.</extracomment>
        <translation>De database op de server hoort bij een andere versie van het programma en kan niet worden gebruikt. Er is niets gewijzigd.</translation>
    </message>
    <message id="M324">
        <source>The connection must not contain a password. Write the password into the file .pgpass in your home folder; the program reads it from there.</source>
        <extracomment>Refusal of a connection that holds a password.</extracomment>
        <translation>De verbindingsgegevens mogen geen wachtwoord bevatten. Zet het wachtwoord in het bestand .pgpass in uw persoonlijke map; het programma leest het daaruit.</translation>
    </message>
    <message id="M325">
        <source>The connection cannot be read. %1</source>
        <extracomment>Refusal of a connection string that is not understood; %1 is the reason, possibly empty.</extracomment>
        <translation>De verbindingsgegevens kunnen niet worden gelezen. %1</translation>
    </message>
    <message id="M326">
        <source>The database on the server already holds tables. A database can only be copied into an empty one; nothing was changed.</source>
        <extracomment>Refusal to copy the database file into a server database that is not empty.</extracomment>
        <translation>De database op de server bevat al tabellen. Een database kan alleen naar een lege database worden gekopieerd; er is niets gewijzigd.</translation>
    </message>
    <message id="M327">
        <source>Copying the database to the server...</source>
        <extracomment>Progress window while the database file is copied to the server.</extracomment>
        <translation>De database wordt naar de server gekopieerd...</translation>
    </message>
    <message id="M328">
        <source>The database was copied to the server. From the next start on, the program works with the server. The program now ends.</source>
        <extracomment>After the database file was copied to the server.</extracomment>
        <translation>De database is naar de server gekopieerd. Vanaf de volgende start werkt het programma met de server. Het programma wordt nu afgesloten.</translation>
    </message>
    <message id="M329">
        <source>The database could not be copied to the server; nothing was stored there. %1</source>
        <extracomment>The copy to the server failed; %1 is the reason.</extracomment>
        <translation>De database kon niet naar de server worden gekopieerd; er is daar niets opgeslagen. %1</translation>
    </message>
    <message id="M330">
        <source>From the next start on, the program works with the database server. The program now ends.</source>
        <extracomment>After the server was chosen.</extracomment>
        <translation>Vanaf de volgende start werkt het programma met de databaseserver. Het programma wordt nu afgesloten.</translation>
    </message>
    <message id="M331">
        <source>From the next start on, the program works with the database file again. The program now ends.</source>
        <extracomment>After the database file was chosen instead of the server.</extracomment>
        <translation>Vanaf de volgende start werkt het programma weer met het databasebestand. Het programma wordt nu afgesloten.</translation>
    </message>
    <message id="M332">
        <source>The database server cannot be used now. Work with the local database file instead?
Answer No to end the program; it tries the server again at the next start.</source>
        <extracomment>Question at start-up after a server failure message.</extracomment>
        <translation>De databaseserver kan op dit moment niet worden gebruikt. Wilt u in plaats daarvan met het lokale databasebestand werken?
Kies ‘Nee’ om het programma af te sluiten; bij de volgende start probeert het programma de server opnieuw.</translation>
    </message>
    <message id="M333">
        <source>This patient was changed at another workstation while you were editing. Your entries are still shown: accept them again to store them over the other changes, or discard them to keep the other changes.</source>
        <extracomment>The edited patient was changed at another workstation meanwhile.</extracomment>
        <translation>Deze patiënt is op een andere werkplek gewijzigd terwijl u de gegevens bewerkte. Uw invoer wordt nog steeds getoond: klik opnieuw op ‘Accepteren’ om de andere wijzigingen ermee te overschrijven, of op ‘Niet opslaan’ om de andere wijzigingen te behouden.</translation>
    </message>
    <message id="M334">
        <source>This patient was deleted at another workstation while you were editing. Your entries are still shown: accept them again to store them as a new patient, or discard them.</source>
        <extracomment>The edited patient was deleted at another workstation meanwhile.</extracomment>
        <translation>Deze patiënt is op een andere werkplek verwijderd terwijl u de gegevens bewerkte. Uw invoer wordt nog steeds getoond: klik opnieuw op ‘Accepteren’ om deze als nieuwe patiënt op te slaan, of op ‘Niet opslaan’ om de invoer te verwerpen.</translation>
    </message>
    <message id="M335">
        <source>The connection to the database server was lost, and the last step was not stored. The program connects again with the next step.</source>
        <extracomment>A database step failed because the server connection broke.</extracomment>
        <translation>De verbinding met de databaseserver is verbroken en de laatste stap is niet opgeslagen. Bij de volgende stap maakt het programma opnieuw verbinding.</translation>
    </message>
    <message id="M336">
        <source>Writing the copy of the server database...</source>
        <extracomment>Progress window while the server database is copied into a database file.</extracomment>
        <translation>De kopie van de serverdatabase wordt geschreven...</translation>
    </message>
    <message id="M337">
        <source>CSV, semicolon-separated (*.csv)</source>
        <extracomment>File type offered when saving the chart's values: semicolons between the fields and a decimal comma, as spreadsheets set up for German, Dutch or French read them; name it for the spreadsheets of this language. The part in brackets is the file pattern and stays as it is.</extracomment>
        <translation>CSV voor spreadsheets in het Nederlands (*.csv)</translation>
    </message>
    <message id="M338">
        <source>A title holds at most 255 characters; the rest was left out.</source>
        <extracomment>Shown under the report title field when a typed or pasted title was cut at its greatest length.</extracomment>
        <translation>Een titel mag hoogstens 255 tekens lang zijn; de rest is weggelaten.</translation>
    </message>
    <message id="M339">
        <source>comparison</source>
        <extracomment>Part of the file name proposed for the values of a chart that compares several patients (Myovera_comparison_24.02.2026.csv); a single word, no characters a file name cannot hold.</extracomment>
        <translation>vergelijking</translation>
    </message>
    <message id="M340">
        <source>Muscle tension: %1 %</source>
        <extracomment>First line of the tray icon's tooltip below the product name: the tension risk in percent.</extracomment>
        <translation>Spierspanning: %1 %</translation>
    </message>
    <message id="M341">
        <source>Show biofeedback window</source>
        <extracomment>Tray menu item: shows the small window with the face.</extracomment>
        <translation>Biofeedbackvenster tonen</translation>
    </message>
    <message id="M342">
        <source>Hide biofeedback window</source>
        <extracomment>Tray menu item: hides the small window with the face; the measurement goes on.</extracomment>
        <translation>Biofeedbackvenster verbergen</translation>
    </message>
    <message id="M343">
        <source>Quiet time</source>
        <extracomment>Tray and face menu: a time without warning window and warning tone (for a call or a presentation); the measurement goes on.</extracomment>
        <translation>Stille periode</translation>
    </message>
    <message id="M344">
        <source>For 30 minutes</source>
        <extracomment>Quiet time menu item.</extracomment>
        <translation>30 minuten lang</translation>
    </message>
    <message id="M345">
        <source>For one hour</source>
        <extracomment>Quiet time menu item.</extracomment>
        <translation>Een uur lang</translation>
    </message>
    <message id="M346">
        <source>Until I end it</source>
        <extracomment>Quiet time menu item: quiet time without an end, ended from the same menu.</extracomment>
        <translation>Tot ik ze beëindig</translation>
    </message>
    <message id="M347">
        <source>End quiet time</source>
        <extracomment>Quiet time menu item; a warning that fell due meanwhile shows at once.</extracomment>
        <translation>Stille periode beëindigen</translation>
    </message>
    <message id="M348">
        <source>Open main window</source>
        <extracomment>Tray menu item of the workstation edition.</extracomment>
        <translation>Hoofdvenster openen</translation>
    </message>
    <message id="M349">
        <source>Quiet time until %1: no warnings</source>
        <extracomment>Shown in the tray's tooltip and read out for the face while quiet time runs; %1 is the time of day it ends.</extracomment>
        <translation>Stille periode tot %1: geen waarschuwingen</translation>
    </message>
    <message id="M350">
        <source>Quiet time until you end it: no warnings</source>
        <extracomment>Shown in the tray's tooltip and read out for the face while quiet time without an end runs.</extracomment>
        <translation>Stille periode tot u ze beëindigt: geen waarschuwingen</translation>
    </message>
    <message id="M351">
        <source>Start at login</source>
        <extracomment>Options panel check box: the program starts by itself when the user logs in to the desktop.</extracomment>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message id="M352">
        <source>Quiet time while another program fills the screen</source>
        <extracomment>Options panel check box: quiet time starts by itself during a presentation or a video call shown full screen, and ends with it.</extracomment>
        <translation>Stille periode zolang een ander programma het hele scherm vult</translation>
    </message>
    <message id="M353">
        <source>Sees programs that show their windows through X11; on a Wayland desktop most programs are not seen.</source>
        <extracomment>Tooltip of the check box for quiet time while another program fills the screen.</extracomment>
        <translation>Herkent programma's die hun vensters via X11 tonen; op een Wayland-bureaublad worden de meeste programma's niet herkend.</translation>
    </message>
    <message id="M354">
        <source>The start at login could not be changed: %1</source>
        <extracomment>Shown when the autostart entry in the user's configuration folder could not be written or removed; %1 is the system's reason.</extracomment>
        <translation>Het starten bij aanmelden kon niet worden gewijzigd: %1</translation>
    </message>
    <message id="M355">
        <source>EDF+ file (*.edf)</source>
        <extracomment>File type in the save dialog of the online export: a recording of the live session in the European Data Format, which biosignal viewers read. Keep (*.edf).</extracomment>
        <translation>EDF+-bestand (*.edf)</translation>
    </message>
    <message id="M356">
        <source>The recording could not be written (%1). It ends here; what was written so far can be opened.</source>
        <extracomment>Shown when the EDF+ recording of the live session fails (a full disk, a removed folder); %1 is the reason.</extracomment>
        <translation>De opname kon niet worden geschreven (%1). Ze stopt hier; wat tot nu toe is geschreven, kan worden geopend.</translation>
    </message>
    <message id="M357">
        <source>The recording %1 cannot be replayed: %2</source>
        <extracomment>Shown when a recording given to the program to replay is not an EDF+ file of a live session; %1 is the file, %2 the reason.</extracomment>
        <translation>De opname %1 kan niet worden afgespeeld: %2</translation>
    </message>
    <message id="M358">
        <source>Export checked measurements…</source>
        <extracomment>Button under the list of one patient's stored measurements: writes the checked measurements to EDF+ or CSV files; also the title of its save dialog.</extracomment>
        <translation>Aangevinkte metingen exporteren…</translation>
    </message>
    <message id="M359">
        <source>Write the %1 checked measurements into one file, or each into a file of its own?</source>
        <extracomment>Asked before exporting several measurements; %1 is their number. The answers are messages 360 and 361.</extracomment>
        <translation>De %1 aangevinkte metingen in één bestand schrijven, of elke meting in een eigen bestand?</translation>
    </message>
    <message id="M360">
        <source>One file</source>
        <extracomment>Answer button: all exported measurements in one file.</extracomment>
        <translation>Eén bestand</translation>
    </message>
    <message id="M361">
        <source>One file each</source>
        <extracomment>Answer button: each exported measurement in a file of its own.</extracomment>
        <translation>Eén bestand per meting</translation>
    </message>
    <message id="M362">
        <source>These files exist already:
%1
Replace them?</source>
        <extracomment>Asked before an export writes over files; %1 lists the files, one per line.</extracomment>
        <translation>Deze bestanden bestaan al:
%1
Wilt u ze vervangen?</translation>
    </message>
    <message id="M363">
        <source>%1 files were written to the folder %2.</source>
        <extracomment>Shown after an export into one file per measurement; %1 is the number of files, %2 the folder.</extracomment>
        <translation>%1 bestanden zijn in de map %2 geschreven.</translation>
    </message>
    <message id="M366">
        <source>The paired device %1 does not answer over Bluetooth.

Please check that the Myovera is switched on and close to this computer (a few metres), then search again.</source>
        <extracomment>Caution after a search: a paired Bluetooth device did not take the connection; %1 is its name and address.</extracomment>
        <translation>Het gekoppelde apparaat %1 antwoordt niet via Bluetooth.

Controleer of de Myovera is ingeschakeld en dicht bij deze computer is (enkele meters) en zoek dan opnieuw.</translation>
    </message>
    <message id="M367">
        <source>Bluetooth devices could not be searched: the Bluetooth service of this computer (BlueZ) is not running or does not answer. Ask your administrator to install and start it.</source>
        <extracomment>Added to message 174 when the system's Bluetooth service cannot be asked for the paired devices.</extracomment>
        <translation>Er kon niet naar Bluetooth-apparaten worden gezocht: de Bluetooth-dienst van deze computer (BlueZ) draait niet of antwoordt niet. Vraag uw beheerder hem te installeren en te starten.</translation>
    </message>
    <message id="M368">
        <source>This computer has no Bluetooth adapter, so no Bluetooth device could be searched. Plug in a Bluetooth USB adapter and search again.</source>
        <extracomment>Added to message 174 when the computer has no Bluetooth adapter.</extracomment>
        <translation>Deze computer heeft geen Bluetooth-adapter, daarom kon niet naar Bluetooth-apparaten worden gezocht. Sluit een Bluetooth-USB-adapter aan en zoek opnieuw.</translation>
    </message>
    <message id="M369">
        <source>Bluetooth is switched off on this computer, so no Bluetooth device could be searched. Switch it on in the desktop's Bluetooth settings and search again.</source>
        <extracomment>Added to message 174 when the computer's Bluetooth adapter is switched off.</extracomment>
        <translation>Bluetooth is op deze computer uitgeschakeld, daarom kon niet naar Bluetooth-apparaten worden gezocht. Schakel het in via de Bluetooth-instellingen van het bureaublad en zoek opnieuw.</translation>
    </message>
    <message id="M370">
        <source>Bluetooth is switched off on this computer. Switch it on, so that the Myovera is searched over Bluetooth too?</source>
        <extracomment>Asked before an automatic search when the Bluetooth adapter is switched off; the answers are messages 257 and 258.</extracomment>
        <translation>Bluetooth is op deze computer uitgeschakeld. Nu inschakelen, zodat de Myovera ook via Bluetooth wordt gezocht?</translation>
    </message>
    <message id="M371">
        <source>No Myovera is paired with this computer yet. To pair it once:
1. Switch the Myovera on and keep it near the computer.
2. Open the Bluetooth settings of your desktop (for example Settings, Bluetooth).
3. Choose the Myovera in the list of devices; if a PIN is asked for, enter the one given in the device's instructions.
4. Come back here and search again. From then on the Myovera is found by itself.</source>
        <extracomment>Added to message 174 when Bluetooth works but no paired device offers a serial port: how to pair without a terminal.</extracomment>
        <translation>Er is nog geen Myovera met deze computer gekoppeld. Zo koppelt u hem eenmalig:
1. Schakel de Myovera in en houd hem bij de computer.
2. Open de Bluetooth-instellingen van uw bureaublad (bijvoorbeeld Instellingen, Bluetooth).
3. Kies de Myovera in de lijst met apparaten; wordt om een pincode gevraagd, voer dan die uit de handleiding van het apparaat in.
4. Kom hier terug en zoek opnieuw. Daarna wordt de Myovera vanzelf gevonden.</translation>
    </message>
    <message id="M372">
        <source>Bluetooth could not be switched on. Switch it on in the desktop's Bluetooth settings; the search goes on with the other ports.</source>
        <extracomment>Shown when the program could not switch the Bluetooth adapter on after question 370.</extracomment>
        <translation>Bluetooth kon niet worden ingeschakeld. Schakel het in via de Bluetooth-instellingen van het bureaublad; het zoeken gaat verder op de andere poorten.</translation>
    </message>
    <message id="M382">
        <source>Restore a backup...</source>
        <extracomment>Options panel button: opens the list of the automatic backups of the database file.</extracomment>
        <translation>Back-up terugzetten...</translation>
    </message>
    <message id="M383">
        <source>Every day it is started, the program writes a backup of the database file into the folder Backups beside it and keeps the last 7 daily and 4 weekly backups. Choose the backup to go back to:</source>
        <extracomment>Text above the list of automatic backups in the restore window. Keep the folder name Backups.</extracomment>
        <translation>Op elke dag dat het gestart wordt, schrijft het programma een back-up van het databasebestand in de map Backups ernaast en bewaart de laatste 7 dagelijkse en 4 wekelijkse back-ups. Kies de back-up waarnaar u wilt teruggaan:</translation>
    </message>
    <message id="M384">
        <source>Date|Size|Patients|Measurements</source>
        <extracomment>Column titles of the list of backups, separated by | (keep the three | characters): when it was written, file size, number of patients, number of measurements.</extracomment>
        <translation>Datum|Grootte|Patiënten|Metingen</translation>
    </message>
    <message id="M385">
        <source>damaged, incomplete or of another program version</source>
        <extracomment>Shown in the list of backups instead of the numbers of patients and measurements when a backup cannot be read.</extracomment>
        <translation>beschadigd, onvolledig of van een andere programmaversie</translation>
    </message>
    <message id="M386">
        <source>No backup has been written yet.</source>
        <extracomment>Shown in the list of backups when there is none yet.</extracomment>
        <translation>Er is nog geen back-up geschreven.</translation>
    </message>
    <message id="M387">
        <source>Restore</source>
        <extracomment>Button of the restore window: puts the chosen backup in place of the database (after a question).</extracomment>
        <translation>Terugzetten</translation>
    </message>
    <message id="M388">
        <source>The database will be replaced by the backup of %1 (%2 patients, %3 measurements). The current file is kept beside it as %4.

The program then closes; start it again afterwards.

Restore this backup?</source>
        <extracomment>Question before a backup replaces the database: %1 is when the backup was written, %2 and %3 the numbers of patients and measurements in it, %4 the file name under which the current database is kept.</extracomment>
        <translation>De database wordt vervangen door de back-up van %1 (%2 patiënten, %3 metingen). Het huidige bestand blijft ernaast bewaard als %4.

Daarna sluit het programma; start het dan opnieuw.

Deze back-up terugzetten?</translation>
    </message>
    <message id="M389">
        <source>This backup is damaged, incomplete or of another program version and cannot be restored. The database was not changed.</source>
        <extracomment>Shown when the chosen backup fails its check; nothing was changed.</extracomment>
        <translation>Deze back-up is beschadigd, onvolledig of van een andere programmaversie en kan niet worden teruggezet. De database is niet gewijzigd.</translation>
    </message>
    <message id="M390">
        <source>The backup could not be put in place of the database (%1). The database was not changed.

The program now closes - please start it again.</source>
        <extracomment>Shown when the backup could not be copied in place of the database (a full disk, missing rights); %1 is the reason. The program then ends.</extracomment>
        <translation>De back-up kon niet in de plaats van de database worden gezet (%1). De database is niet gewijzigd.

Het programma sluit nu - start het opnieuw.</translation>
    </message>
    <message id="M391">
        <source>Today's backup of the database could not be written into %1 (%2). The database itself is unharmed and the program goes on; the backups written before are kept.</source>
        <extracomment>Told once when the daily backup could not be written (a full disk, a folder without rights); %1 is the backup folder, %2 the reason. The program goes on.</extracomment>
        <translation>De back-up van vandaag kon niet in %1 worden geschreven (%2). De database zelf is onbeschadigd en het programma gaat verder; de eerdere back-ups blijven bewaard.</translation>
    </message>
    <message id="M392">
        <source>Writing today's backup of the database...</source>
        <extracomment>Progress window while the daily backup of a large database is written; the program can be used meanwhile.</extracomment>
        <translation>De back-up van vandaag wordt geschreven...</translation>
    </message>
    <message id="M393">
        <source>The database is on the database server. Its backups are made there by the administrator (pg_dump, see the manual); this workstation keeps none.</source>
        <extracomment>Shown by "Restore a backup..." while the program works with a database server. Keep pg_dump.</extracomment>
        <translation>De database staat op de databaseserver. De back-ups ervan maakt de beheerder daar (pg_dump, zie de handleiding); deze werkplek bewaart er geen.</translation>
    </message>
    <message id="M394">
        <source>Connection on this computer only: nothing crosses the network.</source>
        <extracomment>Database server window, after a test: the server runs on this computer and is reached without the network.</extracomment>
        <translation>Verbinding alleen op deze computer: er gaat niets over het netwerk.</translation>
    </message>
    <message id="M395">
        <source>Encrypted (%1); the server's certificate was verified for %2.</source>
        <extracomment>Database server window, after a test: %1 is the encryption protocol (e.g. TLSv1.3), %2 the server name the certificate was checked for.</extracomment>
        <translation>Versleuteld (%1); het certificaat van de server is gecontroleerd voor %2.</translation>
    </message>
    <message id="M396">
        <source>Encrypted (%1), but the server's certificate was not verified: another computer could pose as the server. Ask your administrator for the certificate authority and add sslmode=verify-full sslrootcert=&lt;file&gt; to the connection.</source>
        <extracomment>Database server window, after a test: encrypted, but the certificate was not checked; %1 is the protocol. Keep sslmode=verify-full sslrootcert=.</extracomment>
        <translation>Versleuteld (%1), maar het certificaat van de server is niet gecontroleerd: een andere computer zou zich als de server kunnen voordoen. Vraag uw beheerder om de certificeringsinstantie en voeg sslmode=verify-full sslrootcert=&lt;bestand&gt; aan de verbinding toe.</translation>
    </message>
    <message id="M397">
        <source>Not encrypted: names, birthdays and measurements cross the network readable (the connection asks for this with sslmode).</source>
        <extracomment>Database server window and the main window's database line: the connection asks for no encryption (sslmode=disable or allow). Keep sslmode.</extracomment>
        <translation>Niet versleuteld: namen, geboortedata en metingen gaan leesbaar over het netwerk (de verbinding vraagt dit met sslmode).</translation>
    </message>
    <message id="M398">
        <source>The connection to %1 would not be encrypted: patient data would cross the network readable, so the program does not use it. Ask your administrator to switch on encryption (TLS) on the server. Only in a network you trust may the connection ask for it with sslmode=disable.</source>
        <extracomment>The program refuses an unencrypted connection to another computer; %1 is the server's name. Keep sslmode=disable.</extracomment>
        <translation>De verbinding met %1 zou niet versleuteld zijn: patiëntgegevens zouden leesbaar over het netwerk gaan, daarom gebruikt het programma haar niet. Vraag uw beheerder de versleuteling (TLS) op de server in te schakelen. Alleen in een netwerk dat u vertrouwt mag de verbinding dit met sslmode=disable vragen.</translation>
    </message>
    <message id="M399">
        <source>The server's certificate could not be verified, so the program does not connect: %1
Check the file of the certificate authority (sslrootcert) and the server's name in the connection.</source>
        <extracomment>The server's certificate could not be verified; %1 is the reason as the database library gives it (in English). Keep sslrootcert.</extracomment>
        <translation>Het certificaat van de server kon niet worden gecontroleerd, daarom maakt het programma geen verbinding: %1
Controleer het bestand van de certificeringsinstantie (sslrootcert) en de naam van de server in de verbinding.</translation>
    </message>
</context>
</TS>
