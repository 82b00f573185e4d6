<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MessageCatalogue</name>
    <message id="M000">
        <source>Myovera - Control Window</source>
        <extracomment>Title of the main window.</extracomment>
        <translation>Myovera - Steuerfenster</translation>
    </message>
    <message id="M003">
        <source>Prepare/start measurement</source>
        <extracomment>Caption of the first task button.</extracomment>
        <translation>Messung vorbereiten/starten</translation>
    </message>
    <message id="M004">
        <source>Show data of current measurement</source>
        <extracomment>Caption of the second task button.</extracomment>
        <translation>Messwerte aus laufender Messung anzeigen</translation>
    </message>
    <message id="M005">
        <source>Analyse data and create report</source>
        <extracomment>Caption of the third task button.</extracomment>
        <translation>Messwerte auswerten und Berichte erstellen</translation>
    </message>
    <message id="M006">
        <source>Create measurement report</source>
        <extracomment>Caption of the third task button in the compact edition.</extracomment>
        <translation>Messbericht erstellen</translation>
    </message>
    <message id="M007">
        <source>Options / Help</source>
        <extracomment>Caption of the fourth task button.</extracomment>
        <translation>Optionen / Hilfe</translation>
    </message>
    <message id="M008">
        <source>Myovera Version V1.20</source>
        <extracomment>Version text: version label, application title and title of the message windows.</extracomment>
        <translation>Myovera Version V1.20</translation>
    </message>
    <message id="M011">
        <source>connected Myovera: </source>
        <extracomment>Start of the connection label in the header; the device or "no device" follows.</extracomment>
        <translation>verbundenes Myovera: </translation>
    </message>
    <message id="M012">
        <source>no device</source>
        <extracomment>Connection label when no device is connected.</extracomment>
        <translation>kein Gerät</translation>
    </message>
    <message id="M013">
        <source>This task allows you to start a new measurement with a Myovera.</source>
        <extracomment>Hint of the first task button in the compact edition.</extracomment>
        <translation>Mit dieser Aufgabe starten Sie eine neue Messung mit einem Myovera.</translation>
    </message>
    <message id="M014">
        <source>This task allows you to show the measurement data of a current measurement sent by a Myovera.</source>
        <extracomment>Hint of the second task button in the compact edition.</extracomment>
        <translation>Mit dieser Aufgabe zeigen Sie die Messwerte einer laufenden Messung an, die ein Myovera sendet.</translation>
    </message>
    <message id="M015">
        <source>This task allows you to create a report with the measurement data shown in the diagrams and also to save and print this report.</source>
        <extracomment>Hint of the third task button in the compact edition.</extracomment>
        <translation>Mit dieser Aufgabe erstellen Sie einen Bericht mit den Messwerten der angezeigten Diagramme und können diesen Bericht speichern und drucken.</translation>
    </message>
    <message id="M016">
        <source>This task leads you to the Options Window. There you can choose the language, open the manual, show the information of your Myovera and find the contact data of the manufacturer.</source>
        <extracomment>Hint of the fourth task button.</extracomment>
        <translation>Diese Aufgabe führt Sie zum Optionsfenster. Dort können Sie die Sprache wählen, das Handbuch öffnen, die Informationen Ihres Myovera anzeigen und die Kontaktdaten des Herstellers finden.</translation>
    </message>
    <message id="M017">
        <source>Cant find the manual or PDF-Viewer!
Do you want a detailed Error-Message?</source>
        <extracomment>Warning when the manual cannot be opened; answers Yes and No.</extracomment>
        <translation>Das Handbuch oder das PDF-Anzeigeprogramm wurde nicht gefunden!
Möchten Sie eine ausführliche Fehlermeldung sehen?</translation>
    </message>
    <message id="M018">
        <source>Cancel</source>
        <extracomment>Cancel button of the connection window.</extracomment>
        <translation>Abbruch</translation>
    </message>
    <message id="M019">
        <source>Next</source>
        <extracomment>Bottom button: go to the next step.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message id="M020">
        <source>Start Calibration</source>
        <extracomment>Bottom button that starts the calibration.</extracomment>
        <translation>Starte Kalibrierung</translation>
    </message>
    <message id="M021">
        <source>Back</source>
        <extracomment>Bottom button: go back one step.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message id="M023">
        <source>Done</source>
        <extracomment>Bottom button that ends the current step.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message id="M024">
        <source>Closing the program clears all diagrams! (Measurement data and stored reports with diagrams in the database remain)
Do you really want to close the Myovera-Program?</source>
        <extracomment>Question before the program closes (workstation edition).</extracomment>
        <translation>Das Beenden des Programms löscht alle Diagramme! (Messdaten und gespeicherte Berichte mit Diagrammen in der Datenbank bleiben erhalten)
Möchten Sie das Myovera-Programm wirklich schließen?</translation>
    </message>
    <message id="M024C">
        <source>Closing the program clears all diagrams!
Do you really want to close the Myovera-Program?</source>
        <extracomment>Question before the program closes (compact edition).</extracomment>
        <translation>Das Beenden des Programms löscht alle Diagramme!
Möchten Sie das Myovera-Programm wirklich schließen?</translation>
    </message>
    <message id="M025">
        <source>You are going to change the task. The current task will be cancelled.

Do you really want to change the task?</source>
        <extracomment>Question before switching to another task; answers Yes and No.</extracomment>
        <translation>Sie sind dabei, die Aufgabe zu wechseln. Die aktuelle Aufgabe wird abgebrochen.

Möchten Sie die Aufgabe wirklich wechseln?</translation>
    </message>
    <message id="M026">
        <source>You are going to restart the task. The current task will be cancelled and started again from the beginning.

Do you really want to restart the task?</source>
        <extracomment>Question before restarting the current task; answers Yes and No.</extracomment>
        <translation>Sie sind dabei, die Aufgabe neu zu starten. Die aktuelle Aufgabe wird abgebrochen und von vorn begonnen.

Möchten Sie die Aufgabe wirklich neu starten?</translation>
    </message>
    <message id="M027">
        <source>Clear Diagram</source>
        <extracomment>Bottom button of the live display that clears the diagram on display.</extracomment>
        <translation>Diagramm löschen</translation>
    </message>
    <message id="M031">
        <source>Myovera_Manual.pdf</source>
        <extracomment>File name of the manual (PDF file in the program folder).</extracomment>
        <translation>Myovera_Handbuch.pdf</translation>
    </message>
    <message id="M035">
        <source>ATTENTION ATTENTION ATTENTION

The connected Myovera doesnt come from Velmo!

This program works only with Myovera devices from Velmo. Please use the PC program supplied by the manufacturer of your device.</source>
        <extracomment>Alarm when the connected device belongs to another brand.</extracomment>
        <translation>ACHTUNG ACHTUNG ACHTUNG

Das verbundene Myovera stammt nicht von Velmo!

Dieses Programm arbeitet nur mit Myovera-Geräten von Velmo. Bitte verwenden Sie das PC-Programm, das der Hersteller Ihres Geräts dafür liefert.</translation>
    </message>
    <message id="M037">
        <source>This task allows you to start and / or configurate a new measurement with a Myovera.</source>
        <extracomment>Hint of the first task button.</extracomment>
        <translation>Mit dieser Aufgabe starten und/oder konfigurieren Sie eine neue Messung mit einem Myovera.</translation>
    </message>
    <message id="M038">
        <source>This task allows you to show the measurement data of a current measurement sent by a Myovera. It also opens the biofeedback window.</source>
        <extracomment>Hint of the second task button.</extracomment>
        <translation>Mit dieser Aufgabe zeigen Sie die Messwerte einer laufenden Messung an, die ein Myovera sendet. Außerdem öffnet sich das Biofeedback-Fenster.</translation>
    </message>
    <message id="M039">
        <source>This task allows you to read out the saved measurement data of the Myovera and to create, save or print reports.</source>
        <extracomment>Hint of the third task button.</extracomment>
        <translation>Mit dieser Aufgabe lesen Sie die gespeicherten Messdaten des Myovera aus und erstellen, speichern oder drucken Berichte.</translation>
    </message>
    <message id="M040">
        <source>Surname</source>
        <extracomment>Label of the patient's surname.</extracomment>
        <translation>Nachname</translation>
    </message>
    <message id="M041">
        <source>Forename</source>
        <extracomment>Label of the patient's forename.</extracomment>
        <translation>Vorname</translation>
    </message>
    <message id="M042">
        <source>Birthday</source>
        <extracomment>Label of the patient's birthday.</extracomment>
        <translation>Geburtsdatum</translation>
    </message>
    <message id="M043">
        <source>Gender</source>
        <extracomment>Label of the patient's gender.</extracomment>
        <translation>Geschlecht</translation>
    </message>
    <message id="M044">
        <source>Comp./Dept./Task</source>
        <extracomment>Label of the patient's company, department and task.</extracomment>
        <translation>Firma/Abt./Tätigkeit</translation>
    </message>
    <message id="M045">
        <source>Notes</source>
        <extracomment>Label of the notes field; first line of the notes of a chart.</extracomment>
        <translation>Bemerkungen</translation>
    </message>
    <message id="M046">
        <source>Delete</source>
        <extracomment>Button that deletes the selected patient or examiner.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message id="M047">
        <source>Edit</source>
        <extracomment>Button that edits the selected patient.</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message id="M048">
        <source>Create New</source>
        <extracomment>Button that creates a new patient or examiner.</extracomment>
        <translation>Neu anlegen</translation>
    </message>
    <message id="M049">
        <source>Save report in database...</source>
        <extracomment>Button of the report editor that stores the report.</extracomment>
        <translation>Bericht in Datenbank speichern...</translation>
    </message>
    <message id="M050">
        <source>created</source>
        <extracomment>Column title: date the report was created; also used in the header of the export file.</extracomment>
        <translation>erstellt</translation>
    </message>
    <message id="M051">
        <source>last changed</source>
        <extracomment>Column title: date the report was last changed.</extracomment>
        <translation>zuletzt geändert</translation>
    </message>
    <message id="M052">
        <source>Delete report</source>
        <extracomment>Button that deletes the selected report.</extracomment>
        <translation>Bericht löschen</translation>
    </message>
    <message id="M053">
        <source>Choose the report you want to show</source>
        <extracomment>Prompt above the list of stored reports.</extracomment>
        <translation>Wählen Sie den Bericht, den Sie anzeigen möchten</translation>
    </message>
    <message id="M054">
        <source>Title</source>
        <extracomment>Column title: title of the report.</extracomment>
        <translation>Titel</translation>
    </message>
    <message id="M055">
        <source>Give the report a short title.</source>
        <extracomment>Prompt of the report title input.</extracomment>
        <translation>Geben Sie dem Bericht einen kurzen Titel.</translation>
    </message>
    <message id="M056">
        <source>The report has been saved in the database succesfully.</source>
        <extracomment>Confirmation after the report was stored.</extracomment>
        <translation>Der Bericht wurde erfolgreich in der Datenbank gespeichert.</translation>
    </message>
    <message id="M057">
        <source>Edit notes</source>
        <extracomment>Button that edits the notes of the selected measurement.</extracomment>
        <translation>Bemerkungen bearbeiten</translation>
    </message>
    <message id="M058">
        <source>Delete measurement</source>
        <extracomment>Button that deletes the selected measurement.</extracomment>
        <translation>Messung löschen</translation>
    </message>
    <message id="M059">
        <source>RSI</source>
        <extracomment>Short name of the forearm application in measurement lists.</extracomment>
        <translation>RSI</translation>
    </message>
    <message id="M060">
        <source>Hard.</source>
        <extracomment>Short name of the shoulder application (hardening) in measurement lists.</extracomment>
        <translation>Versp.</translation>
    </message>
    <message id="M061">
        <source>w/o Compl.</source>
        <extracomment>Short sensitivity text in measurement lists: without complaints.</extracomment>
        <translation>ohne Beschw.</translation>
    </message>
    <message id="M062">
        <source>with Compl.</source>
        <extracomment>Short sensitivity text in measurement lists: with complaints.</extracomment>
        <translation>mit Beschw.</translation>
    </message>
    <message id="M063">
        <source>create new diagram</source>
        <extracomment>Bottom button of the report editor: back to choosing the next diagram.</extracomment>
        <translation>neues Diagramm erstellen</translation>
    </message>
    <message id="M064">
        <source>You havent filled out all mandatory fields correctly!</source>
        <extracomment>Notice when mandatory patient fields are missing.</extracomment>
        <translation>Sie haben nicht alle Pflichtfelder korrekt ausgefüllt!</translation>
    </message>
    <message id="M065">
        <source>Export online data</source>
        <extracomment>Button that starts the export of the live data into a text file.</extracomment>
        <translation>Online-Daten exportieren</translation>
    </message>
    <message id="M066">
        <source>Myovera  --  Online-Data-File</source>
        <extracomment>Title line in the header of the live data export file.</extracomment>
        <translation>Myovera  --  Online-Datendatei</translation>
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
        <translation>Beim Schreiben der Online-Daten ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="M075">
        <source>You already named a file for saving the online-data. Do you want to save the data into the existing file?</source>
        <extracomment>Question when the export is started again; answers Yes and No.</extracomment>
        <translation>Sie haben bereits eine Datei zum Speichern der Online-Daten angegeben. Möchten Sie die Daten in dieser vorhandenen Datei speichern?</translation>
    </message>
    <message id="M076">
        <source>An error occured during the creation of the Online-Data-File!;</source>
        <extracomment>Alarm when the export file cannot be created.</extracomment>
        <translation>Beim Anlegen der Online-Datendatei ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="M077">
        <source>Welcome to the Myovera!

This small tutorial shall help you to apply your device and to perform the calibration in a correct way. Step by step it guides you through the connection via Bluetooth, the choice of application and sensitivity, the placement of the electrodes and the calibration. Afterwards the biofeedback window shows you your muscle tension while you work.

Please switch on your Myovera and the Bluetooth of your PC. In the options window you can change the language or open the manual.</source>
        <extracomment>Welcome text of the guided preparation.</extracomment>
        <translation>Willkommen beim Myovera!

Diese kleine Anleitung hilft Ihnen, Ihr Gerät richtig anzulegen und die Kalibrierung korrekt durchzuführen. Schritt für Schritt führt sie Sie durch die Verbindung über Bluetooth, die Wahl von Anwendung und Empfindlichkeit, das Anlegen der Elektroden und die Kalibrierung. Anschließend zeigt Ihnen das Biofeedback-Fenster während der Arbeit Ihre Muskelanspannung.

Bitte schalten Sie Ihr Myovera und das Bluetooth Ihres PCs ein. Im Optionsfenster können Sie die Sprache ändern oder das Handbuch öffnen.</translation>
    </message>
    <message id="M078">
        <source>You can use the Myovera in two different ways.

On the shoulder it measures the static tension of the upper trapezius muscle, which leads to hardening of the neck and shoulder muscles, e.g. during long work at the computer.
On the forearm it measures the strain of the forearm extensor muscles, which can lead to RSI (repetitive strain injury, e.g. "mouse arm").

Please choose the application:</source>
        <extracomment>Question: where the device is used (shoulder or forearm).</extracomment>
        <translation>Sie können das Myovera auf zwei Arten verwenden.

An der Schulter misst es die statische Anspannung des oberen Trapezmuskels, die zu Verspannungen der Nacken- und Schultermuskulatur führt, z. B. bei langer Bildschirmarbeit.
Am Unterarm misst es die Belastung der Streckmuskulatur des Unterarms, die zu RSI führen kann (Repetitive Strain Injury, z. B. „Mausarm“).

Bitte wählen Sie die Anwendung:</translation>
    </message>
    <message id="M079">
        <source>Application on the shoulder muscles (hardening)</source>
        <extracomment>Answer and configuration line: shoulder application.</extracomment>
        <translation>Anwendung an der Schultermuskulatur (Verspannung)</translation>
    </message>
    <message id="M080">
        <source>Application on the forearm (RSI-Syndrome)</source>
        <extracomment>Answer and configuration line: forearm application.</extracomment>
        <translation>Anwendung am Unterarm (RSI-Syndrom)</translation>
    </message>
    <message id="M081">
        <source>You can adjust the sensitivity of the measurement with this setting.

If you already have complaints in the measured muscles (e.g. pain, tension or tingling), choose the higher sensitivity: the Myovera then reacts to lower tension and warns you earlier. Otherwise choose the normal sensitivity.</source>
        <extracomment>Question: sensitivity of the measurement.</extracomment>
        <translation>Mit dieser Einstellung passen Sie die Empfindlichkeit der Messung an.

Wenn Sie in den gemessenen Muskeln bereits Beschwerden haben (z. B. Schmerzen, Verspannungen oder Kribbeln), wählen Sie die höhere Empfindlichkeit: Das Myovera reagiert dann schon auf geringere Anspannung und warnt Sie früher. Andernfalls wählen Sie die normale Empfindlichkeit.</translation>
    </message>
    <message id="M082">
        <source>no existing discomfort (normal sensitivity)</source>
        <extracomment>Answer and configuration line: normal sensitivity.</extracomment>
        <translation>keine bestehenden Beschwerden (normale Empfindlichkeit)</translation>
    </message>
    <message id="M083">
        <source>with existing discomfort (higher sensitivity)</source>
        <extracomment>Answer and configuration line: higher sensitivity.</extracomment>
        <translation>mit bestehenden Beschwerden (höhere Empfindlichkeit)</translation>
    </message>
    <message id="M084">
        <source>Clean the skin on your shoulder with a clammy towel (rub effectual) or with abrasive skin preparation lotion. Let the skin dry.

Place the electrode pad of the Myovera on the upper trapezius muscle, midway between the neck and the tip of the shoulder, as shown in the picture. Use the shoulder of your working side (e.g. of your mouse hand).

Press the electrode pad firmly onto the skin so that all electrodes have good contact, and make sure that the Myovera is switched on.</source>
        <extracomment>Instruction next to the picture: electrode placement on the shoulder.</extracomment>
        <translation>Reinigen Sie die Haut an Ihrer Schulter mit einem feuchten Tuch (kräftig reiben) oder mit einer abrasiven Hautvorbereitungslotion. Lassen Sie die Haut trocknen.

Setzen Sie das Elektrodenpad des Myovera auf den oberen Trapezmuskel, in der Mitte zwischen Hals und Schulterspitze, wie im Bild gezeigt. Verwenden Sie die Schulter Ihrer Arbeitsseite (z. B. die Seite Ihrer Maushand).

Drücken Sie das Elektrodenpad fest auf die Haut, damit alle Elektroden guten Kontakt haben, und achten Sie darauf, dass das Myovera eingeschaltet ist.</translation>
    </message>
    <message id="M085">
        <source>Calibration posture:
Sit upright on your chair, let your arms hang relaxed and lay your hands loosely on your thighs, as shown in the picture. Let your shoulders drop and relax.

Click on "Start Calibration". The Myovera signals the start and the end of the calibration with tones. Keep this posture and do not move or speak during the calibration (about 30 to 40 seconds).</source>
        <extracomment>Instruction next to the picture: calibration posture for the shoulder.</extracomment>
        <translation>Kalibrierhaltung:
Setzen Sie sich aufrecht auf Ihren Stuhl, lassen Sie die Arme entspannt hängen und legen Sie die Hände locker auf die Oberschenkel, wie im Bild gezeigt. Lassen Sie die Schultern sinken und entspannen Sie sich.

Klicken Sie auf „Starte Kalibrierung“. Das Myovera zeigt Beginn und Ende der Kalibrierung mit Signaltönen an. Behalten Sie diese Haltung während der Kalibrierung (etwa 30 bis 40 Sekunden) bei, ohne sich zu bewegen oder zu sprechen.</translation>
    </message>
    <message id="M086">
        <source>Clean the skin on your forearm with a clammy towel (rub effectual) or with abrasive skin preparation lotion. Let the skin dry.

Place the electrode pad of the Myovera on the extensor muscles on the upper side of the forearm of your working hand (the side of the back of the hand), a few centimetres (about 3 to 5 cm) below the elbow, as shown in the picture.

Press the electrode pad firmly onto the skin so that all electrodes have good contact, and make sure that the Myovera is switched on.</source>
        <extracomment>Instruction next to the picture: electrode placement on the forearm.</extracomment>
        <translation>Reinigen Sie die Haut an Ihrem Unterarm mit einem feuchten Tuch (kräftig reiben) oder mit einer abrasiven Hautvorbereitungslotion. Lassen Sie die Haut trocknen.

Setzen Sie das Elektrodenpad des Myovera auf die Streckmuskulatur an der Oberseite des Unterarms Ihrer Arbeitshand (Handrückenseite), einige Zentimeter (etwa 3 bis 5 cm) unterhalb des Ellenbogens, wie im Bild gezeigt.

Drücken Sie das Elektrodenpad fest auf die Haut, damit alle Elektroden guten Kontakt haben, und achten Sie darauf, dass das Myovera eingeschaltet ist.</translation>
    </message>
    <message id="M087">
        <source>Calibration posture:
Sit upright, lay the forearm with the Myovera relaxed on the desk and let the hand lie loosely, palm down, as shown in the picture. Do not hold anything in your hand.

Click on "Start Calibration". The Myovera signals the start and the end of the calibration with tones. Keep this posture and do not move your hand or fingers during the calibration (about 30 to 40 seconds).</source>
        <extracomment>Instruction next to the picture: calibration posture for the forearm.</extracomment>
        <translation>Kalibrierhaltung:
Setzen Sie sich aufrecht hin, legen Sie den Unterarm mit dem Myovera entspannt auf den Tisch und lassen Sie die Hand locker liegen, die Handfläche nach unten, wie im Bild gezeigt. Halten Sie nichts in der Hand.

Klicken Sie auf „Starte Kalibrierung“. Das Myovera zeigt Beginn und Ende der Kalibrierung mit Signaltönen an. Behalten Sie diese Haltung während der Kalibrierung (etwa 30 bis 40 Sekunden) bei, ohne Hand oder Finger zu bewegen.</translation>
    </message>
    <message id="M088">
        <source>The Myovera is now calibrated.

The bar shows your current muscle activation compared with the calibration. In the calibration posture it should stay in the green range. If it stays red although you are relaxed, check the contact of the electrodes and repeat the calibration with "Back".

Click on "Done" to start the measurement.</source>
        <extracomment>Text above the calibration check bar.</extracomment>
        <translation>Das Myovera ist jetzt kalibriert.

Der Balken zeigt Ihre aktuelle Muskelaktivierung im Vergleich zur Kalibrierung. In der Kalibrierhaltung sollte er im grünen Bereich bleiben. Bleibt er rot, obwohl Sie entspannt sind, prüfen Sie den Kontakt der Elektroden und wiederholen Sie die Kalibrierung mit „Zurück“.

Klicken Sie auf „Fertig“, um die Messung zu starten.</translation>
    </message>
    <message id="M089">
        <source>The connected Myovera has the following configuration:</source>
        <extracomment>Lead text of the configuration summary; the configuration lines follow.</extracomment>
        <translation>Das verbundene Myovera hat folgende Konfiguration:</translation>
    </message>
    <message id="M090">
        <source>The connected Myovera is prepared for data saving. This configuration cannot be changed with this program; you can only start a new measurement with it. The measured data are stored in the device and can be evaluated later.

The device has the following configuration:</source>
        <extracomment>Lead text when the device is configured for data storage (compact edition); the configuration lines follow.</extracomment>
        <translation>Das verbundene Myovera ist für die Datenspeicherung vorbereitet. Diese Konfiguration kann mit diesem Programm nicht geändert werden; Sie können damit nur eine neue Messung starten. Die Messdaten werden im Gerät gespeichert und können später ausgewertet werden.

Das Gerät hat folgende Konfiguration:</translation>
    </message>
    <message id="M091">
        <source>If you finished a measurement less than 15 minutes ago (e.g. for accumulator changing), you have now the posibility to continue this measurement. The data of both parts are then evaluated as one measurement.

Do you want to continue the previous measurement?</source>
        <extracomment>Question whether the previous measurement is continued; answers Yes and No.</extracomment>
        <translation>Wenn Sie vor weniger als 15 Minuten eine Messung beendet haben (z. B. für einen Akkuwechsel), können Sie diese Messung jetzt fortsetzen. Die Daten beider Teile werden dann als eine Messung ausgewertet.

Möchten Sie die vorherige Messung fortsetzen?</translation>
    </message>
    <message id="M092">
        <source>Connect to the Myovera to start the measurement or show the data</source>
        <extracomment>Answer of the welcome question: connect to the device.</extracomment>
        <translation>Mit dem Myovera verbinden, um die Messung zu starten oder die Daten anzuzeigen</translation>
    </message>
    <message id="M093">
        <source>direct to the options window</source>
        <extracomment>Answer of the welcome question: go to the options.</extracomment>
        <translation>direkt zum Optionsfenster</translation>
    </message>
    <message id="M094">
        <source>The connected Myovera contains the configuration shown below. You can configure the device anew or start a measurement with this configuration.</source>
        <extracomment>Question text above the configuration of the connected device; the configuration lines follow.</extracomment>
        <translation>Das verbundene Myovera enthält die unten gezeigte Konfiguration. Sie können das Gerät neu konfigurieren oder eine Messung mit dieser Konfiguration starten.</translation>
    </message>
    <message id="M095">
        <source>Configurate the Myovera</source>
        <extracomment>Answer: change the configuration of the device.</extracomment>
        <translation>Das Myovera konfigurieren</translation>
    </message>
    <message id="M096">
        <source>Start a measurement with the shown configuration</source>
        <extracomment>Answer: start a measurement with the configuration shown.</extracomment>
        <translation>Eine Messung mit der gezeigten Konfiguration starten</translation>
    </message>
    <message id="M097">
        <source>Do you want to configurate a measurement with data storage?

With data storage the Myovera records the risk value every 10 minutes in its internal memory for the chosen patient. Later you can read out these data, store them in the database and evaluate them. Without data storage the data are only shown live on the PC.</source>
        <extracomment>Question: measurement with or without data storage.</extracomment>
        <translation>Möchten Sie eine Messung mit Datenspeicherung konfigurieren?

Mit Datenspeicherung zeichnet das Myovera alle 10 Minuten den Risikowert für den gewählten Patienten in seinem internen Speicher auf. Später können Sie diese Daten auslesen, in der Datenbank speichern und auswerten. Ohne Datenspeicherung werden die Daten nur live am PC angezeigt.</translation>
    </message>
    <message id="M098">
        <source>without data storage</source>
        <extracomment>Answer and configuration line: without data storage.</extracomment>
        <translation>ohne Datenspeicherung</translation>
    </message>
    <message id="M099">
        <source>with data storage</source>
        <extracomment>Answer and configuration line: with data storage.</extracomment>
        <translation>mit Datenspeicherung</translation>
    </message>
    <message id="M100">
        <source>An Error occured during database reading or writing!</source>
        <extracomment>Alarm after a database error.</extracomment>
        <translation>Beim Lesen oder Schreiben der Datenbank ist ein Fehler aufgetreten!</translation>
    </message>
    <message id="M101">
        <source>Regarding the configuration of the connected Myovera, the saved data is assigned to the following patient:
</source>
        <extracomment>Question text; the name and birthday of the patient found follow directly.</extracomment>
        <translation>Laut Konfiguration des verbundenen Myovera gehören die gespeicherten Daten zu folgendem Patienten:
</translation>
    </message>
    <message id="M102">
        <source>Regarding the configuration of the connected Myovera, the saved data is assigned to a special patient.

This patient couldnt be found.

Please assign the data to a patient manually.</source>
        <extracomment>Question text when the patient of the stored data was not found.</extracomment>
        <translation>Laut Konfiguration des verbundenen Myovera gehören die gespeicherten Daten zu einem bestimmten Patienten.

Dieser Patient wurde nicht gefunden.

Bitte ordnen Sie die Daten manuell einem Patienten zu.</translation>
    </message>
    <message id="M103">
        <source>assign the data to the shown patient</source>
        <extracomment>Answer: assign the stored data to the patient shown.</extracomment>
        <translation>die Daten dem angezeigten Patienten zuordnen</translation>
    </message>
    <message id="M104">
        <source>assign the data to a patient manually</source>
        <extracomment>Answer: choose the patient for the stored data.</extracomment>
        <translation>die Daten manuell einem Patienten zuordnen</translation>
    </message>
    <message id="M105">
        <source>Please choose the patient, for whom you would like to configurate a measurement with data storage</source>
        <extracomment>Prompt above the patient list when configuring data storage.</extracomment>
        <translation>Bitte wählen Sie den Patienten, für den Sie eine Messung mit Datenspeicherung konfigurieren möchten</translation>
    </message>
    <message id="M106">
        <source>Here you can identify yourself as the examiner or you can create a new examiner.</source>
        <extracomment>Prompt above the examiner list.</extracomment>
        <translation>Hier können Sie sich als Untersucher auswählen oder einen neuen Untersucher anlegen.</translation>
    </message>
    <message id="M107">
        <source>The connected Myovera doesnt contain saved measurements respectively the measurements are shorter than 10 minutes!</source>
        <extracomment>Only item of the measurement list when the device holds no measurements.</extracomment>
        <translation>Das verbundene Myovera enthält keine gespeicherten Messungen, oder die Messungen sind kürzer als 10 Minuten!</translation>
    </message>
    <message id="M108">
        <source>Measurement</source>
        <extracomment>Word in the items of the list of read-out measurements.</extracomment>
        <translation>Messung</translation>
    </message>
    <message id="M109">
        <source>Meas. from </source>
        <extracomment>Start of the items of the list of stored measurements; the date follows.</extracomment>
        <translation>Mess. vom </translation>
    </message>
    <message id="M110">
        <source>Select the patient, to who you would like to assign the stored data</source>
        <extracomment>Prompt above the patient list when assigning stored data.</extracomment>
        <translation>Wählen Sie den Patienten, dem Sie die gespeicherten Daten zuordnen möchten</translation>
    </message>
    <message id="M111">
        <source>Now choose the measurements, which you want to store into the database.  If there are measurements without a saved starting time, you can supplement these now: select the measurement and enter the date and time of its start.</source>
        <extracomment>Prompt above the list of read-out measurements.</extracomment>
        <translation>Wählen Sie nun die Messungen, die Sie in der Datenbank speichern möchten. Bei Messungen ohne gespeicherte Startzeit können Sie diese jetzt ergänzen: Wählen Sie die Messung aus und geben Sie Datum und Uhrzeit ihres Beginns ein.</translation>
    </message>
    <message id="M112">
        <source> man. </source>
        <extracomment>Mark of a manually entered starting time in the measurement list.</extracomment>
        <translation> manuell </translation>
    </message>
    <message id="M113">
        <source>The chosen saved data of the Myovera are stored into the database successfully.</source>
        <extracomment>Confirmation after the measurements were stored.</extracomment>
        <translation>Die ausgewählten gespeicherten Daten des Myovera wurden erfolgreich in der Datenbank gespeichert.</translation>
    </message>
    <message id="M114">
        <source>The chosen task requires a connection to the PC connected Myovera

Do you want to...</source>
        <extracomment>Question when a device is already connected; the answers complete the sentence.</extracomment>
        <translation>Die gewählte Aufgabe erfordert eine Verbindung mit dem Myovera am PC.

Möchten Sie...</translation>
    </message>
    <message id="M115">
        <source>use the current connected device</source>
        <extracomment>Answer: use the device already connected.</extracomment>
        <translation>das aktuell verbundene Gerät verwenden</translation>
    </message>
    <message id="M116">
        <source>connect to another device</source>
        <extracomment>Answer: connect to another device.</extracomment>
        <translation>mit einem anderen Gerät verbinden</translation>
    </message>
    <message id="M117">
        <source>Please choose the diagrams, which you want to copy to the report.</source>
        <extracomment>Prompt: choose the live diagrams for the report.</extracomment>
        <translation>Bitte wählen Sie die Diagramme, die Sie in den Bericht kopieren möchten.</translation>
    </message>
    <message id="M118">
        <source>chronological progress of muscular activation</source>
        <extracomment>Check box: the diagram of the muscular activation.</extracomment>
        <translation>zeitlicher Verlauf der Muskelaktivierung</translation>
    </message>
    <message id="M119">
        <source>chronological progress of hardening / RSI-risk</source>
        <extracomment>Check box: the diagram of the risk.</extracomment>
        <translation>zeitlicher Verlauf des Verspannungs- / RSI-Risikos</translation>
    </message>
    <message id="M121">
        <source>You can now analyse the data stored in the database or fill the report with the biofeedback diagrams of the PC-Program.</source>
        <extracomment>Question: which data the report is made from.</extracomment>
        <translation>Sie können jetzt die in der Datenbank gespeicherten Daten auswerten oder den Bericht mit den Biofeedback-Diagrammen des PC-Programms füllen.</translation>
    </message>
    <message id="M122">
        <source>report with the measurement data from the data base</source>
        <extracomment>Answer: report from the stored measurements.</extracomment>
        <translation>Bericht mit den Messdaten aus der Datenbank</translation>
    </message>
    <message id="M123">
        <source>Report with the biofeedback diagrams of the PC-Program</source>
        <extracomment>Answer: report from the live diagrams.</extracomment>
        <translation>Bericht mit den Biofeedback-Diagrammen des PC-Programms</translation>
    </message>
    <message id="M124">
        <source>Choose the patient, whose data you want to analyse.</source>
        <extracomment>Prompt above the patient list for the evaluation.</extracomment>
        <translation>Wählen Sie den Patienten, dessen Daten Sie auswerten möchten.</translation>
    </message>
    <message id="M125">
        <source>Choose the measurements, wich you want to show in the diagram.</source>
        <extracomment>Prompt above the list of stored measurements.</extracomment>
        <translation>Wählen Sie die Messungen, die Sie im Diagramm anzeigen möchten.</translation>
    </message>
    <message id="M126">
        <source>Only at most </source>
        <extracomment>Start of the notice about the measurement limit; the number follows.</extracomment>
        <translation>Es sind höchstens </translation>
    </message>
    <message id="M127">
        <source> measurements are representable in a diagram.</source>
        <extracomment>End of the notice about the measurement limit; follows the number.</extracomment>
        <translation> Messungen in einem Diagramm darstellbar.</translation>
    </message>
    <message id="M128">
        <source>You selected measurements of muuscular hardening and RSI. Both modes cannot be represented in a diagram together.</source>
        <extracomment>Notice when shoulder and forearm measurements are mixed.</extracomment>
        <translation>Sie haben Messungen der Muskelverspannung und RSI-Messungen ausgewählt. Beide Anwendungen können nicht gemeinsam in einem Diagramm dargestellt werden.</translation>
    </message>
    <message id="M129">
        <source>You selected measurements with and without existing discomfort. Both modes cannot be represented in a diagram togehter.</source>
        <extracomment>Notice when measurements of both sensitivities are mixed.</extracomment>
        <translation>Sie haben Messungen mit und ohne bestehende Beschwerden ausgewählt. Beide Einstellungen können nicht gemeinsam in einem Diagramm dargestellt werden.</translation>
    </message>
    <message id="M130">
        <source>Please choose, whether you want to create a new report, read out the stored data from the Myovera or want to show an existing report.</source>
        <extracomment>First question of the analysis task.</extracomment>
        <translation>Bitte wählen Sie, ob Sie einen neuen Bericht erstellen, die gespeicherten Daten aus dem Myovera auslesen oder einen vorhandenen Bericht anzeigen möchten.</translation>
    </message>
    <message id="M131">
        <source>read out stored measurement data from the Myovera</source>
        <extracomment>Answer: read out the stored data of the device.</extracomment>
        <translation>gespeicherte Messdaten aus dem Myovera auslesen</translation>
    </message>
    <message id="M132">
        <source>create a new report</source>
        <extracomment>Answer: create a new report.</extracomment>
        <translation>einen neuen Bericht erstellen</translation>
    </message>
    <message id="M133">
        <source>show an existing report</source>
        <extracomment>Answer: show a stored report.</extracomment>
        <translation>einen vorhandenen Bericht anzeigen</translation>
    </message>
    <message id="M134">
        <source>You can now choose how you want to proceed with the report. Do you want to</source>
        <extracomment>Question after the evaluation chart; the answers complete the sentence.</extracomment>
        <translation>Sie können jetzt wählen, wie Sie mit dem Bericht fortfahren möchten. Möchten Sie</translation>
    </message>
    <message id="M135">
        <source>copy the diangram into report and show the report?</source>
        <extracomment>Answer: copy the chart into the report and open the report.</extracomment>
        <translation>das Diagramm in den Bericht kopieren und den Bericht anzeigen?</translation>
    </message>
    <message id="M136">
        <source>copy the diagram into the report and create a new diagram?</source>
        <extracomment>Answer: copy the chart into the report and make another chart.</extracomment>
        <translation>das Diagramm in den Bericht kopieren und ein neues Diagramm erstellen?</translation>
    </message>
    <message id="M137">
        <source> show the report without copying the diagram?</source>
        <extracomment>Answer: open the report without copying the chart.</extracomment>
        <translation> den Bericht anzeigen, ohne das Diagramm zu kopieren?</translation>
    </message>
    <message id="M138">
        <source>The following diagram contains measurements with the configuration:</source>
        <extracomment>Line in the report above a chart; the configuration follows.</extracomment>
        <translation>Das folgende Diagramm enthält Messungen mit der Konfiguration:</translation>
    </message>
    <message id="M139">
        <source>Select the patient, whose reports you want to show.</source>
        <extracomment>Prompt above the patient list for showing reports.</extracomment>
        <translation>Wählen Sie den Patienten, dessen Berichte Sie anzeigen möchten.</translation>
    </message>
    <message id="M140">
        <source>Now select whether you want to analyse measurements of one patient or compare measurements of different patients.</source>
        <extracomment>Question: evaluate one patient or compare patients.</extracomment>
        <translation>Wählen Sie nun, ob Sie Messungen eines Patienten auswerten oder Messungen verschiedener Patienten vergleichen möchten.</translation>
    </message>
    <message id="M141">
        <source>compare measurements of only one patient</source>
        <extracomment>Answer: measurements of one patient.</extracomment>
        <translation>Messungen nur eines Patienten vergleichen</translation>
    </message>
    <message id="M142">
        <source>compare measurements of different patients</source>
        <extracomment>Answer: measurements of several patients.</extracomment>
        <translation>Messungen verschiedener Patienten vergleichen</translation>
    </message>
    <message id="M143">
        <source>Add measurement</source>
        <extracomment>Button of the comparison panel.</extracomment>
        <translation>Messung hinzufügen</translation>
    </message>
    <message id="M144">
        <source>Remove measurement</source>
        <extracomment>Button of the comparison panel.</extracomment>
        <translation>Messung entfernen</translation>
    </message>
    <message id="M145">
        <source>measurements of the selected patient</source>
        <extracomment>Label of the comparison panel above the measurements of the patient.</extracomment>
        <translation>Messungen des gewählten Patienten</translation>
    </message>
    <message id="M146">
        <source>shown measurements in the diagram</source>
        <extracomment>Label of the comparison panel above the list of added measurements.</extracomment>
        <translation>im Diagramm gezeigte Messungen</translation>
    </message>
    <message id="M147">
        <source>Please choose, which measurements you want to show in the diagram.
Select the desired patient and measurements and add these to the shown measurements. You can remove a added measurement with the button &gt;&gt;Remove measurement&lt;&lt;.</source>
        <extracomment>Prompt of the comparison panel.</extracomment>
        <translation>Bitte wählen Sie, welche Messungen Sie im Diagramm anzeigen möchten.
Wählen Sie den gewünschten Patienten und die Messungen aus und fügen Sie diese den gezeigten Messungen hinzu. Eine hinzugefügte Messung entfernen Sie mit der Schaltfläche &gt;&gt;Messung entfernen&lt;&lt;.</translation>
    </message>
    <message id="M148">
        <source>Maximum of the occured risk</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>Maximum des aufgetretenen Risikos</translation>
    </message>
    <message id="M149">
        <source>Risk at the end of the measurement</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>Risiko am Ende der Messung</translation>
    </message>
    <message id="M150">
        <source>mean risk (weighted) within the measurement time</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>mittleres Risiko (gewichtet) während der Messzeit</translation>
    </message>
    <message id="M151">
        <source>predicted risk of 8-hour activity</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>voraussichtliches Risiko bei 8-stündiger Tätigkeit</translation>
    </message>
    <message id="M152">
        <source>Measurement time is too short (&lt; 3 h).</source>
        <extracomment>Risk summary of a measurement shorter than 3 hours.</extracomment>
        <translation>Die Messzeit ist zu kurz (&lt; 3 h).</translation>
    </message>
    <message id="M153">
        <source>save Rich-Text-File</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>Rich-Text-Datei speichern</translation>
    </message>
    <message id="M154">
        <source>save HTML-File</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>HTML-Datei speichern</translation>
    </message>
    <message id="M155">
        <source>Print preview</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>Druckvorschau</translation>
    </message>
    <message id="M156">
        <source>Print</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message id="M157">
        <source>save report as RTF-File...</source>
        <extracomment>Title of the dialogue that saves the report as RTF.</extracomment>
        <translation>Bericht als RTF-Datei speichern...</translation>
    </message>
    <message id="M158">
        <source>save report as HTML-File...</source>
        <extracomment>Title of the dialogue that saves the report as HTML.</extracomment>
        <translation>Bericht als HTML-Datei speichern...</translation>
    </message>
    <message id="M159">
        <source>Velmo - relaxed muscles, healthy work</source>
        <extracomment>First line of reports and of the export file: brand and tagline.</extracomment>
        <translation>Velmo - entspannte Muskeln, gesunde Arbeit</translation>
    </message>
    <message id="M160">
        <source>Shown are the results of a measurement with the Myovera</source>
        <extracomment>Line in the header of a report.</extracomment>
        <translation>Dargestellt sind die Ergebnisse einer Messung mit dem Myovera</translation>
    </message>
    <message id="M161">
        <source>Report created: </source>
        <extracomment>Line in the header of a report; date and time follow.</extracomment>
        <translation>Bericht erstellt: </translation>
    </message>
    <message id="M162">
        <source>Examiner</source>
        <extracomment>Line in the header of a report; the examiner's name follows.</extracomment>
        <translation>Untersucher</translation>
    </message>
    <message id="M163">
        <source>Now you can connect your Myovera to your PC via BlueTooth.

Switch the Myovera on and keep it near the PC. It must already be paired with the PC in the Bluetooth settings of the computer.
Choose the automatic search, or choose the Com-Port of the Myovera for a manual search, and click on "Next".</source>
        <extracomment>Instruction above the choice of the connection method.</extracomment>
        <translation>Jetzt können Sie Ihr Myovera über Bluetooth mit Ihrem PC verbinden.

Schalten Sie das Myovera ein und halten Sie es in der Nähe des PCs. Es muss bereits in den Bluetooth-Einstellungen des Computers mit dem PC gekoppelt sein.
Wählen Sie die automatische Suche oder für eine manuelle Suche den COM-Port des Myovera, und klicken Sie auf „Weiter“.</translation>
    </message>
    <message id="M164">
        <source>automatic search</source>
        <extracomment>Radio button: search all ports.</extracomment>
        <translation>automatische Suche</translation>
    </message>
    <message id="M165">
        <source>manual search on Com-Port:</source>
        <extracomment>Radio button: use the port chosen in the list.</extracomment>
        <translation>manuelle Suche am COM-Port:</translation>
    </message>
    <message id="M167">
        <source>potential serious hardware exception:
At least one virtual Com-Port has been removed from the system during operation.

If a Bluetooth adapter was removed or switched off, connect it again and then connect the Myovera anew.</source>
        <extracomment>Notice when a serial port disappeared from the system.</extracomment>
        <translation>möglicher schwerer Hardwarefehler:
Mindestens ein virtueller COM-Port wurde während des Betriebs aus dem System entfernt.

Wenn ein Bluetooth-Adapter entfernt oder ausgeschaltet wurde, schließen Sie ihn wieder an und verbinden Sie danach das Myovera erneut.</translation>
    </message>
    <message id="M168">
        <source>No connection possible:
You did not choose a valid Com-Port!

Please choose the Com-Port of your Myovera in the list.</source>
        <extracomment>Connection failure: no port chosen.</extracomment>
        <translation>Keine Verbindung möglich:
Sie haben keinen gültigen COM-Port gewählt!

Bitte wählen Sie den COM-Port Ihres Myovera in der Liste.</translation>
    </message>
    <message id="M169">
        <source>No connection possible:
The system can not create the connection object for the Com-Port.

Please close other programs that use Com-Ports, or restart the PC, and try again.</source>
        <extracomment>Connection failure: the port object could not be created.</extracomment>
        <translation>Keine Verbindung möglich:
Das System kann das Verbindungsobjekt für den COM-Port nicht erzeugen.

Bitte schließen Sie andere Programme, die COM-Ports verwenden, oder starten Sie den PC neu, und versuchen Sie es erneut.</translation>
    </message>
    <message id="M170">
        <source>No connection possible:
At the moment the Com-Port you have chosen is not existing in your system!

Please check that Bluetooth is switched on at your PC and that the Myovera is paired with it, and choose the Com-Port again.</source>
        <extracomment>Connection failure: the chosen port does not exist.</extracomment>
        <translation>Keine Verbindung möglich:
Der gewählte COM-Port ist zurzeit in Ihrem System nicht vorhanden!

Bitte prüfen Sie, ob Bluetooth an Ihrem PC eingeschaltet und das Myovera mit dem PC gekoppelt ist, und wählen Sie den COM-Port erneut.</translation>
    </message>
    <message id="M171">
        <source>No connection possible:
The Com-Port you have chosen cannot be activated!

The Com-Port may be used by another program. Please close that program or choose another Com-Port.</source>
        <extracomment>Connection failure: the port cannot be opened.</extracomment>
        <translation>Keine Verbindung möglich:
Der gewählte COM-Port kann nicht geöffnet werden!

Möglicherweise wird der COM-Port von einem anderen Programm verwendet. Bitte schließen Sie dieses Programm oder wählen Sie einen anderen COM-Port.</translation>
    </message>
    <message id="M172">
        <source>No connection possible at the moment:
The chosen Com-Port is activated successfully, but no connected Myovera was found!

Please check that the Myovera is switched on, that its battery is charged and that it is near the PC, and try again.</source>
        <extracomment>Connection failure: the port opened but no device answered.</extracomment>
        <translation>Zurzeit keine Verbindung möglich:
Der gewählte COM-Port wurde erfolgreich geöffnet, aber es wurde kein verbundenes Myovera gefunden!

Bitte prüfen Sie, ob das Myovera eingeschaltet ist, ob seine Batterie geladen ist und ob es sich in der Nähe des PCs befindet, und versuchen Sie es erneut.</translation>
    </message>
    <message id="M173">
        <source>No connection possible:
An unexpected exception occurred.

Please try again. If the problem persists, switch the Myovera off and on again and restart the PC.</source>
        <extracomment>Connection failure: unexpected error.</extracomment>
        <translation>Keine Verbindung möglich:
Ein unerwarteter Fehler ist aufgetreten.

Bitte versuchen Sie es erneut. Wenn das Problem bestehen bleibt, schalten Sie das Myovera aus und wieder ein und starten Sie den PC neu.</translation>
    </message>
    <message id="M174">
        <source>The designated connection could not be activated at any available Com-Port in the system.

Please check that the Myovera is switched on, that its battery is charged, that it is near the PC and that it is paired with the PC, and try again.</source>
        <extracomment>Failure of the automatic search.</extracomment>
        <translation>Die Verbindung konnte an keinem verfügbaren COM-Port des Systems hergestellt werden.

Bitte prüfen Sie, ob das Myovera eingeschaltet ist, ob seine Batterie geladen ist, ob es sich in der Nähe des PCs befindet und ob es mit dem PC gekoppelt ist, und versuchen Sie es erneut.</translation>
    </message>
    <message id="M175">
        <source>no valid Com-Port chosen!</source>
        <extracomment>Notice when the chosen entry is not a COM port.</extracomment>
        <translation>kein gültiger COM-Port gewählt!</translation>
    </message>
    <message id="M176">
        <source>progress of hardening-risk </source>
        <extracomment>Tab caption of the risk chart (shoulder).</extracomment>
        <translation>Verlauf des Verspannungsrisikos </translation>
    </message>
    <message id="M177">
        <source>progress of RSI-risk </source>
        <extracomment>Tab caption of the risk chart (forearm).</extracomment>
        <translation>Verlauf des RSI-Risikos </translation>
    </message>
    <message id="M178">
        <source>progress of muscular activation</source>
        <extracomment>Tab caption and title of the activation chart.</extracomment>
        <translation>Verlauf der Muskelaktivierung</translation>
    </message>
    <message id="M179">
        <source>chronological progress of hardening-risk </source>
        <extracomment>Title of the risk chart (shoulder).</extracomment>
        <translation>zeitlicher Verlauf des Verspannungsrisikos </translation>
    </message>
    <message id="M180">
        <source>chronological progress of RSI-risk </source>
        <extracomment>Title of the risk chart (forearm).</extracomment>
        <translation>zeitlicher Verlauf des RSI-Risikos </translation>
    </message>
    <message id="M181">
        <source>plot muscular activity sent by the Myovera  into the diagram</source>
        <extracomment>Check box under the activation chart.</extracomment>
        <translation>vom Myovera gesendete Muskelaktivität im Diagramm darstellen</translation>
    </message>
    <message id="M182">
        <source>- low -                              - high -</source>
        <extracomment>Title of the vertical axis of the activation chart (bottom to top).</extracomment>
        <translation>- niedrig -                          - hoch -</translation>
    </message>
    <message id="M183">
        <source>Manual</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>Handbuch</translation>
    </message>
    <message id="M184">
        <source>Language</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>Sprachauswahl</translation>
    </message>
    <message id="M185">
        <source>Myovera Info</source>
        <extracomment>Button of the options window: device information.</extracomment>
        <translation>Myovera-Info</translation>
    </message>
    <message id="M186">
        <source>Serial-Number:</source>
        <extracomment>Line of the device information.</extracomment>
        <translation>Seriennummer:</translation>
    </message>
    <message id="M187">
        <source>Firmware-Version</source>
        <extracomment>Line of the device information.</extracomment>
        <translation>Firmwareversion</translation>
    </message>
    <message id="M195">
        <source>Click here for downloading actual PC program</source>
        <extracomment>Text of the update link in the options window.</extracomment>
        <translation>Hier klicken, um das aktuelle PC-Programm herunterzuladen</translation>
    </message>
    <message id="M196">
        <source>www.velmo.example</source>
        <extracomment>Web address in the options window.</extracomment>
        <translation>www.velmo.example</translation>
    </message>
    <message id="M207">
        <source>Set database path</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>Datenbankpfad festlegen</translation>
    </message>
    <message id="M208">
        <source>copy database</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>Datenbank kopieren</translation>
    </message>
    <message id="M209">
        <source>In the following dialogue, you can specify in which directory the Myovera database is, with which you would like to work.</source>
        <extracomment>Notice before the database file dialogue.</extracomment>
        <translation>Im folgenden Dialog können Sie das Verzeichnis der Myovera-Datenbank angeben, mit der Sie arbeiten möchten.</translation>
    </message>
    <message id="M210">
        <source>With the change of the database path, an error occurred during closing the current database.</source>
        <extracomment>Alarm when the current database cannot be closed.</extracomment>
        <translation>Beim Wechsel des Datenbankpfads ist beim Schließen der aktuellen Datenbank ein Fehler aufgetreten.</translation>
    </message>
    <message id="M211">
        <source>The directory and with it the current used database was changed successfully.

For a correct takeover of the data of the selected database, the PC-Program has to be restarted.
 The program now closes automatically - please start it again.</source>
        <extracomment>Notice after the database was changed; the program then closes.</extracomment>
        <translation>Das Verzeichnis und damit die verwendete Datenbank wurden erfolgreich geändert.

Damit die Daten der gewählten Datenbank korrekt übernommen werden, muss das PC-Programm neu gestartet werden.
Das Programm wird jetzt automatisch beendet – bitte starten Sie es erneut.</translation>
    </message>
    <message id="M212">
        <source>You cancelled the selection of the directory of the database. No actions were carried out.</source>
        <extracomment>Notice when the database dialogue was cancelled.</extracomment>
        <translation>Sie haben die Auswahl des Datenbankverzeichnisses abgebrochen. Es wurden keine Änderungen vorgenommen.</translation>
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
        <translation>Eine Kopie der Myovera-Datenbank enthält alle Daten der Patienten und Untersuchungen, die Messdaten und die Berichte bis zum heutigen Datum.

Sie können diese Kopie im Notfall verwenden, wenn die Originaldatenbank zerstört wurde (z. B. durch einen Festplattendefekt) oder verloren gegangen ist (z. B. weil der Computer gestohlen wurde).

Die Wiederherstellung der Myovera-Datenbank aus der Sicherungskopie ist im Handbuch (September 2010) beschrieben.

Sie sollten regelmäßig Kopien der Datenbank anlegen!
Bewahren Sie die Kopie der Myovera-Datenbank außerhalb dieses Computers an einem sicheren Ort auf (die Datenbank enthält ungeschützte Daten Ihrer Patienten).


Möchten Sie jetzt eine Kopie der Datenbank anlegen?</translation>
    </message>
    <message id="M214">
        <source>Database copied successful.

The Myovera program will be closed now.</source>
        <extracomment>Notice after the database was copied; the program then closes.</extracomment>
        <translation>Die Datenbank wurde erfolgreich kopiert.

Das Myovera-Programm wird jetzt beendet.</translation>
    </message>
    <message id="M215">
        <source>Database NOT copied! 
 - abort by user
 - no right to write to the destination directory
 -  lost connection to source or destination

The Myovera program will be closed now.</source>
        <extracomment>Error when the database was not copied; the program then closes.</extracomment>
        <translation>Die Datenbank wurde NICHT kopiert!
 - Abbruch durch den Benutzer
 - keine Schreibrechte im Zielverzeichnis
 - Verbindung zur Quelle oder zum Ziel verloren

Das Myovera-Programm wird jetzt beendet.</translation>
    </message>
    <message id="M216">
        <source>create a BlueTooth-Connection...</source>
        <extracomment>Title of the connection window.</extracomment>
        <translation>Bluetooth-Verbindung herstellen...</translation>
    </message>
    <message id="M217">
        <source>...searching at </source>
        <extracomment>Status of the connection window; the port name follows.</extracomment>
        <translation>...Suche an </translation>
    </message>
    <message id="M218">
        <source>The PC-Program configurates your Myovera

Please wait...</source>
        <extracomment>Wait message while the device is configured.</extracomment>
        <translation>Das PC-Programm konfiguriert Ihr Myovera.

Bitte warten...</translation>
    </message>
    <message id="M219">
        <source>The Myovera didnt react to  transmission of the configuration.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no answer to the configuration.</extracomment>
        <translation>Das Myovera hat auf die Übertragung der Konfiguration nicht reagiert.

Bitte prüfen Sie, ob das Myovera eingeschaltet ist und sich in Bluetooth-Reichweite befindet, und verbinden Sie es erneut.</translation>
    </message>
    <message id="M220">
        <source>The Myovera didnt accept your requested configuration. You have chosen an option, which is not included in your device.</source>
        <extracomment>Failure: the device refused the configuration.</extracomment>
        <translation>Das Myovera hat die gewünschte Konfiguration nicht angenommen. Sie haben eine Option gewählt, über die Ihr Gerät nicht verfügt.</translation>
    </message>
    <message id="M221">
        <source>The PC-Program starts the calibration of your Myovera

Please wait...</source>
        <extracomment>Wait message while the calibration is started.</extracomment>
        <translation>Das PC-Programm startet die Kalibrierung Ihres Myovera.

Bitte warten...</translation>
    </message>
    <message id="M222">
        <source>The Myovera didnt react to the start of the calibration.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no answer to the start of the calibration.</extracomment>
        <translation>Das Myovera hat auf den Start der Kalibrierung nicht reagiert.

Bitte prüfen Sie, ob das Myovera eingeschaltet ist und sich in Bluetooth-Reichweite befindet, und verbinden Sie es erneut.</translation>
    </message>
    <message id="M223">
        <source>The Myovera started the calibration.

Keep the calibration posture and do not move until the Myovera signals the end of the calibration with a tone.

Please wait...</source>
        <extracomment>Wait message during the calibration.</extracomment>
        <translation>Das Myovera hat die Kalibrierung gestartet.

Behalten Sie die Kalibrierhaltung bei und bewegen Sie sich nicht, bis das Myovera das Ende der Kalibrierung mit einem Signalton anzeigt.

Bitte warten...</translation>
    </message>
    <message id="M224">
        <source>The PC havent received a calibration end signal from the Myovera!

Please check that the Myovera is switched on and within Bluetooth range, connect it again and repeat the calibration.</source>
        <extracomment>Failure: the calibration did not end.</extracomment>
        <translation>Der PC hat vom Myovera kein Signal für das Ende der Kalibrierung erhalten!

Bitte prüfen Sie, ob das Myovera eingeschaltet ist und sich in Bluetooth-Reichweite befindet, verbinden Sie es erneut und wiederholen Sie die Kalibrierung.</translation>
    </message>
    <message id="M225">
        <source>The Myovera didnt detect a valid measurement signal during calibration.

Please check the contact of the electrodes: clean the skin, press the electrode pad firmly onto the skin and repeat the calibration.</source>
        <extracomment>Failure: no valid signal during the calibration.</extracomment>
        <translation>Das Myovera hat während der Kalibrierung kein gültiges Messsignal erkannt.

Bitte prüfen Sie den Kontakt der Elektroden: Reinigen Sie die Haut, drücken Sie das Elektrodenpad fest auf die Haut und wiederholen Sie die Kalibrierung.</translation>
    </message>
    <message id="M226">
        <source>The PC-Program requests the device information of your Myovera.

Please wait...</source>
        <extracomment>Wait message while the device information is requested.</extracomment>
        <translation>Das PC-Programm fragt die Geräteinformationen Ihres Myovera ab.

Bitte warten...</translation>
    </message>
    <message id="M227">
        <source>The Myovera didnt react to the communication to transmit the device information.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no device information received.</extracomment>
        <translation>Das Myovera hat auf die Anforderung der Geräteinformationen nicht reagiert.

Bitte prüfen Sie, ob das Myovera eingeschaltet ist und sich in Bluetooth-Reichweite befindet, und verbinden Sie es erneut.</translation>
    </message>
    <message id="M228">
        <source>The PC-Program activates the continuation of the previous measurement-

Please wait...</source>
        <extracomment>Wait message while the previous measurement is continued.</extracomment>
        <translation>Das PC-Programm aktiviert die Fortsetzung der vorherigen Messung.

Bitte warten...</translation>
    </message>
    <message id="M229">
        <source>The PC-Program havent recived the confirmation of the continuation of the previous measurement from the Myovera!

Please check that the Myovera is switched on and within Bluetooth range, connect it again and try once more, or start a new measurement.</source>
        <extracomment>Failure: the continuation was not confirmed.</extracomment>
        <translation>Das PC-Programm hat vom Myovera keine Bestätigung für die Fortsetzung der vorherigen Messung erhalten!

Bitte prüfen Sie, ob das Myovera eingeschaltet ist und sich in Bluetooth-Reichweite befindet, verbinden Sie es erneut und versuchen Sie es noch einmal, oder starten Sie eine neue Messung.</translation>
    </message>
    <message id="M237">
        <source>The PC-Program reads the stored data in the Myovera.

This can take up to a minute. Please wait...</source>
        <extracomment>Wait message while the stored data are read out.</extracomment>
        <translation>Das PC-Programm liest die gespeicherten Daten aus dem Myovera aus.

Dies kann bis zu einer Minute dauern. Bitte warten...</translation>
    </message>
    <message id="M238">
        <source>The PC could not receive the stored data of the Myovera correctly!

Please check, if the device is in BlueTooth range or if its switched off.</source>
        <extracomment>Alarm when the stored data could not be read out.</extracomment>
        <translation>Der PC konnte die gespeicherten Daten des Myovera nicht korrekt empfangen!

Bitte prüfen Sie, ob sich das Gerät in Bluetooth-Reichweite befindet oder ob es ausgeschaltet ist.</translation>
    </message>
    <message id="M239">
        <source>An error in the internal memory of the Myovera occurred. The device was stopped.</source>
        <extracomment>Alarm sent by the device: memory error.</extracomment>
        <translation>Im internen Speicher des Myovera ist ein Fehler aufgetreten. Das Gerät wurde angehalten.</translation>
    </message>
    <message id="M240">
        <source>internal memory full - data storage deactivated</source>
        <extracomment>Alarm sent by the device: memory full.</extracomment>
        <translation>interner Speicher voll - Datenspeicherung deaktiviert</translation>
    </message>
    <message id="M241">
        <source>EMG signal overmodulation / loose electrodes</source>
        <extracomment>Alarm during the measurement: signal overload or loose electrodes.</extracomment>
        <translation>EMG-Signal übersteuert / lose Elektroden</translation>
    </message>
    <message id="M242">
        <source>Close</source>
        <extracomment>Close button of the message window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message id="M243">
        <source>Myovera</source>
        <extracomment>Title of the biofeedback window.</extracomment>
        <translation>Myovera</translation>
    </message>
    <message id="M244">
        <source>Show Control-Window</source>
        <extracomment>Button of the biofeedback window: show the main window.</extracomment>
        <translation>Steuerfenster anzeigen</translation>
    </message>
    <message id="M245">
        <source>Hide Control-Window</source>
        <extracomment>Button of the biofeedback window: hide the main window.</extracomment>
        <translation>Steuerfenster ausblenden</translation>
    </message>
    <message id="M246">
        <source>accu</source>
        <extracomment>Battery type: rechargeable battery.</extracomment>
        <translation>Akku</translation>
    </message>
    <message id="M247">
        <source>batt</source>
        <extracomment>Battery type: alkaline battery.</extracomment>
        <translation>Batt.</translation>
    </message>
    <message id="M248">
        <source>Li-batt</source>
        <extracomment>Battery type: lithium battery.</extracomment>
        <translation>Li-Batt.</translation>
    </message>
    <message id="M249">
        <source>Data</source>
        <extracomment>Caption of the data reception indicator.</extracomment>
        <translation>Daten</translation>
    </message>
    <message id="M250">
        <source>Close program</source>
        <extracomment>Button of the biofeedback window.</extracomment>
        <translation>Programm beenden</translation>
    </message>
    <message id="M251">
        <source>Energy-saving</source>
        <extracomment>Check box of the biofeedback window.</extracomment>
        <translation>Energiesparen</translation>
    </message>
    <message id="M252">
        <source>The energy saving function extends the battery lifespan about the triple. The PC then connects to the Myovera only once every 10 minutes, so the biofeedback window is updated less often and shows no trend arrow. Switch the function off if you want to follow your muscle tension continuously.</source>
        <extracomment>Tooltip of the energy-saving check box.</extracomment>
        <translation>Die Energiesparfunktion verlängert die Batterielaufzeit etwa auf das Dreifache. Der PC verbindet sich dann nur alle 10 Minuten mit dem Myovera; das Biofeedback-Fenster wird seltener aktualisiert und zeigt keinen Trendpfeil. Schalten Sie die Funktion aus, wenn Sie Ihre Muskelanspannung laufend verfolgen möchten.</translation>
    </message>
    <message id="M253">
        <source>actual risk (Smiley)
Changing in comparison to the current risk (trend arrow)</source>
        <extracomment>Tooltip of the biofeedback window.</extracomment>
        <translation>Smiley: Ihr aktuelles Risiko
Trendpfeil: zeigt, ob Ihr Risiko steigt (Pfeil nach oben) oder sinkt (Pfeil nach unten)</translation>
    </message>
    <message id="M254">
        <source>The connected Myovera is already in the measurement mode.

Do you want to start a new measurement, or do you want to show the data of the running measurement?</source>
        <extracomment>Question when the device is already measuring; answers "Start measurement" and "Show data".</extracomment>
        <translation>Das verbundene Myovera befindet sich bereits im Messmodus.

Möchten Sie eine neue Messung starten oder die Daten der laufenden Messung anzeigen?</translation>
    </message>
    <message id="M255">
        <source>Start measurement</source>
        <extracomment>Answer: start a new measurement.</extracomment>
        <translation>Messung starten</translation>
    </message>
    <message id="M256">
        <source>Show data</source>
        <extracomment>Answer: show the data of the running measurement.</extracomment>
        <translation>Daten anzeigen</translation>
    </message>
    <message id="M257">
        <source>Yes</source>
        <extracomment>Answer button.</extracomment>
        <translation>Ja</translation>
    </message>
    <message id="M258">
        <source>No</source>
        <extracomment>Answer button.</extracomment>
        <translation>Nein</translation>
    </message>
    <message id="M259">
        <source>The connected Myovera is not in the measurement mode.

Do you want to start a measurement with the connected device?</source>
        <extracomment>Question when the device is not measuring; answers Yes and No.</extracomment>
        <translation>Das verbundene Myovera befindet sich nicht im Messmodus.

Möchten Sie mit dem verbundenen Gerät eine Messung starten?</translation>
    </message>
    <message id="M260">
        <source>The connected Myovera was configurated for a measurement with data-storage and can therefore contain stored measurements. Measurements that were not read out yet can be lost with a new configuration.

Do you want to read out the stored data first?</source>
        <extracomment>Question before reconfiguring a device with stored data; answers No and Yes.</extracomment>
        <translation>Das verbundene Myovera wurde für eine Messung mit Datenspeicherung konfiguriert und kann daher gespeicherte Messungen enthalten. Noch nicht ausgelesene Messungen können bei einer neuen Konfiguration verloren gehen.

Möchten Sie zuerst die gespeicherten Daten auslesen?</translation>
    </message>
    <message id="M261">
        <source>The connected Myovera was configured as you requested.

You can end the configuration now (e.g. to hand the device over to the patient) or start the measurement at once: the program then guides you through the placement of the electrodes and the calibration.</source>
        <extracomment>Question after the configuration; answers "End configuration" and "Start Measurement".</extracomment>
        <translation>Das verbundene Myovera wurde wie gewünscht konfiguriert.

Sie können die Konfiguration jetzt beenden (z. B. um das Gerät dem Patienten zu übergeben) oder die Messung sofort starten: Das Programm führt Sie dann durch das Anlegen der Elektroden und die Kalibrierung.</translation>
    </message>
    <message id="M262">
        <source>End configuration</source>
        <extracomment>Answer: end the configuration.</extracomment>
        <translation>Konfiguration beenden</translation>
    </message>
    <message id="M263">
        <source>Start Measurement</source>
        <extracomment>Answer: start the measurement now.</extracomment>
        <translation>Messung jetzt starten</translation>
    </message>
    <message id="M264">
        <source>This action deletes the selected datatset. are you sure?</source>
        <extracomment>Question before a patient, examiner, measurement or report is deleted; answers No and Yes.</extracomment>
        <translation>Diese Aktion löscht den ausgewählten Datensatz. Sind Sie sicher?</translation>
    </message>
    <message id="M265">
        <source>The selected measurement has no manually assigned starting time. You can nevertheless store this measurement into the database, however, the system cannot check whether this already exists in the database. Do you want to take over this measurement into the database?</source>
        <extracomment>Question when a measurement without starting time is to be stored; answers No and Yes.</extracomment>
        <translation>Die ausgewählte Messung hat keine manuell zugewiesene Startzeit. Sie können diese Messung trotzdem in der Datenbank speichern; das System kann dann jedoch nicht prüfen, ob sie dort bereits vorhanden ist. Möchten Sie diese Messung in die Datenbank übernehmen?</translation>
    </message>
    <message id="M266">
        <source>The measurement selected to storing has the same starting-time as a measurement already existing in the database. This indicates that these are identical measurements. Do you want to take over the selected measurement additionally into the database?</source>
        <extracomment>Question when a measurement with the same start is already stored; answers No and Yes.</extracomment>
        <translation>Die zum Speichern ausgewählte Messung hat dieselbe Startzeit wie eine bereits in der Datenbank vorhandene Messung. Das deutet darauf hin, dass es sich um identische Messungen handelt. Möchten Sie die ausgewählte Messung trotzdem zusätzlich in die Datenbank übernehmen?</translation>
    </message>
    <message id="M267">
        <source>The connected Myovera is in the measuring mode. In order to be able to read out the stored data, the measurement must be stopped.

Do you want to stop the measurement and continue with the stored data reading?</source>
        <extracomment>Question before the stored data of a measuring device are read out; answers No and Yes.</extracomment>
        <translation>Das verbundene Myovera befindet sich im Messmodus. Um die gespeicherten Daten auslesen zu können, muss die Messung beendet werden.

Möchten Sie die Messung beenden und mit dem Auslesen der gespeicherten Daten fortfahren?</translation>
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
        <translation>Ihr Verspannungsrisiko ist in den letzten Minuten stetig gestiegen.

Bitte entspannen Sie Schultern und Nacken:
- Sitzen Sie aufrecht mit angelehntem Rücken und lassen Sie die Schultern sinken.
- Legen Sie die Unterarme auf dem Tisch oder den Armlehnen ab; passen Sie die Höhe von Stuhl und Tisch an.
- Stellen Sie den Bildschirm in Augenhöhe direkt vor sich auf, Tastatur und Maus nah am Körper.
- Machen Sie eine kurze Pause: Stehen Sie auf, gehen Sie ein paar Schritte und bewegen Sie die Arme.
- Kreisen Sie die Schultern mehrmals langsam nach hinten, ziehen Sie sie zu den Ohren hoch und lassen Sie sie wieder sinken.
- Neigen Sie den Kopf sanft zu jeder Seite und halten Sie die Dehnung jeweils etwa 15 Sekunden.
- Atmen Sie tief und ruhig.</translation>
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
        <translation>Ihr RSI-Risiko ist in den letzten Minuten stetig gestiegen.

Bitte entlasten Sie Ihren Unterarm:
- Halten Sie die Maus locker und lassen Sie sie los, wann immer Sie sie nicht brauchen.
- Halten Sie das Handgelenk gerade und legen Sie den Unterarm auf dem Tisch oder einer Armlehne ab.
- Verwenden Sie Tastenkombinationen statt vieler Mausklicks und wechseln Sie oft die Tätigkeit.
- Machen Sie eine kurze Pause: Lassen Sie die Arme locker hängen und schütteln Sie die Hände aus.
- Dehnen Sie den Unterarm: Strecken Sie den Arm nach vorn, die Handfläche nach unten, und beugen Sie die Hand mit der anderen Hand sanft nach unten; halten Sie die Dehnung etwa 15 Sekunden.
- Öffnen und schließen Sie die Hände mehrmals und spreizen Sie die Finger weit.</translation>
    </message>
    <message id="M270">
        <source>Close</source>
        <extracomment>Close button of the warning window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message id="M271">
        <source>Hints to improve the strain-situation</source>
        <extracomment>Title of the warning window.</extracomment>
        <translation>Hinweise zur Verbesserung der Belastungssituation</translation>
    </message>
    <message id="M272">
        <source>no warning the next 30min</source>
        <extracomment>Button of the warning window: suppress warnings for 30 minutes.</extracomment>
        <translation>die nächsten 30 min keine Warnung</translation>
    </message>
    <message id="M273">
        <source>Myovera</source>
        <extracomment>Title of the examiner window.</extracomment>
        <translation>Myovera</translation>
    </message>
    <message id="M274">
        <source>Discard</source>
        <extracomment>Button of the edit windows: discard the input.</extracomment>
        <translation>Verwerfen</translation>
    </message>
    <message id="M275">
        <source>Accept</source>
        <extracomment>Button of the edit windows: accept the input.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message id="M276">
        <source>Now input the name of the new examiner.</source>
        <extracomment>Prompt of the examiner window.</extracomment>
        <translation>Geben Sie jetzt den Namen des neuen Untersuchers ein.</translation>
    </message>
    <message id="M277">
        <source>Myovera  -  Patients</source>
        <extracomment>Title of the patient window.</extracomment>
        <translation>Myovera  -  Patienten</translation>
    </message>
    <message id="M278">
        <source> Mandatory fields: These fields must be filled </source>
        <extracomment>Frame caption of the patient window: mandatory fields.</extracomment>
        <translation> Pflichtfelder: Diese Felder müssen ausgefüllt werden </translation>
    </message>
    <message id="M279">
        <source> These fields can be filled </source>
        <extracomment>Frame caption of the patient window: optional fields.</extracomment>
        <translation> Diese Felder können ausgefüllt werden </translation>
    </message>
    <message id="M280">
        <source>Adress Company</source>
        <extracomment>Label of the patient's company address.</extracomment>
        <translation>Anschrift Firma</translation>
    </message>
    <message id="M281">
        <source>Adress Personal</source>
        <extracomment>Label of the patient's private address.</extracomment>
        <translation>Anschrift privat</translation>
    </message>
    <message id="M282">
        <source>Phone Company</source>
        <extracomment>Label of the patient's company phone.</extracomment>
        <translation>Telefon Firma</translation>
    </message>
    <message id="M283">
        <source>Phone Personal</source>
        <extracomment>Label of the patient's private phone.</extracomment>
        <translation>Telefon privat</translation>
    </message>
    <message id="M284">
        <source>male</source>
        <extracomment>Gender choice.</extracomment>
        <translation>männlich</translation>
    </message>
    <message id="M285">
        <source>female</source>
        <extracomment>Gender choice.</extracomment>
        <translation>weiblich</translation>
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
        <translation>In den Einstellungen ist kein oder ein fehlerhafter Pfad zur Myovera-Datenbank gespeichert. Bitte wählen Sie im folgenden Dialog das richtige Verzeichnis der Datenbank.
Ohne eine korrekte Datenbankverbindung kann das Myovera-PC-Programm nicht ausgeführt werden!</translation>
    </message>
    <message id="M288">
        <source>The Myovera-database could not be opened correctly. Guarantee that you have reading and writing-rights to the database directory and the database is not opened by another user or program.
The Myovera-database can be opened only by one user!
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when the database cannot be opened; the program then ends.</extracomment>
        <translation>Die Myovera-Datenbank konnte nicht korrekt geöffnet werden. Stellen Sie sicher, dass Sie Lese- und Schreibrechte für das Datenbankverzeichnis haben und dass die Datenbank nicht von einem anderen Benutzer oder Programm geöffnet ist.
Die Myovera-Datenbank kann nur von einem Benutzer geöffnet werden!
Ohne eine korrekte Datenbankverbindung kann das Myovera-PC-Programm nicht ausgeführt werden und wird beendet!</translation>
    </message>
    <message id="M289">
        <source>You didnt declare any correct Myovera-database directory.
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when no database was chosen; the program then ends.</extracomment>
        <translation>Sie haben kein gültiges Verzeichnis der Myovera-Datenbank angegeben.
Ohne eine korrekte Datenbankverbindung kann das Myovera-PC-Programm nicht ausgeführt werden und wird beendet!</translation>
    </message>
    <message id="M290">
        <source>The stated database doesnt have the demanded version 1.0
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when the database has the wrong version; the program then ends.</extracomment>
        <translation>Die angegebene Datenbank hat nicht die erforderliche Version 1.0.
Ohne eine korrekte Datenbankverbindung kann das Myovera-PC-Programm nicht ausgeführt werden und wird beendet!</translation>
    </message>
    <message id="M291">
        <source>You may not use the serial port %1. Ask your administrator to add your user account to the group "dialout", then log in again.</source>
        <extracomment>Advice when a serial port cannot be opened for lack of rights; %1 is the port name.</extracomment>
        <translation>Sie dürfen die serielle Schnittstelle %1 nicht verwenden. Bitten Sie Ihren Administrator, Ihr Benutzerkonto der Gruppe „dialout“ hinzuzufügen, und melden Sie sich danach ab und wieder an.</translation>
    </message>
    <message id="M292">
        <source>The date of birth "%1" is not a valid date. Please type it as %2 or choose it in the calendar.</source>
        <extracomment>Refusal when the typed date of birth is not a date; %1 is the text typed, %2 an example date in the short date format.</extracomment>
        <translation>Das Geburtsdatum „%1“ ist kein gültiges Datum. Bitte geben Sie es in der Form %2 ein oder wählen Sie es im Kalender aus.</translation>
    </message>
    <message id="M293">
        <source>Save values as CSV file…</source>
        <extracomment>Action of the evaluation chart's context menu: writes the plotted samples to a CSV file of the user's choice.</extracomment>
        <translation>Werte als CSV-Datei speichern...</translation>
    </message>
    <message id="M294">
        <source>CSV, comma-separated (*.csv)</source>
        <extracomment>File type offered when saving the chart's values: commas between the fields, as most programs read them; the part in brackets is the file pattern and stays as it is.</extracomment>
        <translation>CSV, durch Kommas getrennt (*.csv)</translation>
    </message>
    <message id="M295">
        <source>The values could not be saved in the file %1.
%2</source>
        <extracomment>Message when writing the chart's values failed; %1 is the file name, %2 the reason the system gave.</extracomment>
        <translation>Die Werte konnten nicht in der Datei %1 gespeichert werden.
%2</translation>
    </message>
    <message id="M296">
        <source>Risk summary of the measurements in the diagram</source>
        <extracomment>Name of the summary table under the evaluation chart, read out by screen readers.</extracomment>
        <translation>Risikoübersicht der Messungen im Diagramm</translation>
    </message>
    <message id="M297">
        <source>save PDF-File</source>
        <extracomment>Button of the report editor that writes the report as a PDF file.</extracomment>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message id="M298">
        <source>save report as PDF-File...</source>
        <extracomment>Title of the file dialog that saves the report as PDF.</extracomment>
        <translation>Bericht als PDF-Datei speichern...</translation>
    </message>
    <message id="M299">
        <source>The report could not be saved in the file %1.
%2</source>
        <extracomment>Shown when a report export fails; %1 is the file, %2 the reason given by the system.</extracomment>
        <translation>Der Bericht konnte nicht in der Datei %1 gespeichert werden.
%2</translation>
    </message>
    <message id="M300">
        <source>Report</source>
        <extracomment>Name of the report editor, read out by screen readers.</extracomment>
        <translation>Bericht</translation>
    </message>
    <message id="M301">
        <source>Battery charge</source>
        <extracomment>Name of the biofeedback window's battery bar, read out by screen readers.</extracomment>
        <translation>Ladezustand der Batterie</translation>
    </message>
    <message id="M302">
        <source>Examiners</source>
        <extracomment>List of examiners, read out by screen readers.</extracomment>
        <translation>Untersucher</translation>
    </message>
    <message id="M303">
        <source>Patients</source>
        <extracomment>List of patients, read out by screen readers.</extracomment>
        <translation>Patienten</translation>
    </message>
    <message id="M304">
        <source>Start date</source>
        <extracomment>Date field of a read-out measurement's start, read out by screen readers.</extracomment>
        <translation>Startdatum</translation>
    </message>
    <message id="M305">
        <source>Start time</source>
        <extracomment>Time field of a read-out measurement's start, read out by screen readers.</extracomment>
        <translation>Startzeit</translation>
    </message>
    <message id="M306">
        <source>Muscle tension</source>
        <extracomment>The face in the biofeedback window, read out by screen readers; its value is the tension risk in percent.</extracomment>
        <translation>Muskelanspannung</translation>
    </message>
    <message id="M307">
        <source>Trend: falling</source>
        <extracomment>The trend arrow beside the face points down, read out by screen readers.</extracomment>
        <translation>Tendenz: fallend</translation>
    </message>
    <message id="M308">
        <source>Trend: level</source>
        <extracomment>The trend arrow beside the face is level, read out by screen readers.</extracomment>
        <translation>Tendenz: gleichbleibend</translation>
    </message>
    <message id="M309">
        <source>Trend: rising</source>
        <extracomment>The trend arrow beside the face points up, read out by screen readers.</extracomment>
        <translation>Tendenz: steigend</translation>
    </message>
    <message id="M310">
        <source>Frequency spectrum</source>
        <extracomment>The small spectrum chart of the live display, read out by screen readers.</extracomment>
        <translation>Frequenzspektrum</translation>
    </message>
    <message id="M311">
        <source>Database server</source>
        <extracomment>Title of the window in which the database server is chosen.</extracomment>
        <translation>Datenbankserver</translation>
    </message>
    <message id="M312">
        <source>Connection to the database server (a service name, or a connection string such as host=... dbname=... user=...). Never write the password here:</source>
        <extracomment>Label above the field for the server connection.</extracomment>
        <translation>Verbindung zum Datenbankserver (ein Dienstname oder eine Verbindungszeichenfolge wie host=... dbname=... user=...). Tragen Sie hier niemals das Passwort ein:</translation>
    </message>
    <message id="M313">
        <source>Test connection</source>
        <extracomment>Button: tries the connection to the database server.</extracomment>
        <translation>Verbindung testen</translation>
    </message>
    <message id="M314">
        <source>Use this server</source>
        <extracomment>Button: the program works with the database server from the next start on.</extracomment>
        <translation>Diesen Server verwenden</translation>
    </message>
    <message id="M315">
        <source>Copy this database to the server</source>
        <extracomment>Button: copies all patients, measurements and reports of the database file into the empty server database.</extracomment>
        <translation>Diese Datenbank auf den Server kopieren</translation>
    </message>
    <message id="M316">
        <source>Use the database file</source>
        <extracomment>Button: the program works with the local database file again.</extracomment>
        <translation>Datenbankdatei verwenden</translation>
    </message>
    <message id="M317">
        <source>Database server...</source>
        <extracomment>Button of the options panel that opens the database server window.</extracomment>
        <translation>Datenbankserver...</translation>
    </message>
    <message id="M318">
        <source>Connected to the database "%1" on %2 as user "%3".</source>
        <extracomment>Result of a successful connection test; %1 database name, %2 server (host name or socket folder), %3 user name.</extracomment>
        <translation>Verbunden mit der Datenbank „%1“ auf %2 als Benutzer „%3“.</translation>
    </message>
    <message id="M319">
        <source>The database on the server holds no tables yet. "Use this server" creates empty tables; "Copy this database to the server" brings along the patients, measurements and reports of this workstation.</source>
        <extracomment>Result of a connection test when the server database is still empty.</extracomment>
        <translation>Die Datenbank auf dem Server enthält noch keine Tabellen. „Diesen Server verwenden“ legt leere Tabellen an; „Diese Datenbank auf den Server kopieren“ kopiert zusätzlich die Patienten, Messungen und Berichte dieses Arbeitsplatzes auf den Server.</translation>
    </message>
    <message id="M320">
        <source>The database server cannot be reached. Check the host name, the port and the network, and whether the server is running.</source>
        <extracomment>Connection failure: no answer from the server.</extracomment>
        <translation>Der Datenbankserver ist nicht erreichbar. Prüfen Sie den Hostnamen, den Port und das Netzwerk und ob der Server läuft.</translation>
    </message>
    <message id="M321">
        <source>The database server refused the login. Check the user name, and the password for it in the file .pgpass in your home folder.</source>
        <extracomment>Connection failure: wrong user or password.</extracomment>
        <translation>Der Datenbankserver hat die Anmeldung abgelehnt. Prüfen Sie den Benutzernamen und das zugehörige Passwort in der Datei .pgpass in Ihrem persönlichen Ordner.</translation>
    </message>
    <message id="M322">
        <source>The database named in the connection does not exist on the server. Check its name, or ask the administrator of the server to create it.</source>
        <extracomment>Connection failure: the database does not exist.</extracomment>
        <translation>Die in der Verbindungsangabe genannte Datenbank existiert auf dem Server nicht. Prüfen Sie ihren Namen oder bitten Sie den Administrator des Servers, sie anzulegen.</translation>
    </message>
    <message id="M323">
        <source>The database on the server belongs to another version of the program and cannot be used. Nothing was changed.</source>
        <extracomment>Connection test: the server database has tables of another version.</extracomment>
        <translation>Die Datenbank auf dem Server gehört zu einer anderen Version des Programms und kann nicht verwendet werden. Es wurden keine Änderungen vorgenommen.</translation>
    </message>
    <message id="M324">
        <source>The connection must not contain a password. Write the password into the file .pgpass in your home folder; the program reads it from there.</source>
        <extracomment>Refusal of a connection that holds a password.</extracomment>
        <translation>Die Verbindungsangabe darf kein Passwort enthalten. Tragen Sie das Passwort in die Datei .pgpass in Ihrem persönlichen Ordner ein; das Programm liest es von dort.</translation>
    </message>
    <message id="M325">
        <source>The connection cannot be read. %1</source>
        <extracomment>Refusal of a connection string that is not understood; %1 is the reason, possibly empty.</extracomment>
        <translation>Die Verbindungsangabe kann nicht gelesen werden. %1</translation>
    </message>
    <message id="M326">
        <source>The database on the server already holds tables. A database can only be copied into an empty one; nothing was changed.</source>
        <extracomment>Refusal to copy the database file into a server database that is not empty.</extracomment>
        <translation>Die Datenbank auf dem Server enthält bereits Tabellen. Eine Datenbank kann nur in eine leere Datenbank kopiert werden; es wurden keine Änderungen vorgenommen.</translation>
    </message>
    <message id="M327">
        <source>Copying the database to the server...</source>
        <extracomment>Progress window while the database file is copied to the server.</extracomment>
        <translation>Die Datenbank wird auf den Server kopiert...</translation>
    </message>
    <message id="M328">
        <source>The database was copied to the server. From the next start on, the program works with the server. The program now ends.</source>
        <extracomment>After the database file was copied to the server.</extracomment>
        <translation>Die Datenbank wurde auf den Server kopiert. Ab dem nächsten Start arbeitet das Programm mit dem Server. Das Programm wird jetzt beendet.</translation>
    </message>
    <message id="M329">
        <source>The database could not be copied to the server; nothing was stored there. %1</source>
        <extracomment>The copy to the server failed; %1 is the reason.</extracomment>
        <translation>Die Datenbank konnte nicht auf den Server kopiert werden; dort wurde nichts gespeichert. %1</translation>
    </message>
    <message id="M330">
        <source>From the next start on, the program works with the database server. The program now ends.</source>
        <extracomment>After the server was chosen.</extracomment>
        <translation>Ab dem nächsten Start arbeitet das Programm mit dem Datenbankserver. Das Programm wird jetzt beendet.</translation>
    </message>
    <message id="M331">
        <source>From the next start on, the program works with the database file again. The program now ends.</source>
        <extracomment>After the database file was chosen instead of the server.</extracomment>
        <translation>Ab dem nächsten Start arbeitet das Programm wieder mit der Datenbankdatei. Das Programm wird jetzt beendet.</translation>
    </message>
    <message id="M332">
        <source>The database server cannot be used now. Work with the local database file instead?
Answer No to end the program; it tries the server again at the next start.</source>
        <extracomment>Question at start-up after a server failure message.</extracomment>
        <translation>Der Datenbankserver kann zurzeit nicht verwendet werden. Möchten Sie stattdessen mit der lokalen Datenbankdatei arbeiten?
Mit „Nein“ wird das Programm beendet; beim nächsten Start versucht es erneut, den Server zu verwenden.</translation>
    </message>
    <message id="M333">
        <source>This patient was changed at another workstation while you were editing. Your entries are still shown: accept them again to store them over the other changes, or discard them to keep the other changes.</source>
        <extracomment>The edited patient was changed at another workstation meanwhile.</extracomment>
        <translation>Dieser Patient wurde an einem anderen Arbeitsplatz geändert, während Sie ihn bearbeitet haben. Ihre Eingaben werden weiterhin angezeigt: Übernehmen Sie sie erneut, um die anderen Änderungen damit zu überschreiben, oder verwerfen Sie sie, um die anderen Änderungen zu behalten.</translation>
    </message>
    <message id="M334">
        <source>This patient was deleted at another workstation while you were editing. Your entries are still shown: accept them again to store them as a new patient, or discard them.</source>
        <extracomment>The edited patient was deleted at another workstation meanwhile.</extracomment>
        <translation>Dieser Patient wurde an einem anderen Arbeitsplatz gelöscht, während Sie ihn bearbeitet haben. Ihre Eingaben werden weiterhin angezeigt: Übernehmen Sie sie erneut, um sie als neuen Patienten zu speichern, oder verwerfen Sie sie.</translation>
    </message>
    <message id="M335">
        <source>The connection to the database server was lost, and the last step was not stored. The program connects again with the next step.</source>
        <extracomment>A database step failed because the server connection broke.</extracomment>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen, und der letzte Schritt wurde nicht gespeichert. Beim nächsten Schritt verbindet sich das Programm erneut.</translation>
    </message>
    <message id="M336">
        <source>Writing the copy of the server database...</source>
        <extracomment>Progress window while the server database is copied into a database file.</extracomment>
        <translation>Die Kopie der Serverdatenbank wird geschrieben...</translation>
    </message>
    <message id="M337">
        <source>CSV, semicolon-separated (*.csv)</source>
        <extracomment>File type offered when saving the chart's values: semicolons between the fields and a decimal comma, as spreadsheets set up for German, Dutch or French read them; name it for the spreadsheets of this language. The part in brackets is the file pattern and stays as it is.</extracomment>
        <translation>CSV für Tabellenkalkulationen auf Deutsch (*.csv)</translation>
    </message>
    <message id="M338">
        <source>A title holds at most 255 characters; the rest was left out.</source>
        <extracomment>Shown under the report title field when a typed or pasted title was cut at its greatest length.</extracomment>
        <translation>Ein Titel darf höchstens 255 Zeichen lang sein; der Rest wurde weggelassen.</translation>
    </message>
    <message id="M339">
        <source>comparison</source>
        <extracomment>Part of the file name proposed for the values of a chart that compares several patients (Myovera_comparison_24.02.2026.csv); a single word, no characters a file name cannot hold.</extracomment>
        <translation>Vergleich</translation>
    </message>
    <message id="M340">
        <source>Muscle tension: %1 %</source>
        <extracomment>First line of the tray icon's tooltip below the product name: the tension risk in percent.</extracomment>
        <translation>Muskelanspannung: %1 %</translation>
    </message>
    <message id="M341">
        <source>Show biofeedback window</source>
        <extracomment>Tray menu item: shows the small window with the face.</extracomment>
        <translation>Biofeedback-Fenster zeigen</translation>
    </message>
    <message id="M342">
        <source>Hide biofeedback window</source>
        <extracomment>Tray menu item: hides the small window with the face; the measurement goes on.</extracomment>
        <translation>Biofeedback-Fenster ausblenden</translation>
    </message>
    <message id="M343">
        <source>Quiet time</source>
        <extracomment>Tray and face menu: a time without warning window and warning tone (for a call or a presentation); the measurement goes on.</extracomment>
        <translation>Ruhezeit</translation>
    </message>
    <message id="M344">
        <source>For 30 minutes</source>
        <extracomment>Quiet time menu item.</extracomment>
        <translation>Für 30 Minuten</translation>
    </message>
    <message id="M345">
        <source>For one hour</source>
        <extracomment>Quiet time menu item.</extracomment>
        <translation>Für eine Stunde</translation>
    </message>
    <message id="M346">
        <source>Until I end it</source>
        <extracomment>Quiet time menu item: quiet time without an end, ended from the same menu.</extracomment>
        <translation>Bis ich sie beende</translation>
    </message>
    <message id="M347">
        <source>End quiet time</source>
        <extracomment>Quiet time menu item; a warning that fell due meanwhile shows at once.</extracomment>
        <translation>Ruhezeit beenden</translation>
    </message>
    <message id="M348">
        <source>Open main window</source>
        <extracomment>Tray menu item of the workstation edition.</extracomment>
        <translation>Hauptfenster öffnen</translation>
    </message>
    <message id="M349">
        <source>Quiet time until %1: no warnings</source>
        <extracomment>Shown in the tray's tooltip and read out for the face while quiet time runs; %1 is the time of day it ends.</extracomment>
        <translation>Ruhezeit bis %1: keine Warnungen</translation>
    </message>
    <message id="M350">
        <source>Quiet time until you end it: no warnings</source>
        <extracomment>Shown in the tray's tooltip and read out for the face while quiet time without an end runs.</extracomment>
        <translation>Ruhezeit, bis Sie sie beenden: keine Warnungen</translation>
    </message>
    <message id="M351">
        <source>Start at login</source>
        <extracomment>Options panel check box: the program starts by itself when the user logs in to the desktop.</extracomment>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message id="M352">
        <source>Quiet time while another program fills the screen</source>
        <extracomment>Options panel check box: quiet time starts by itself during a presentation or a video call shown full screen, and ends with it.</extracomment>
        <translation>Ruhezeit, solange ein anderes Programm den ganzen Bildschirm füllt</translation>
    </message>
    <message id="M353">
        <source>Sees programs that show their windows through X11; on a Wayland desktop most programs are not seen.</source>
        <extracomment>Tooltip of the check box for quiet time while another program fills the screen.</extracomment>
        <translation>Erkennt Programme, die ihre Fenster über X11 zeigen; auf einem Wayland-Desktop werden die meisten Programme nicht erkannt.</translation>
    </message>
    <message id="M354">
        <source>The start at login could not be changed: %1</source>
        <extracomment>Shown when the autostart entry in the user's configuration folder could not be written or removed; %1 is the system's reason.</extracomment>
        <translation>Der Start beim Anmelden konnte nicht geändert werden: %1</translation>
    </message>
    <message id="M355">
        <source>EDF+ file (*.edf)</source>
        <extracomment>File type in the save dialog of the online export: a recording of the live session in the European Data Format, which biosignal viewers read. Keep (*.edf).</extracomment>
        <translation>EDF+-Datei (*.edf)</translation>
    </message>
    <message id="M356">
        <source>The recording could not be written (%1). It ends here; what was written so far can be opened.</source>
        <extracomment>Shown when the EDF+ recording of the live session fails (a full disk, a removed folder); %1 is the reason.</extracomment>
        <translation>Die Aufzeichnung konnte nicht geschrieben werden (%1). Sie endet hier; das bisher Geschriebene lässt sich öffnen.</translation>
    </message>
    <message id="M357">
        <source>The recording %1 cannot be replayed: %2</source>
        <extracomment>Shown when a recording given to the program to replay is not an EDF+ file of a live session; %1 is the file, %2 the reason.</extracomment>
        <translation>Die Aufzeichnung %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message id="M358">
        <source>Export checked measurements…</source>
        <extracomment>Button under the list of one patient's stored measurements: writes the checked measurements to EDF+ or CSV files; also the title of its save dialog.</extracomment>
        <translation>Markierte Messungen exportieren…</translation>
    </message>
    <message id="M359">
        <source>Write the %1 checked measurements into one file, or each into a file of its own?</source>
        <extracomment>Asked before exporting several measurements; %1 is their number. The answers are messages 360 and 361.</extracomment>
        <translation>Die %1 markierten Messungen in eine Datei schreiben oder jede in eine eigene Datei?</translation>
    </message>
    <message id="M360">
        <source>One file</source>
        <extracomment>Answer button: all exported measurements in one file.</extracomment>
        <translation>Eine Datei</translation>
    </message>
    <message id="M361">
        <source>One file each</source>
        <extracomment>Answer button: each exported measurement in a file of its own.</extracomment>
        <translation>Je eine Datei</translation>
    </message>
    <message id="M362">
        <source>These files exist already:
%1
Replace them?</source>
        <extracomment>Asked before an export writes over files; %1 lists the files, one per line.</extracomment>
        <translation>Diese Dateien gibt es schon:
%1
Sollen sie ersetzt werden?</translation>
    </message>
    <message id="M363">
        <source>%1 files were written to the folder %2.</source>
        <extracomment>Shown after an export into one file per measurement; %1 is the number of files, %2 the folder.</extracomment>
        <translation>%1 Dateien wurden in den Ordner %2 geschrieben.</translation>
    </message>
    <message id="M366">
        <source>The paired device %1 does not answer over Bluetooth.

Please check that the Myovera is switched on and close to this computer (a few metres), then search again.</source>
        <extracomment>Caution after a search: a paired Bluetooth device did not take the connection; %1 is its name and address.</extracomment>
        <translation>Das gekoppelte Gerät %1 antwortet nicht über Bluetooth.

Bitte prüfen Sie, ob das Myovera eingeschaltet ist und in der Nähe dieses Computers liegt (wenige Meter), und suchen Sie dann erneut.</translation>
    </message>
    <message id="M367">
        <source>Bluetooth devices could not be searched: the Bluetooth service of this computer (BlueZ) is not running or does not answer. Ask your administrator to install and start it.</source>
        <extracomment>Added to message 174 when the system's Bluetooth service cannot be asked for the paired devices.</extracomment>
        <translation>Bluetooth-Geräte konnten nicht gesucht werden: Der Bluetooth-Dienst dieses Computers (BlueZ) läuft nicht oder antwortet nicht. Bitten Sie Ihren Administrator, ihn zu installieren und zu starten.</translation>
    </message>
    <message id="M368">
        <source>This computer has no Bluetooth adapter, so no Bluetooth device could be searched. Plug in a Bluetooth USB adapter and search again.</source>
        <extracomment>Added to message 174 when the computer has no Bluetooth adapter.</extracomment>
        <translation>Dieser Computer hat keinen Bluetooth-Adapter, daher konnten keine Bluetooth-Geräte gesucht werden. Stecken Sie einen Bluetooth-USB-Adapter ein und suchen Sie erneut.</translation>
    </message>
    <message id="M369">
        <source>Bluetooth is switched off on this computer, so no Bluetooth device could be searched. Switch it on in the desktop's Bluetooth settings and search again.</source>
        <extracomment>Added to message 174 when the computer's Bluetooth adapter is switched off.</extracomment>
        <translation>Bluetooth ist an diesem Computer ausgeschaltet, daher konnten keine Bluetooth-Geräte gesucht werden. Schalten Sie es in den Bluetooth-Einstellungen des Desktops ein und suchen Sie erneut.</translation>
    </message>
    <message id="M370">
        <source>Bluetooth is switched off on this computer. Switch it on, so that the Myovera is searched over Bluetooth too?</source>
        <extracomment>Asked before an automatic search when the Bluetooth adapter is switched off; the answers are messages 257 and 258.</extracomment>
        <translation>Bluetooth ist an diesem Computer ausgeschaltet. Jetzt einschalten, damit das Myovera auch über Bluetooth gesucht wird?</translation>
    </message>
    <message id="M371">
        <source>No Myovera is paired with this computer yet. To pair it once:
1. Switch the Myovera on and keep it near the computer.
2. Open the Bluetooth settings of your desktop (for example Settings, Bluetooth).
3. Choose the Myovera in the list of devices; if a PIN is asked for, enter the one given in the device's instructions.
4. Come back here and search again. From then on the Myovera is found by itself.</source>
        <extracomment>Added to message 174 when Bluetooth works but no paired device offers a serial port: how to pair without a terminal.</extracomment>
        <translation>Mit diesem Computer ist noch kein Myovera gekoppelt. So koppeln Sie es einmalig:
1. Schalten Sie das Myovera ein und legen Sie es in die Nähe des Computers.
2. Öffnen Sie die Bluetooth-Einstellungen Ihres Desktops (zum Beispiel Einstellungen, Bluetooth).
3. Wählen Sie das Myovera in der Liste der Geräte; wird eine PIN verlangt, geben Sie die aus der Anleitung des Geräts ein.
4. Kommen Sie hierher zurück und suchen Sie erneut. Danach wird das Myovera von selbst gefunden.</translation>
    </message>
    <message id="M372">
        <source>Bluetooth could not be switched on. Switch it on in the desktop's Bluetooth settings; the search goes on with the other ports.</source>
        <extracomment>Shown when the program could not switch the Bluetooth adapter on after question 370.</extracomment>
        <translation>Bluetooth konnte nicht eingeschaltet werden. Schalten Sie es in den Bluetooth-Einstellungen des Desktops ein; die Suche geht an den übrigen Anschlüssen weiter.</translation>
    </message>
    <message id="M382">
        <source>Restore a backup...</source>
        <extracomment>Options panel button: opens the list of the automatic backups of the database file.</extracomment>
        <translation>Sicherung zurückholen...</translation>
    </message>
    <message id="M383">
        <source>Every day it is started, the program writes a backup of the database file into the folder Backups beside it and keeps the last 7 daily and 4 weekly backups. Choose the backup to go back to:</source>
        <extracomment>Text above the list of automatic backups in the restore window. Keep the folder name Backups.</extracomment>
        <translation>An jedem Tag, an dem es gestartet wird, schreibt das Programm eine Sicherung der Datenbankdatei in den Ordner Backups daneben und behält die letzten 7 täglichen und 4 wöchentlichen Sicherungen. Wählen Sie die Sicherung, zu der Sie zurückkehren möchten:</translation>
    </message>
    <message id="M384">
        <source>Date|Size|Patients|Measurements</source>
        <extracomment>Column titles of the list of backups, separated by | (keep the three | characters): when it was written, file size, number of patients, number of measurements.</extracomment>
        <translation>Datum|Größe|Patienten|Messungen</translation>
    </message>
    <message id="M385">
        <source>damaged, incomplete or of another program version</source>
        <extracomment>Shown in the list of backups instead of the numbers of patients and measurements when a backup cannot be read.</extracomment>
        <translation>beschädigt, unvollständig oder von einer anderen Programmversion</translation>
    </message>
    <message id="M386">
        <source>No backup has been written yet.</source>
        <extracomment>Shown in the list of backups when there is none yet.</extracomment>
        <translation>Es wurde noch keine Sicherung geschrieben.</translation>
    </message>
    <message id="M387">
        <source>Restore</source>
        <extracomment>Button of the restore window: puts the chosen backup in place of the database (after a question).</extracomment>
        <translation>Zurückholen</translation>
    </message>
    <message id="M388">
        <source>The database will be replaced by the backup of %1 (%2 patients, %3 measurements). The current file is kept beside it as %4.

The program then closes; start it again afterwards.

Restore this backup?</source>
        <extracomment>Question before a backup replaces the database: %1 is when the backup was written, %2 and %3 the numbers of patients and measurements in it, %4 the file name under which the current database is kept.</extracomment>
        <translation>Die Datenbank wird durch die Sicherung vom %1 ersetzt (%2 Patienten, %3 Messungen). Die jetzige Datei bleibt daneben als %4 erhalten.

Danach schließt sich das Programm; starten Sie es dann neu.

Diese Sicherung zurückholen?</translation>
    </message>
    <message id="M389">
        <source>This backup is damaged, incomplete or of another program version and cannot be restored. The database was not changed.</source>
        <extracomment>Shown when the chosen backup fails its check; nothing was changed.</extracomment>
        <translation>Diese Sicherung ist beschädigt, unvollständig oder stammt von einer anderen Programmversion; sie kann nicht zurückgeholt werden. Die Datenbank wurde nicht verändert.</translation>
    </message>
    <message id="M390">
        <source>The backup could not be put in place of the database (%1). The database was not changed.

The program now closes - please start it again.</source>
        <extracomment>Shown when the backup could not be copied in place of the database (a full disk, missing rights); %1 is the reason. The program then ends.</extracomment>
        <translation>Die Sicherung konnte nicht an die Stelle der Datenbank gesetzt werden (%1). Die Datenbank wurde nicht verändert.

Das Programm schließt sich jetzt - bitte starten Sie es neu.</translation>
    </message>
    <message id="M391">
        <source>Today's backup of the database could not be written into %1 (%2). The database itself is unharmed and the program goes on; the backups written before are kept.</source>
        <extracomment>Told once when the daily backup could not be written (a full disk, a folder without rights); %1 is the backup folder, %2 the reason. The program goes on.</extracomment>
        <translation>Die heutige Sicherung der Datenbank konnte nicht in %1 geschrieben werden (%2). Die Datenbank selbst ist unversehrt und das Programm läuft weiter; die früheren Sicherungen bleiben erhalten.</translation>
    </message>
    <message id="M392">
        <source>Writing today's backup of the database...</source>
        <extracomment>Progress window while the daily backup of a large database is written; the program can be used meanwhile.</extracomment>
        <translation>Die heutige Sicherung der Datenbank wird geschrieben...</translation>
    </message>
    <message id="M393">
        <source>The database is on the database server. Its backups are made there by the administrator (pg_dump, see the manual); this workstation keeps none.</source>
        <extracomment>Shown by "Restore a backup..." while the program works with a database server. Keep pg_dump.</extracomment>
        <translation>Die Datenbank liegt auf dem Datenbankserver. Ihre Sicherungen macht dort der Administrator (pg_dump, siehe Handbuch); dieser Arbeitsplatz hält keine.</translation>
    </message>
    <message id="M394">
        <source>Connection on this computer only: nothing crosses the network.</source>
        <extracomment>Database server window, after a test: the server runs on this computer and is reached without the network.</extracomment>
        <translation>Verbindung nur auf diesem Computer: nichts geht über das Netzwerk.</translation>
    </message>
    <message id="M395">
        <source>Encrypted (%1); the server's certificate was verified for %2.</source>
        <extracomment>Database server window, after a test: %1 is the encryption protocol (e.g. TLSv1.3), %2 the server name the certificate was checked for.</extracomment>
        <translation>Verschlüsselt (%1); das Zertifikat des Servers wurde für %2 geprüft.</translation>
    </message>
    <message id="M396">
        <source>Encrypted (%1), but the server's certificate was not verified: another computer could pose as the server. Ask your administrator for the certificate authority and add sslmode=verify-full sslrootcert=&lt;file&gt; to the connection.</source>
        <extracomment>Database server window, after a test: encrypted, but the certificate was not checked; %1 is the protocol. Keep sslmode=verify-full sslrootcert=.</extracomment>
        <translation>Verschlüsselt (%1), aber das Zertifikat des Servers wurde nicht geprüft: ein anderer Computer könnte sich als der Server ausgeben. Fragen Sie Ihren Administrator nach der Zertifizierungsstelle und ergänzen Sie die Verbindung um sslmode=verify-full sslrootcert=&lt;Datei&gt;.</translation>
    </message>
    <message id="M397">
        <source>Not encrypted: names, birthdays and measurements cross the network readable (the connection asks for this with sslmode).</source>
        <extracomment>Database server window and the main window's database line: the connection asks for no encryption (sslmode=disable or allow). Keep sslmode.</extracomment>
        <translation>Nicht verschlüsselt: Namen, Geburtstage und Messungen gehen lesbar über das Netzwerk (die Verbindung verlangt dies mit sslmode).</translation>
    </message>
    <message id="M398">
        <source>The connection to %1 would not be encrypted: patient data would cross the network readable, so the program does not use it. Ask your administrator to switch on encryption (TLS) on the server. Only in a network you trust may the connection ask for it with sslmode=disable.</source>
        <extracomment>The program refuses an unencrypted connection to another computer; %1 is the server's name. Keep sslmode=disable.</extracomment>
        <translation>Die Verbindung zu %1 wäre nicht verschlüsselt: Patientendaten gingen lesbar über das Netzwerk, daher verwendet das Programm sie nicht. Bitten Sie Ihren Administrator, auf dem Server die Verschlüsselung (TLS) einzuschalten. Nur in einem Netzwerk, dem Sie vertrauen, darf die Verbindung dies mit sslmode=disable verlangen.</translation>
    </message>
    <message id="M399">
        <source>The server's certificate could not be verified, so the program does not connect: %1
Check the file of the certificate authority (sslrootcert) and the server's name in the connection.</source>
        <extracomment>The server's certificate could not be verified; %1 is the reason as the database library gives it (in English). Keep sslrootcert.</extracomment>
        <translation>Das Zertifikat des Servers konnte nicht geprüft werden, daher verbindet sich das Programm nicht: %1
Prüfen Sie die Datei der Zertifizierungsstelle (sslrootcert) und den Namen des Servers in der Verbindung.</translation>
    </message>
</context>
</TS>
