<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MessageCatalogue</name>
    <message id="M000">
        <source>Myovera - Control Window</source>
        <extracomment>Title of the main window.</extracomment>
        <translation>Myovera - fenêtre de commande</translation>
    </message>
    <message id="M003">
        <source>Prepare/start measurement</source>
        <extracomment>Caption of the first task button.</extracomment>
        <translation>préparer/lancer mesurage</translation>
    </message>
    <message id="M004">
        <source>Show data of current measurement</source>
        <extracomment>Caption of the second task button.</extracomment>
        <translation>montrer valeurs mesurées actuelles</translation>
    </message>
    <message id="M005">
        <source>Analyse data and create report</source>
        <extracomment>Caption of the third task button.</extracomment>
        <translation>analyser valeurs mesurées et créer rapport</translation>
    </message>
    <message id="M006">
        <source>Create measurement report</source>
        <extracomment>Caption of the third task button in the compact edition.</extracomment>
        <translation>créer un rapport de mesure</translation>
    </message>
    <message id="M007">
        <source>Options / Help</source>
        <extracomment>Caption of the fourth task button.</extracomment>
        <translation>options / support</translation>
    </message>
    <message id="M008">
        <source>Myovera Version V1.20</source>
        <extracomment>Version text: version label, application title and title of the message windows.</extracomment>
        <translation>Myovera version V1.20</translation>
    </message>
    <message id="M011">
        <source>connected Myovera: </source>
        <extracomment>Start of the connection label in the header; the device or "no device" follows.</extracomment>
        <translation>Myovera connecté: </translation>
    </message>
    <message id="M012">
        <source>no device</source>
        <extracomment>Connection label when no device is connected.</extracomment>
        <translation>aucun appareil</translation>
    </message>
    <message id="M013">
        <source>This task allows you to start a new measurement with a Myovera.</source>
        <extracomment>Hint of the first task button in the compact edition.</extracomment>
        <translation>Cette tâche vous permet de lancer une nouvelle mesure avec un Myovera.</translation>
    </message>
    <message id="M014">
        <source>This task allows you to show the measurement data of a current measurement sent by a Myovera.</source>
        <extracomment>Hint of the second task button in the compact edition.</extracomment>
        <translation>Cette tâche vous permet d'afficher les valeurs d'une mesure en cours envoyées par un Myovera.</translation>
    </message>
    <message id="M015">
        <source>This task allows you to create a report with the measurement data shown in the diagrams and also to save and print this report.</source>
        <extracomment>Hint of the third task button in the compact edition.</extracomment>
        <translation>Cette tâche vous permet de créer un rapport avec les valeurs mesurées affichées dans les diagrammes, puis d'enregistrer et d'imprimer ce rapport.</translation>
    </message>
    <message id="M016">
        <source>This task leads you to the Options Window. There you can choose the language, open the manual, show the information of your Myovera and find the contact data of the manufacturer.</source>
        <extracomment>Hint of the fourth task button.</extracomment>
        <translation>Cette tâche vous conduit à la fenêtre des options. Vous pouvez y choisir la langue, ouvrir le manuel, afficher les informations de votre Myovera et trouver les coordonnées du fabricant.</translation>
    </message>
    <message id="M017">
        <source>Cant find the manual or PDF-Viewer!
Do you want a detailed Error-Message?</source>
        <extracomment>Warning when the manual cannot be opened; answers Yes and No.</extracomment>
        <translation>Le manuel ou le lecteur PDF est introuvable !
Voulez-vous un message d'erreur détaillé ?</translation>
    </message>
    <message id="M018">
        <source>Cancel</source>
        <extracomment>Cancel button of the connection window.</extracomment>
        <translation>arrêter</translation>
    </message>
    <message id="M019">
        <source>Next</source>
        <extracomment>Bottom button: go to the next step.</extracomment>
        <translation>continuer</translation>
    </message>
    <message id="M020">
        <source>Start Calibration</source>
        <extracomment>Bottom button that starts the calibration.</extracomment>
        <translation>lancer étalonnage</translation>
    </message>
    <message id="M021">
        <source>Back</source>
        <extracomment>Bottom button: go back one step.</extracomment>
        <translation>retourner</translation>
    </message>
    <message id="M023">
        <source>Done</source>
        <extracomment>Bottom button that ends the current step.</extracomment>
        <translation>complet</translation>
    </message>
    <message id="M024">
        <source>Closing the program clears all diagrams! (Measurement data and stored reports with diagrams in the database remain)
Do you really want to close the Myovera-Program?</source>
        <extracomment>Question before the program closes (workstation edition).</extracomment>
        <translation>La fermeture du programme efface tous les diagrammes! (Les données de mesure et les rapports stockés avec des diagrammes dans la base de données demeurent)
Êtes-vous sûr que vous voulez fermer le programme Myovera?</translation>
    </message>
    <message id="M024C">
        <source>Closing the program clears all diagrams!
Do you really want to close the Myovera-Program?</source>
        <extracomment>Question before the program closes (compact edition).</extracomment>
        <translation>La fermeture du programme efface tous les diagrammes!
Êtes-vous sûr que vous voulez fermer le programme Myovera?</translation>
    </message>
    <message id="M025">
        <source>You are going to change the task. The current task will be cancelled.

Do you really want to change the task?</source>
        <extracomment>Question before switching to another task; answers Yes and No.</extracomment>
        <translation>Vous êtes sur le point de changer de tâche. La tâche en cours sera interrompue.

Voulez-vous vraiment changer de tâche ?</translation>
    </message>
    <message id="M026">
        <source>You are going to restart the task. The current task will be cancelled and started again from the beginning.

Do you really want to restart the task?</source>
        <extracomment>Question before restarting the current task; answers Yes and No.</extracomment>
        <translation>Vous êtes sur le point de relancer la tâche. La tâche en cours sera interrompue et reprise depuis le début.

Voulez-vous vraiment relancer la tâche ?</translation>
    </message>
    <message id="M027">
        <source>Clear Diagram</source>
        <extracomment>Bottom button of the live display that clears the diagram on display.</extracomment>
        <translation>effacer le diagramme</translation>
    </message>
    <message id="M031">
        <source>Myovera_Manual.pdf</source>
        <extracomment>File name of the manual (PDF file in the program folder).</extracomment>
        <translation>Myovera_Manuel.pdf</translation>
    </message>
    <message id="M035">
        <source>ATTENTION ATTENTION ATTENTION

The connected Myovera doesnt come from Velmo!

This program works only with Myovera devices from Velmo. Please use the PC program supplied by the manufacturer of your device.</source>
        <extracomment>Alarm when the connected device belongs to another brand.</extracomment>
        <translation>ATTENTION ATTENTION ATTENTION

Le Myovera connecté ne provient pas de Velmo !

Ce programme fonctionne uniquement avec les appareils Myovera de Velmo. Veuillez utiliser le logiciel PC fourni par le fabricant de votre appareil.</translation>
    </message>
    <message id="M037">
        <source>This task allows you to start and / or configurate a new measurement with a Myovera.</source>
        <extracomment>Hint of the first task button.</extracomment>
        <translation>Cette tâche vous permet de lancer et/ou de configurer une nouvelle mesure avec un Myovera.</translation>
    </message>
    <message id="M038">
        <source>This task allows you to show the measurement data of a current measurement sent by a Myovera. It also opens the biofeedback window.</source>
        <extracomment>Hint of the second task button.</extracomment>
        <translation>Cette tâche vous permet d'afficher les valeurs d'une mesure en cours envoyées par un Myovera. Elle ouvre également la fenêtre de biofeedback.</translation>
    </message>
    <message id="M039">
        <source>This task allows you to read out the saved measurement data of the Myovera and to create, save or print reports.</source>
        <extracomment>Hint of the third task button.</extracomment>
        <translation>Cette tâche vous permet de lire les données de mesure enregistrées dans le Myovera et de créer, d'enregistrer ou d'imprimer des rapports.</translation>
    </message>
    <message id="M040">
        <source>Surname</source>
        <extracomment>Label of the patient's surname.</extracomment>
        <translation>Nom</translation>
    </message>
    <message id="M041">
        <source>Forename</source>
        <extracomment>Label of the patient's forename.</extracomment>
        <translation>Prénom</translation>
    </message>
    <message id="M042">
        <source>Birthday</source>
        <extracomment>Label of the patient's birthday.</extracomment>
        <translation>Né(e) le</translation>
    </message>
    <message id="M043">
        <source>Gender</source>
        <extracomment>Label of the patient's gender.</extracomment>
        <translation>Sexe</translation>
    </message>
    <message id="M044">
        <source>Comp./Dept./Task</source>
        <extracomment>Label of the patient's company, department and task.</extracomment>
        <translation>Entr./Serv./Poste</translation>
    </message>
    <message id="M045">
        <source>Notes</source>
        <extracomment>Label of the notes field; first line of the notes of a chart.</extracomment>
        <translation>Remarques</translation>
    </message>
    <message id="M046">
        <source>Delete</source>
        <extracomment>Button that deletes the selected patient or examiner.</extracomment>
        <translation>supprimer</translation>
    </message>
    <message id="M047">
        <source>Edit</source>
        <extracomment>Button that edits the selected patient.</extracomment>
        <translation>modifier</translation>
    </message>
    <message id="M048">
        <source>Create New</source>
        <extracomment>Button that creates a new patient or examiner.</extracomment>
        <translation>nouveau</translation>
    </message>
    <message id="M049">
        <source>Save report in database...</source>
        <extracomment>Button of the report editor that stores the report.</extracomment>
        <translation>enregistrer le rapport dans la base de données...</translation>
    </message>
    <message id="M050">
        <source>created</source>
        <extracomment>Column title: date the report was created; also used in the header of the export file.</extracomment>
        <translation>créé le</translation>
    </message>
    <message id="M051">
        <source>last changed</source>
        <extracomment>Column title: date the report was last changed.</extracomment>
        <translation>dernière modification</translation>
    </message>
    <message id="M052">
        <source>Delete report</source>
        <extracomment>Button that deletes the selected report.</extracomment>
        <translation>supprimer le rapport</translation>
    </message>
    <message id="M053">
        <source>Choose the report you want to show</source>
        <extracomment>Prompt above the list of stored reports.</extracomment>
        <translation>Choisissez le rapport que vous voulez afficher</translation>
    </message>
    <message id="M054">
        <source>Title</source>
        <extracomment>Column title: title of the report.</extracomment>
        <translation>Titre</translation>
    </message>
    <message id="M055">
        <source>Give the report a short title.</source>
        <extracomment>Prompt of the report title input.</extracomment>
        <translation>Donnez un titre court au rapport.</translation>
    </message>
    <message id="M056">
        <source>The report has been saved in the database succesfully.</source>
        <extracomment>Confirmation after the report was stored.</extracomment>
        <translation>Le rapport a été enregistré avec succès dans la base de données.</translation>
    </message>
    <message id="M057">
        <source>Edit notes</source>
        <extracomment>Button that edits the notes of the selected measurement.</extracomment>
        <translation>modifier les remarques</translation>
    </message>
    <message id="M058">
        <source>Delete measurement</source>
        <extracomment>Button that deletes the selected measurement.</extracomment>
        <translation>supprimer la mesure</translation>
    </message>
    <message id="M059">
        <source>RSI</source>
        <extracomment>Short name of the forearm application in measurement lists.</extracomment>
        <translation>RSI</translation>
    </message>
    <message id="M060">
        <source>Hard.</source>
        <extracomment>Short name of the shoulder application (hardening) in measurement lists.</extracomment>
        <translation>contr.</translation>
    </message>
    <message id="M061">
        <source>w/o Compl.</source>
        <extracomment>Short sensitivity text in measurement lists: without complaints.</extracomment>
        <translation>sans prob.</translation>
    </message>
    <message id="M062">
        <source>with Compl.</source>
        <extracomment>Short sensitivity text in measurement lists: with complaints.</extracomment>
        <translation>avec prob.</translation>
    </message>
    <message id="M063">
        <source>create new diagram</source>
        <extracomment>Bottom button of the report editor: back to choosing the next diagram.</extracomment>
        <translation>créer un nouveau diagramme</translation>
    </message>
    <message id="M064">
        <source>You havent filled out all mandatory fields correctly!</source>
        <extracomment>Notice when mandatory patient fields are missing.</extracomment>
        <translation>Vous n'avez pas rempli correctement tous les champs obligatoires !</translation>
    </message>
    <message id="M065">
        <source>Export online data</source>
        <extracomment>Button that starts the export of the live data into a text file.</extracomment>
        <translation>exporter les données en direct</translation>
    </message>
    <message id="M066">
        <source>Myovera  --  Online-Data-File</source>
        <extracomment>Title line in the header of the live data export file.</extracomment>
        <translation>Myovera  --  fichier de données en direct</translation>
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
        <translation>Une erreur s'est produite lors de l'écriture des données en direct.</translation>
    </message>
    <message id="M075">
        <source>You already named a file for saving the online-data. Do you want to save the data into the existing file?</source>
        <extracomment>Question when the export is started again; answers Yes and No.</extracomment>
        <translation>Vous avez déjà indiqué un fichier pour l'enregistrement des données en direct. Voulez-vous enregistrer les données dans ce fichier existant ?</translation>
    </message>
    <message id="M076">
        <source>An error occured during the creation of the Online-Data-File!;</source>
        <extracomment>Alarm when the export file cannot be created.</extracomment>
        <translation>Une erreur s'est produite lors de la création du fichier de données en direct !</translation>
    </message>
    <message id="M077">
        <source>Welcome to the Myovera!

This small tutorial shall help you to apply your device and to perform the calibration in a correct way. Step by step it guides you through the connection via Bluetooth, the choice of application and sensitivity, the placement of the electrodes and the calibration. Afterwards the biofeedback window shows you your muscle tension while you work.

Please switch on your Myovera and the Bluetooth of your PC. In the options window you can change the language or open the manual.</source>
        <extracomment>Welcome text of the guided preparation.</extracomment>
        <translation>Le Myovera vous souhaite la bienvenue !

Ce petit guide vous aide à mettre votre appareil en place et à réaliser correctement l'étalonnage. Il vous accompagne pas à pas : connexion par Bluetooth, choix de l'application et de la sensibilité, pose des électrodes et étalonnage. Ensuite, la fenêtre de biofeedback vous montre votre tension musculaire pendant le travail.

Veuillez allumer votre Myovera et activer le Bluetooth de votre PC. Dans la fenêtre des options, vous pouvez changer de langue ou ouvrir le manuel.</translation>
    </message>
    <message id="M078">
        <source>You can use the Myovera in two different ways.

On the shoulder it measures the static tension of the upper trapezius muscle, which leads to hardening of the neck and shoulder muscles, e.g. during long work at the computer.
On the forearm it measures the strain of the forearm extensor muscles, which can lead to RSI (repetitive strain injury, e.g. "mouse arm").

Please choose the application:</source>
        <extracomment>Question: where the device is used (shoulder or forearm).</extracomment>
        <translation>Vous pouvez utiliser le Myovera de deux manières.

Sur l'épaule, il mesure la tension statique du faisceau supérieur du muscle trapèze, qui entraîne des contractures des muscles de la nuque et des épaules, par exemple lors d'un long travail sur écran.
Sur l'avant-bras, il mesure la sollicitation des muscles extenseurs de l'avant-bras, qui peut entraîner un syndrome RSI (lésions dues aux mouvements répétitifs, par exemple le « syndrome de la souris »).

Veuillez choisir l'application :</translation>
    </message>
    <message id="M079">
        <source>Application on the shoulder muscles (hardening)</source>
        <extracomment>Answer and configuration line: shoulder application.</extracomment>
        <translation>application sur les muscles de l'épaule (contracture)</translation>
    </message>
    <message id="M080">
        <source>Application on the forearm (RSI-Syndrome)</source>
        <extracomment>Answer and configuration line: forearm application.</extracomment>
        <translation>application sur l'avant-bras (syndrome RSI)</translation>
    </message>
    <message id="M081">
        <source>You can adjust the sensitivity of the measurement with this setting.

If you already have complaints in the measured muscles (e.g. pain, tension or tingling), choose the higher sensitivity: the Myovera then reacts to lower tension and warns you earlier. Otherwise choose the normal sensitivity.</source>
        <extracomment>Question: sensitivity of the measurement.</extracomment>
        <translation>Ce réglage vous permet d'adapter la sensibilité de la mesure.

Si vous avez déjà des problèmes dans les muscles mesurés (par exemple douleurs, tensions ou fourmillements), choisissez la sensibilité accrue : le Myovera réagit alors dès une tension plus faible et vous avertit plus tôt. Sinon, choisissez la sensibilité normale.</translation>
    </message>
    <message id="M082">
        <source>no existing discomfort (normal sensitivity)</source>
        <extracomment>Answer and configuration line: normal sensitivity.</extracomment>
        <translation>sans problèmes existants (sensibilité normale)</translation>
    </message>
    <message id="M083">
        <source>with existing discomfort (higher sensitivity)</source>
        <extracomment>Answer and configuration line: higher sensitivity.</extracomment>
        <translation>avec problèmes existants (sensibilité accrue)</translation>
    </message>
    <message id="M084">
        <source>Clean the skin on your shoulder with a clammy towel (rub effectual) or with abrasive skin preparation lotion. Let the skin dry.

Place the electrode pad of the Myovera on the upper trapezius muscle, midway between the neck and the tip of the shoulder, as shown in the picture. Use the shoulder of your working side (e.g. of your mouse hand).

Press the electrode pad firmly onto the skin so that all electrodes have good contact, and make sure that the Myovera is switched on.</source>
        <extracomment>Instruction next to the picture: electrode placement on the shoulder.</extracomment>
        <translation>Nettoyez la peau de votre épaule avec une serviette humide (en frottant énergiquement) ou avec une lotion abrasive de préparation cutanée. Laissez sécher la peau.

Placez le patch d'électrodes du Myovera sur le faisceau supérieur du muscle trapèze, à mi-chemin entre le cou et la pointe de l'épaule, comme le montre l'image. Choisissez l'épaule du côté de la main qui tient la souris.

Appuyez fermement le patch d'électrodes sur la peau afin que toutes les électrodes aient un bon contact, et vérifiez que le Myovera est allumé.</translation>
    </message>
    <message id="M085">
        <source>Calibration posture:
Sit upright on your chair, let your arms hang relaxed and lay your hands loosely on your thighs, as shown in the picture. Let your shoulders drop and relax.

Click on "Start Calibration". The Myovera signals the start and the end of the calibration with tones. Keep this posture and do not move or speak during the calibration (about 30 to 40 seconds).</source>
        <extracomment>Instruction next to the picture: calibration posture for the shoulder.</extracomment>
        <translation>Posture d'étalonnage :
Asseyez-vous bien droit sur votre chaise, laissez pendre les bras détendus et posez les mains sans effort sur les cuisses, comme le montre l'image. Laissez tomber les épaules et détendez-vous.

Cliquez sur « lancer étalonnage ». Le Myovera signale le début et la fin de l'étalonnage par des signaux sonores. Gardez cette posture pendant l'étalonnage (environ 30 à 40 secondes), sans bouger ni parler.</translation>
    </message>
    <message id="M086">
        <source>Clean the skin on your forearm with a clammy towel (rub effectual) or with abrasive skin preparation lotion. Let the skin dry.

Place the electrode pad of the Myovera on the extensor muscles on the upper side of the forearm of your working hand (the side of the back of the hand), a few centimetres (about 3 to 5 cm) below the elbow, as shown in the picture.

Press the electrode pad firmly onto the skin so that all electrodes have good contact, and make sure that the Myovera is switched on.</source>
        <extracomment>Instruction next to the picture: electrode placement on the forearm.</extracomment>
        <translation>Nettoyez la peau de votre avant-bras avec une serviette humide (en frottant énergiquement) ou avec une lotion abrasive de préparation cutanée. Laissez sécher la peau.

Placez le patch d'électrodes du Myovera sur les muscles extenseurs, sur le dessus de l'avant-bras de la main avec laquelle vous travaillez (côté dos de la main), à quelques centimètres (environ 3 à 5 cm) sous le coude, comme le montre l'image.

Appuyez fermement le patch d'électrodes sur la peau afin que toutes les électrodes aient un bon contact, et vérifiez que le Myovera est allumé.</translation>
    </message>
    <message id="M087">
        <source>Calibration posture:
Sit upright, lay the forearm with the Myovera relaxed on the desk and let the hand lie loosely, palm down, as shown in the picture. Do not hold anything in your hand.

Click on "Start Calibration". The Myovera signals the start and the end of the calibration with tones. Keep this posture and do not move your hand or fingers during the calibration (about 30 to 40 seconds).</source>
        <extracomment>Instruction next to the picture: calibration posture for the forearm.</extracomment>
        <translation>Posture d'étalonnage :
Asseyez-vous bien droit, posez sur le bureau, bien détendu, l'avant-bras qui porte le Myovera et laissez la main reposer sans effort, paume vers le bas, comme le montre l'image. Ne tenez rien dans la main.

Cliquez sur « lancer étalonnage ». Le Myovera signale le début et la fin de l'étalonnage par des signaux sonores. Gardez cette posture pendant l'étalonnage (environ 30 à 40 secondes), sans bouger la main ni les doigts.</translation>
    </message>
    <message id="M088">
        <source>The Myovera is now calibrated.

The bar shows your current muscle activation compared with the calibration. In the calibration posture it should stay in the green range. If it stays red although you are relaxed, check the contact of the electrodes and repeat the calibration with "Back".

Click on "Done" to start the measurement.</source>
        <extracomment>Text above the calibration check bar.</extracomment>
        <translation>Le Myovera est maintenant étalonné.

La barre montre votre activation musculaire actuelle par rapport à l'étalonnage. Dans la posture d'étalonnage, elle doit rester dans la zone verte. Si elle reste rouge alors que vous êtes détendu, vérifiez le contact des électrodes et répétez l'étalonnage avec « retourner ».

Cliquez sur « complet » pour lancer la mesure.</translation>
    </message>
    <message id="M089">
        <source>The connected Myovera has the following configuration:</source>
        <extracomment>Lead text of the configuration summary; the configuration lines follow.</extracomment>
        <translation>Le Myovera connecté a la configuration suivante :</translation>
    </message>
    <message id="M090">
        <source>The connected Myovera is prepared for data saving. This configuration cannot be changed with this program; you can only start a new measurement with it. The measured data are stored in the device and can be evaluated later.

The device has the following configuration:</source>
        <extracomment>Lead text when the device is configured for data storage (compact edition); the configuration lines follow.</extracomment>
        <translation>Le Myovera connecté est préparé pour l'enregistrement des données. Ce programme ne permet pas de modifier cette configuration ; vous pouvez seulement lancer une nouvelle mesure avec elle. Les données mesurées sont enregistrées dans l'appareil et pourront être analysées plus tard.

L'appareil a la configuration suivante :</translation>
    </message>
    <message id="M091">
        <source>If you finished a measurement less than 15 minutes ago (e.g. for accumulator changing), you have now the posibility to continue this measurement. The data of both parts are then evaluated as one measurement.

Do you want to continue the previous measurement?</source>
        <extracomment>Question whether the previous measurement is continued; answers Yes and No.</extracomment>
        <translation>Si vous avez terminé une mesure il y a moins de 15 minutes (par exemple pour changer l'accumulateur), vous pouvez maintenant poursuivre cette mesure. Les données des deux parties seront alors analysées comme une seule mesure.

Voulez-vous poursuivre la mesure précédente ?</translation>
    </message>
    <message id="M092">
        <source>Connect to the Myovera to start the measurement or show the data</source>
        <extracomment>Answer of the welcome question: connect to the device.</extracomment>
        <translation>se connecter au Myovera pour lancer la mesure ou afficher les données</translation>
    </message>
    <message id="M093">
        <source>direct to the options window</source>
        <extracomment>Answer of the welcome question: go to the options.</extracomment>
        <translation>aller directement à la fenêtre des options</translation>
    </message>
    <message id="M094">
        <source>The connected Myovera contains the configuration shown below. You can configure the device anew or start a measurement with this configuration.</source>
        <extracomment>Question text above the configuration of the connected device; the configuration lines follow.</extracomment>
        <translation>Le Myovera connecté contient la configuration indiquée ci-dessous. Vous pouvez configurer l'appareil à nouveau ou lancer une mesure avec cette configuration.</translation>
    </message>
    <message id="M095">
        <source>Configurate the Myovera</source>
        <extracomment>Answer: change the configuration of the device.</extracomment>
        <translation>configurer le Myovera</translation>
    </message>
    <message id="M096">
        <source>Start a measurement with the shown configuration</source>
        <extracomment>Answer: start a measurement with the configuration shown.</extracomment>
        <translation>lancer une mesure avec la configuration indiquée</translation>
    </message>
    <message id="M097">
        <source>Do you want to configurate a measurement with data storage?

With data storage the Myovera records the risk value every 10 minutes in its internal memory for the chosen patient. Later you can read out these data, store them in the database and evaluate them. Without data storage the data are only shown live on the PC.</source>
        <extracomment>Question: measurement with or without data storage.</extracomment>
        <translation>Voulez-vous configurer une mesure avec enregistrement des données ?

Avec l'enregistrement des données, le Myovera enregistre toutes les 10 minutes la valeur du risque dans sa mémoire interne pour le patient choisi. Vous pourrez ensuite lire ces données, les enregistrer dans la base de données et les analyser. Sans enregistrement des données, celles-ci sont seulement affichées en direct sur le PC.</translation>
    </message>
    <message id="M098">
        <source>without data storage</source>
        <extracomment>Answer and configuration line: without data storage.</extracomment>
        <translation>sans enregistrement des données</translation>
    </message>
    <message id="M099">
        <source>with data storage</source>
        <extracomment>Answer and configuration line: with data storage.</extracomment>
        <translation>avec enregistrement des données</translation>
    </message>
    <message id="M100">
        <source>An Error occured during database reading or writing!</source>
        <extracomment>Alarm after a database error.</extracomment>
        <translation>Une erreur s'est produite lors de la lecture ou de l'écriture de la base de données !</translation>
    </message>
    <message id="M101">
        <source>Regarding the configuration of the connected Myovera, the saved data is assigned to the following patient:
</source>
        <extracomment>Question text; the name and birthday of the patient found follow directly.</extracomment>
        <translation>D'après la configuration du Myovera connecté, les données enregistrées appartiennent au patient suivant :
</translation>
    </message>
    <message id="M102">
        <source>Regarding the configuration of the connected Myovera, the saved data is assigned to a special patient.

This patient couldnt be found.

Please assign the data to a patient manually.</source>
        <extracomment>Question text when the patient of the stored data was not found.</extracomment>
        <translation>D'après la configuration du Myovera connecté, les données enregistrées appartiennent à un patient précis.

Ce patient est introuvable.

Veuillez attribuer les données à un patient manuellement.</translation>
    </message>
    <message id="M103">
        <source>assign the data to the shown patient</source>
        <extracomment>Answer: assign the stored data to the patient shown.</extracomment>
        <translation>attribuer les données au patient indiqué</translation>
    </message>
    <message id="M104">
        <source>assign the data to a patient manually</source>
        <extracomment>Answer: choose the patient for the stored data.</extracomment>
        <translation>attribuer les données à un patient manuellement</translation>
    </message>
    <message id="M105">
        <source>Please choose the patient, for whom you would like to configurate a measurement with data storage</source>
        <extracomment>Prompt above the patient list when configuring data storage.</extracomment>
        <translation>Veuillez choisir le patient pour lequel vous voulez configurer une mesure avec enregistrement des données</translation>
    </message>
    <message id="M106">
        <source>Here you can identify yourself as the examiner or you can create a new examiner.</source>
        <extracomment>Prompt above the examiner list.</extracomment>
        <translation>Vous pouvez ici vous identifier comme examinateur ou créer un nouvel examinateur.</translation>
    </message>
    <message id="M107">
        <source>The connected Myovera doesnt contain saved measurements respectively the measurements are shorter than 10 minutes!</source>
        <extracomment>Only item of the measurement list when the device holds no measurements.</extracomment>
        <translation>Le Myovera connecté ne contient pas de mesures enregistrées, ou les mesures durent moins de 10 minutes !</translation>
    </message>
    <message id="M108">
        <source>Measurement</source>
        <extracomment>Word in the items of the list of read-out measurements.</extracomment>
        <translation>Mesure</translation>
    </message>
    <message id="M109">
        <source>Meas. from </source>
        <extracomment>Start of the items of the list of stored measurements; the date follows.</extracomment>
        <translation>Mesure du </translation>
    </message>
    <message id="M110">
        <source>Select the patient, to who you would like to assign the stored data</source>
        <extracomment>Prompt above the patient list when assigning stored data.</extracomment>
        <translation>Choisissez le patient auquel vous voulez attribuer les données enregistrées</translation>
    </message>
    <message id="M111">
        <source>Now choose the measurements, which you want to store into the database.  If there are measurements without a saved starting time, you can supplement these now: select the measurement and enter the date and time of its start.</source>
        <extracomment>Prompt above the list of read-out measurements.</extracomment>
        <translation>Choisissez maintenant les mesures que vous voulez enregistrer dans la base de données. Pour les mesures sans heure de début enregistrée, vous pouvez la compléter maintenant : sélectionnez la mesure et saisissez la date et l'heure de son début.</translation>
    </message>
    <message id="M112">
        <source> man. </source>
        <extracomment>Mark of a manually entered starting time in the measurement list.</extracomment>
        <translation> début manuel </translation>
    </message>
    <message id="M113">
        <source>The chosen saved data of the Myovera are stored into the database successfully.</source>
        <extracomment>Confirmation after the measurements were stored.</extracomment>
        <translation>Les données choisies du Myovera ont été enregistrées avec succès dans la base de données.</translation>
    </message>
    <message id="M114">
        <source>The chosen task requires a connection to the PC connected Myovera

Do you want to...</source>
        <extracomment>Question when a device is already connected; the answers complete the sentence.</extracomment>
        <translation>La tâche choisie nécessite une connexion au Myovera relié au PC.

Voulez-vous...</translation>
    </message>
    <message id="M115">
        <source>use the current connected device</source>
        <extracomment>Answer: use the device already connected.</extracomment>
        <translation>utiliser l'appareil actuellement connecté</translation>
    </message>
    <message id="M116">
        <source>connect to another device</source>
        <extracomment>Answer: connect to another device.</extracomment>
        <translation>vous connecter à un autre appareil</translation>
    </message>
    <message id="M117">
        <source>Please choose the diagrams, which you want to copy to the report.</source>
        <extracomment>Prompt: choose the live diagrams for the report.</extracomment>
        <translation>Veuillez choisir les diagrammes que vous voulez copier dans le rapport.</translation>
    </message>
    <message id="M118">
        <source>chronological progress of muscular activation</source>
        <extracomment>Check box: the diagram of the muscular activation.</extracomment>
        <translation>évolution dans le temps de l'activation musculaire</translation>
    </message>
    <message id="M119">
        <source>chronological progress of hardening / RSI-risk</source>
        <extracomment>Check box: the diagram of the risk.</extracomment>
        <translation>évolution dans le temps du risque de contracture / RSI</translation>
    </message>
    <message id="M121">
        <source>You can now analyse the data stored in the database or fill the report with the biofeedback diagrams of the PC-Program.</source>
        <extracomment>Question: which data the report is made from.</extracomment>
        <translation>Vous pouvez maintenant analyser les données enregistrées dans la base de données ou remplir le rapport avec les diagrammes de biofeedback du programme PC.</translation>
    </message>
    <message id="M122">
        <source>report with the measurement data from the data base</source>
        <extracomment>Answer: report from the stored measurements.</extracomment>
        <translation>rapport avec les données de mesure de la base de données</translation>
    </message>
    <message id="M123">
        <source>Report with the biofeedback diagrams of the PC-Program</source>
        <extracomment>Answer: report from the live diagrams.</extracomment>
        <translation>rapport avec les diagrammes de biofeedback du programme PC</translation>
    </message>
    <message id="M124">
        <source>Choose the patient, whose data you want to analyse.</source>
        <extracomment>Prompt above the patient list for the evaluation.</extracomment>
        <translation>Choisissez le patient dont vous voulez analyser les données.</translation>
    </message>
    <message id="M125">
        <source>Choose the measurements, wich you want to show in the diagram.</source>
        <extracomment>Prompt above the list of stored measurements.</extracomment>
        <translation>Choisissez les mesures que vous voulez afficher dans le diagramme.</translation>
    </message>
    <message id="M126">
        <source>Only at most </source>
        <extracomment>Start of the notice about the measurement limit; the number follows.</extracomment>
        <translation>Au maximum </translation>
    </message>
    <message id="M127">
        <source> measurements are representable in a diagram.</source>
        <extracomment>End of the notice about the measurement limit; follows the number.</extracomment>
        <translation> mesures peuvent être représentées dans un diagramme.</translation>
    </message>
    <message id="M128">
        <source>You selected measurements of muuscular hardening and RSI. Both modes cannot be represented in a diagram together.</source>
        <extracomment>Notice when shoulder and forearm measurements are mixed.</extracomment>
        <translation>Vous avez sélectionné des mesures de contracture musculaire et de RSI. Les deux applications ne peuvent pas être représentées ensemble dans un diagramme.</translation>
    </message>
    <message id="M129">
        <source>You selected measurements with and without existing discomfort. Both modes cannot be represented in a diagram togehter.</source>
        <extracomment>Notice when measurements of both sensitivities are mixed.</extracomment>
        <translation>Vous avez sélectionné des mesures avec et sans problèmes existants. Les deux réglages ne peuvent pas être représentés ensemble dans un diagramme.</translation>
    </message>
    <message id="M130">
        <source>Please choose, whether you want to create a new report, read out the stored data from the Myovera or want to show an existing report.</source>
        <extracomment>First question of the analysis task.</extracomment>
        <translation>Veuillez choisir si vous voulez créer un nouveau rapport, lire les données enregistrées dans le Myovera ou afficher un rapport existant.</translation>
    </message>
    <message id="M131">
        <source>read out stored measurement data from the Myovera</source>
        <extracomment>Answer: read out the stored data of the device.</extracomment>
        <translation>lire les données de mesure enregistrées dans le Myovera</translation>
    </message>
    <message id="M132">
        <source>create a new report</source>
        <extracomment>Answer: create a new report.</extracomment>
        <translation>créer un nouveau rapport</translation>
    </message>
    <message id="M133">
        <source>show an existing report</source>
        <extracomment>Answer: show a stored report.</extracomment>
        <translation>afficher un rapport existant</translation>
    </message>
    <message id="M134">
        <source>You can now choose how you want to proceed with the report. Do you want to</source>
        <extracomment>Question after the evaluation chart; the answers complete the sentence.</extracomment>
        <translation>Vous pouvez maintenant choisir comment poursuivre avec le rapport. Voulez-vous</translation>
    </message>
    <message id="M135">
        <source>copy the diangram into report and show the report?</source>
        <extracomment>Answer: copy the chart into the report and open the report.</extracomment>
        <translation>copier le diagramme dans le rapport et afficher le rapport ?</translation>
    </message>
    <message id="M136">
        <source>copy the diagram into the report and create a new diagram?</source>
        <extracomment>Answer: copy the chart into the report and make another chart.</extracomment>
        <translation>copier le diagramme dans le rapport et créer un nouveau diagramme ?</translation>
    </message>
    <message id="M137">
        <source> show the report without copying the diagram?</source>
        <extracomment>Answer: open the report without copying the chart.</extracomment>
        <translation> afficher le rapport sans copier le diagramme ?</translation>
    </message>
    <message id="M138">
        <source>The following diagram contains measurements with the configuration:</source>
        <extracomment>Line in the report above a chart; the configuration follows.</extracomment>
        <translation>Le diagramme suivant contient des mesures avec la configuration :</translation>
    </message>
    <message id="M139">
        <source>Select the patient, whose reports you want to show.</source>
        <extracomment>Prompt above the patient list for showing reports.</extracomment>
        <translation>Choisissez le patient dont vous voulez afficher les rapports.</translation>
    </message>
    <message id="M140">
        <source>Now select whether you want to analyse measurements of one patient or compare measurements of different patients.</source>
        <extracomment>Question: evaluate one patient or compare patients.</extracomment>
        <translation>Choisissez maintenant si vous voulez analyser les mesures d'un seul patient ou comparer les mesures de différents patients.</translation>
    </message>
    <message id="M141">
        <source>compare measurements of only one patient</source>
        <extracomment>Answer: measurements of one patient.</extracomment>
        <translation>comparer les mesures d'un seul patient</translation>
    </message>
    <message id="M142">
        <source>compare measurements of different patients</source>
        <extracomment>Answer: measurements of several patients.</extracomment>
        <translation>comparer les mesures de différents patients</translation>
    </message>
    <message id="M143">
        <source>Add measurement</source>
        <extracomment>Button of the comparison panel.</extracomment>
        <translation>ajouter la mesure</translation>
    </message>
    <message id="M144">
        <source>Remove measurement</source>
        <extracomment>Button of the comparison panel.</extracomment>
        <translation>retirer la mesure</translation>
    </message>
    <message id="M145">
        <source>measurements of the selected patient</source>
        <extracomment>Label of the comparison panel above the measurements of the patient.</extracomment>
        <translation>mesures du patient sélectionné</translation>
    </message>
    <message id="M146">
        <source>shown measurements in the diagram</source>
        <extracomment>Label of the comparison panel above the list of added measurements.</extracomment>
        <translation>mesures affichées dans le diagramme</translation>
    </message>
    <message id="M147">
        <source>Please choose, which measurements you want to show in the diagram.
Select the desired patient and measurements and add these to the shown measurements. You can remove a added measurement with the button &gt;&gt;Remove measurement&lt;&lt;.</source>
        <extracomment>Prompt of the comparison panel.</extracomment>
        <translation>Veuillez choisir les mesures que vous voulez afficher dans le diagramme.
Sélectionnez le patient et les mesures souhaités et ajoutez-les aux mesures affichées. Vous pouvez retirer une mesure ajoutée avec le bouton &gt;&gt;retirer la mesure&lt;&lt;.</translation>
    </message>
    <message id="M148">
        <source>Maximum of the occured risk</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>Maximum du risque survenu</translation>
    </message>
    <message id="M149">
        <source>Risk at the end of the measurement</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>Risque à la fin de la mesure</translation>
    </message>
    <message id="M150">
        <source>mean risk (weighted) within the measurement time</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>risque moyen (pondéré) sur la durée de mesure</translation>
    </message>
    <message id="M151">
        <source>predicted risk of 8-hour activity</source>
        <extracomment>Label of a value of the risk summary.</extracomment>
        <translation>risque prévu pour une activité de 8 heures</translation>
    </message>
    <message id="M152">
        <source>Measurement time is too short (&lt; 3 h).</source>
        <extracomment>Risk summary of a measurement shorter than 3 hours.</extracomment>
        <translation>La durée de mesure est trop courte (&lt; 3 h).</translation>
    </message>
    <message id="M153">
        <source>save Rich-Text-File</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>enregistrer en fichier RTF</translation>
    </message>
    <message id="M154">
        <source>save HTML-File</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>enregistrer en fichier HTML</translation>
    </message>
    <message id="M155">
        <source>Print preview</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>aperçu avant impression</translation>
    </message>
    <message id="M156">
        <source>Print</source>
        <extracomment>Button of the report editor.</extracomment>
        <translation>imprimer</translation>
    </message>
    <message id="M157">
        <source>save report as RTF-File...</source>
        <extracomment>Title of the dialogue that saves the report as RTF.</extracomment>
        <translation>enregistrer le rapport en fichier RTF...</translation>
    </message>
    <message id="M158">
        <source>save report as HTML-File...</source>
        <extracomment>Title of the dialogue that saves the report as HTML.</extracomment>
        <translation>enregistrer le rapport en fichier HTML...</translation>
    </message>
    <message id="M159">
        <source>Velmo - relaxed muscles, healthy work</source>
        <extracomment>First line of reports and of the export file: brand and tagline.</extracomment>
        <translation>Velmo - muscles détendus, travail sain</translation>
    </message>
    <message id="M160">
        <source>Shown are the results of a measurement with the Myovera</source>
        <extracomment>Line in the header of a report.</extracomment>
        <translation>Voici les résultats d'une mesure effectuée avec le Myovera</translation>
    </message>
    <message id="M161">
        <source>Report created: </source>
        <extracomment>Line in the header of a report; date and time follow.</extracomment>
        <translation>Rapport créé le : </translation>
    </message>
    <message id="M162">
        <source>Examiner</source>
        <extracomment>Line in the header of a report; the examiner's name follows.</extracomment>
        <translation>Examinateur</translation>
    </message>
    <message id="M163">
        <source>Now you can connect your Myovera to your PC via BlueTooth.

Switch the Myovera on and keep it near the PC. It must already be paired with the PC in the Bluetooth settings of the computer.
Choose the automatic search, or choose the Com-Port of the Myovera for a manual search, and click on "Next".</source>
        <extracomment>Instruction above the choice of the connection method.</extracomment>
        <translation>Vous pouvez maintenant connecter votre Myovera à votre PC par Bluetooth.

Allumez le Myovera et gardez-le près du PC. Il doit déjà être appairé avec le PC dans les paramètres Bluetooth de l'ordinateur.
Choisissez la recherche automatique, ou pour une recherche manuelle le port COM du Myovera, puis cliquez sur « continuer ».</translation>
    </message>
    <message id="M164">
        <source>automatic search</source>
        <extracomment>Radio button: search all ports.</extracomment>
        <translation>recherche automatique</translation>
    </message>
    <message id="M165">
        <source>manual search on Com-Port:</source>
        <extracomment>Radio button: use the port chosen in the list.</extracomment>
        <translation>recherche manuelle sur le port COM :</translation>
    </message>
    <message id="M167">
        <source>potential serious hardware exception:
At least one virtual Com-Port has been removed from the system during operation.

If a Bluetooth adapter was removed or switched off, connect it again and then connect the Myovera anew.</source>
        <extracomment>Notice when a serial port disappeared from the system.</extracomment>
        <translation>grave problème matériel possible :
Au moins un port COM virtuel a été retiré du système pendant le fonctionnement.

Si un adaptateur Bluetooth a été retiré ou désactivé, rebranchez-le, puis connectez à nouveau le Myovera.</translation>
    </message>
    <message id="M168">
        <source>No connection possible:
You did not choose a valid Com-Port!

Please choose the Com-Port of your Myovera in the list.</source>
        <extracomment>Connection failure: no port chosen.</extracomment>
        <translation>Connexion impossible :
Vous n'avez pas choisi de port COM valide !

Veuillez choisir dans la liste le port COM de votre Myovera.</translation>
    </message>
    <message id="M169">
        <source>No connection possible:
The system can not create the connection object for the Com-Port.

Please close other programs that use Com-Ports, or restart the PC, and try again.</source>
        <extracomment>Connection failure: the port object could not be created.</extracomment>
        <translation>Connexion impossible :
Le système ne peut pas créer l'objet de connexion pour le port COM.

Veuillez fermer les autres programmes qui utilisent des ports COM, ou redémarrer le PC, puis réessayer.</translation>
    </message>
    <message id="M170">
        <source>No connection possible:
At the moment the Com-Port you have chosen is not existing in your system!

Please check that Bluetooth is switched on at your PC and that the Myovera is paired with it, and choose the Com-Port again.</source>
        <extracomment>Connection failure: the chosen port does not exist.</extracomment>
        <translation>Connexion impossible :
Le port COM que vous avez choisi n'existe pas actuellement dans votre système !

Vérifiez que le Bluetooth de votre PC est activé et que le Myovera est appairé avec le PC, puis choisissez à nouveau le port COM.</translation>
    </message>
    <message id="M171">
        <source>No connection possible:
The Com-Port you have chosen cannot be activated!

The Com-Port may be used by another program. Please close that program or choose another Com-Port.</source>
        <extracomment>Connection failure: the port cannot be opened.</extracomment>
        <translation>Connexion impossible :
Le port COM que vous avez choisi ne peut pas être activé !

Le port COM est peut-être utilisé par un autre programme. Veuillez fermer ce programme ou choisir un autre port COM.</translation>
    </message>
    <message id="M172">
        <source>No connection possible at the moment:
The chosen Com-Port is activated successfully, but no connected Myovera was found!

Please check that the Myovera is switched on, that its battery is charged and that it is near the PC, and try again.</source>
        <extracomment>Connection failure: the port opened but no device answered.</extracomment>
        <translation>Connexion impossible pour le moment :
Le port COM choisi a été activé avec succès, mais aucun Myovera connecté n'a été trouvé !

Vérifiez que le Myovera est allumé, que sa pile ou son accu n'est pas vide et qu'il se trouve près du PC, puis réessayez.</translation>
    </message>
    <message id="M173">
        <source>No connection possible:
An unexpected exception occurred.

Please try again. If the problem persists, switch the Myovera off and on again and restart the PC.</source>
        <extracomment>Connection failure: unexpected error.</extracomment>
        <translation>Connexion impossible :
Une erreur inattendue s'est produite.

Veuillez réessayer. Si le problème persiste, éteignez puis rallumez le Myovera et redémarrez le PC.</translation>
    </message>
    <message id="M174">
        <source>The designated connection could not be activated at any available Com-Port in the system.

Please check that the Myovera is switched on, that its battery is charged, that it is near the PC and that it is paired with the PC, and try again.</source>
        <extracomment>Failure of the automatic search.</extracomment>
        <translation>La connexion n'a pu être établie sur aucun des ports COM disponibles du système.

Vérifiez que le Myovera est allumé, que sa pile ou son accu n'est pas vide, qu'il se trouve près du PC et qu'il est appairé avec le PC, puis réessayez.</translation>
    </message>
    <message id="M175">
        <source>no valid Com-Port chosen!</source>
        <extracomment>Notice when the chosen entry is not a COM port.</extracomment>
        <translation>aucun port COM valide choisi !</translation>
    </message>
    <message id="M176">
        <source>progress of hardening-risk </source>
        <extracomment>Tab caption of the risk chart (shoulder).</extracomment>
        <translation>évolution du risque de contracture </translation>
    </message>
    <message id="M177">
        <source>progress of RSI-risk </source>
        <extracomment>Tab caption of the risk chart (forearm).</extracomment>
        <translation>évolution du risque de RSI </translation>
    </message>
    <message id="M178">
        <source>progress of muscular activation</source>
        <extracomment>Tab caption and title of the activation chart.</extracomment>
        <translation>évolution de l'activation musculaire</translation>
    </message>
    <message id="M179">
        <source>chronological progress of hardening-risk </source>
        <extracomment>Title of the risk chart (shoulder).</extracomment>
        <translation>évolution dans le temps du risque de contracture </translation>
    </message>
    <message id="M180">
        <source>chronological progress of RSI-risk </source>
        <extracomment>Title of the risk chart (forearm).</extracomment>
        <translation>évolution dans le temps du risque de RSI </translation>
    </message>
    <message id="M181">
        <source>plot muscular activity sent by the Myovera  into the diagram</source>
        <extracomment>Check box under the activation chart.</extracomment>
        <translation>afficher dans le diagramme l'activité musculaire envoyée par le Myovera</translation>
    </message>
    <message id="M182">
        <source>- low -                              - high -</source>
        <extracomment>Title of the vertical axis of the activation chart (bottom to top).</extracomment>
        <translation>- faible -                          - élevé -</translation>
    </message>
    <message id="M183">
        <source>Manual</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>manuel</translation>
    </message>
    <message id="M184">
        <source>Language</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>sélection de langues</translation>
    </message>
    <message id="M185">
        <source>Myovera Info</source>
        <extracomment>Button of the options window: device information.</extracomment>
        <translation>infos Myovera</translation>
    </message>
    <message id="M186">
        <source>Serial-Number:</source>
        <extracomment>Line of the device information.</extracomment>
        <translation>Numéro de série :</translation>
    </message>
    <message id="M187">
        <source>Firmware-Version</source>
        <extracomment>Line of the device information.</extracomment>
        <translation>Version du micrologiciel</translation>
    </message>
    <message id="M195">
        <source>Click here for downloading actual PC program</source>
        <extracomment>Text of the update link in the options window.</extracomment>
        <translation>Cliquez ici pour télécharger la dernière version du programme PC</translation>
    </message>
    <message id="M196">
        <source>www.velmo.example</source>
        <extracomment>Web address in the options window.</extracomment>
        <translation>www.velmo.example</translation>
    </message>
    <message id="M207">
        <source>Set database path</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>définir le chemin de la base de données</translation>
    </message>
    <message id="M208">
        <source>copy database</source>
        <extracomment>Button of the options window.</extracomment>
        <translation>copier la base de données</translation>
    </message>
    <message id="M209">
        <source>In the following dialogue, you can specify in which directory the Myovera database is, with which you would like to work.</source>
        <extracomment>Notice before the database file dialogue.</extracomment>
        <translation>Dans la boîte de dialogue suivante, vous pouvez indiquer le répertoire de la base de données Myovera avec laquelle vous souhaitez travailler.</translation>
    </message>
    <message id="M210">
        <source>With the change of the database path, an error occurred during closing the current database.</source>
        <extracomment>Alarm when the current database cannot be closed.</extracomment>
        <translation>Lors du changement du chemin de la base de données, une erreur s'est produite à la fermeture de la base de données actuelle.</translation>
    </message>
    <message id="M211">
        <source>The directory and with it the current used database was changed successfully.

For a correct takeover of the data of the selected database, the PC-Program has to be restarted.
 The program now closes automatically - please start it again.</source>
        <extracomment>Notice after the database was changed; the program then closes.</extracomment>
        <translation>Le répertoire, et avec lui la base de données utilisée, a été changé avec succès.

Pour que les données de la base de données choisie soient correctement prises en compte, le programme PC doit être redémarré.
Le programme va maintenant se fermer automatiquement – veuillez le relancer ensuite.</translation>
    </message>
    <message id="M212">
        <source>You cancelled the selection of the directory of the database. No actions were carried out.</source>
        <extracomment>Notice when the database dialogue was cancelled.</extracomment>
        <translation>Vous avez annulé le choix du répertoire de la base de données. Aucune modification n'a été effectuée.</translation>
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
        <translation>Une copie de la base de données du Myovera contient toutes les données des patients et des examens, les données de mesure et les rapports jusqu'à la date du jour.

Vous pouvez utiliser cette copie en cas d'urgence si la base de données d'origine a été détruite (par exemple par un défaut du disque dur) ou perdue (par exemple si l'ordinateur a été volé).

La restauration de la base de données Myovera à partir de la copie de sauvegarde est décrite dans le manuel (septembre 2010).

Faites régulièrement des copies de la base de données !
Conservez la copie de la base de données Myovera en dehors de cet ordinateur, dans un endroit sûr (la base de données contient des données non protégées de vos patients).


Voulez-vous faire une copie de la base de données maintenant ?</translation>
    </message>
    <message id="M214">
        <source>Database copied successful.

The Myovera program will be closed now.</source>
        <extracomment>Notice after the database was copied; the program then closes.</extracomment>
        <translation>La base de données a été copiée avec succès.

Le programme Myovera va maintenant se fermer.</translation>
    </message>
    <message id="M215">
        <source>Database NOT copied! 
 - abort by user
 - no right to write to the destination directory
 -  lost connection to source or destination

The Myovera program will be closed now.</source>
        <extracomment>Error when the database was not copied; the program then closes.</extracomment>
        <translation>La base de données n'a PAS été copiée !
 - interruption par l'utilisateur
 - pas de droit d'écriture dans le répertoire de destination
 - connexion perdue avec la source ou la destination

Le programme Myovera va maintenant se fermer.</translation>
    </message>
    <message id="M216">
        <source>create a BlueTooth-Connection...</source>
        <extracomment>Title of the connection window.</extracomment>
        <translation>établir une connexion Bluetooth...</translation>
    </message>
    <message id="M217">
        <source>...searching at </source>
        <extracomment>Status of the connection window; the port name follows.</extracomment>
        <translation>...recherche sur </translation>
    </message>
    <message id="M218">
        <source>The PC-Program configurates your Myovera

Please wait...</source>
        <extracomment>Wait message while the device is configured.</extracomment>
        <translation>Le programme PC configure votre Myovera.

Veuillez patienter...</translation>
    </message>
    <message id="M219">
        <source>The Myovera didnt react to  transmission of the configuration.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no answer to the configuration.</extracomment>
        <translation>Le Myovera n'a pas réagi à la transmission de la configuration.

Vérifiez que le Myovera est allumé et à portée Bluetooth, puis connectez-le à nouveau.</translation>
    </message>
    <message id="M220">
        <source>The Myovera didnt accept your requested configuration. You have chosen an option, which is not included in your device.</source>
        <extracomment>Failure: the device refused the configuration.</extracomment>
        <translation>Le Myovera n'a pas accepté la configuration demandée. Vous avez choisi une option dont votre appareil ne dispose pas.</translation>
    </message>
    <message id="M221">
        <source>The PC-Program starts the calibration of your Myovera

Please wait...</source>
        <extracomment>Wait message while the calibration is started.</extracomment>
        <translation>Le programme PC lance l'étalonnage de votre Myovera.

Veuillez patienter...</translation>
    </message>
    <message id="M222">
        <source>The Myovera didnt react to the start of the calibration.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no answer to the start of the calibration.</extracomment>
        <translation>Le Myovera n'a pas réagi au lancement de l'étalonnage.

Vérifiez que le Myovera est allumé et à portée Bluetooth, puis connectez-le à nouveau.</translation>
    </message>
    <message id="M223">
        <source>The Myovera started the calibration.

Keep the calibration posture and do not move until the Myovera signals the end of the calibration with a tone.

Please wait...</source>
        <extracomment>Wait message during the calibration.</extracomment>
        <translation>Le Myovera a commencé l'étalonnage.

Gardez la posture d'étalonnage et ne bougez pas jusqu'à ce que le Myovera signale la fin de l'étalonnage par un signal sonore.

Veuillez patienter...</translation>
    </message>
    <message id="M224">
        <source>The PC havent received a calibration end signal from the Myovera!

Please check that the Myovera is switched on and within Bluetooth range, connect it again and repeat the calibration.</source>
        <extracomment>Failure: the calibration did not end.</extracomment>
        <translation>Le PC n'a pas reçu du Myovera de signal de fin d'étalonnage !

Vérifiez que le Myovera est allumé et à portée Bluetooth, connectez-le à nouveau et répétez l'étalonnage.</translation>
    </message>
    <message id="M225">
        <source>The Myovera didnt detect a valid measurement signal during calibration.

Please check the contact of the electrodes: clean the skin, press the electrode pad firmly onto the skin and repeat the calibration.</source>
        <extracomment>Failure: no valid signal during the calibration.</extracomment>
        <translation>Le Myovera n'a détecté aucun signal de mesure valide pendant l'étalonnage.

Vérifiez le contact des électrodes : nettoyez la peau, appuyez fermement le patch d'électrodes sur la peau et répétez l'étalonnage.</translation>
    </message>
    <message id="M226">
        <source>The PC-Program requests the device information of your Myovera.

Please wait...</source>
        <extracomment>Wait message while the device information is requested.</extracomment>
        <translation>Le programme PC demande les informations de votre Myovera.

Veuillez patienter...</translation>
    </message>
    <message id="M227">
        <source>The Myovera didnt react to the communication to transmit the device information.

Please check that the Myovera is switched on and within Bluetooth range, and connect it again.</source>
        <extracomment>Failure: no device information received.</extracomment>
        <translation>Le Myovera n'a pas réagi à la demande de transmission des informations de l'appareil.

Vérifiez que le Myovera est allumé et à portée Bluetooth, puis connectez-le à nouveau.</translation>
    </message>
    <message id="M228">
        <source>The PC-Program activates the continuation of the previous measurement-

Please wait...</source>
        <extracomment>Wait message while the previous measurement is continued.</extracomment>
        <translation>Le programme PC active la poursuite de la mesure précédente.

Veuillez patienter...</translation>
    </message>
    <message id="M229">
        <source>The PC-Program havent recived the confirmation of the continuation of the previous measurement from the Myovera!

Please check that the Myovera is switched on and within Bluetooth range, connect it again and try once more, or start a new measurement.</source>
        <extracomment>Failure: the continuation was not confirmed.</extracomment>
        <translation>Le programme PC n'a pas reçu du Myovera la confirmation de la poursuite de la mesure précédente !

Vérifiez que le Myovera est allumé et à portée Bluetooth, connectez-le à nouveau et réessayez, ou lancez une nouvelle mesure.</translation>
    </message>
    <message id="M237">
        <source>The PC-Program reads the stored data in the Myovera.

This can take up to a minute. Please wait...</source>
        <extracomment>Wait message while the stored data are read out.</extracomment>
        <translation>Le programme PC lit les données enregistrées dans le Myovera.

Cela peut prendre jusqu'à une minute. Veuillez patienter...</translation>
    </message>
    <message id="M238">
        <source>The PC could not receive the stored data of the Myovera correctly!

Please check, if the device is in BlueTooth range or if its switched off.</source>
        <extracomment>Alarm when the stored data could not be read out.</extracomment>
        <translation>Le PC n'a pas pu recevoir correctement les données enregistrées du Myovera !

Vérifiez si l'appareil est à portée Bluetooth ou s'il est éteint.</translation>
    </message>
    <message id="M239">
        <source>An error in the internal memory of the Myovera occurred. The device was stopped.</source>
        <extracomment>Alarm sent by the device: memory error.</extracomment>
        <translation>Une erreur s'est produite dans la mémoire interne du Myovera. L'appareil a été arrêté.</translation>
    </message>
    <message id="M240">
        <source>internal memory full - data storage deactivated</source>
        <extracomment>Alarm sent by the device: memory full.</extracomment>
        <translation>mémoire interne pleine - enregistrement des données désactivé</translation>
    </message>
    <message id="M241">
        <source>EMG signal overmodulation / loose electrodes</source>
        <extracomment>Alarm during the measurement: signal overload or loose electrodes.</extracomment>
        <translation>saturation du signal EMG / électrodes décollées</translation>
    </message>
    <message id="M242">
        <source>Close</source>
        <extracomment>Close button of the message window.</extracomment>
        <translation>fermer</translation>
    </message>
    <message id="M243">
        <source>Myovera</source>
        <extracomment>Title of the biofeedback window.</extracomment>
        <translation>Myovera</translation>
    </message>
    <message id="M244">
        <source>Show Control-Window</source>
        <extracomment>Button of the biofeedback window: show the main window.</extracomment>
        <translation>afficher la fenêtre de commande</translation>
    </message>
    <message id="M245">
        <source>Hide Control-Window</source>
        <extracomment>Button of the biofeedback window: hide the main window.</extracomment>
        <translation>masquer la fenêtre de commande</translation>
    </message>
    <message id="M246">
        <source>accu</source>
        <extracomment>Battery type: rechargeable battery.</extracomment>
        <translation>accu</translation>
    </message>
    <message id="M247">
        <source>batt</source>
        <extracomment>Battery type: alkaline battery.</extracomment>
        <translation>pile</translation>
    </message>
    <message id="M248">
        <source>Li-batt</source>
        <extracomment>Battery type: lithium battery.</extracomment>
        <translation>pile Li</translation>
    </message>
    <message id="M249">
        <source>Data</source>
        <extracomment>Caption of the data reception indicator.</extracomment>
        <translation>Données</translation>
    </message>
    <message id="M250">
        <source>Close program</source>
        <extracomment>Button of the biofeedback window.</extracomment>
        <translation>fermer le programme</translation>
    </message>
    <message id="M251">
        <source>Energy-saving</source>
        <extracomment>Check box of the biofeedback window.</extracomment>
        <translation>économie d'énergie</translation>
    </message>
    <message id="M252">
        <source>The energy saving function extends the battery lifespan about the triple. The PC then connects to the Myovera only once every 10 minutes, so the biofeedback window is updated less often and shows no trend arrow. Switch the function off if you want to follow your muscle tension continuously.</source>
        <extracomment>Tooltip of the energy-saving check box.</extracomment>
        <translation>La fonction d'économie d'énergie multiplie environ par trois l'autonomie de la pile ou de l'accu. Le PC ne se connecte alors au Myovera qu'une fois toutes les 10 minutes ; la fenêtre de biofeedback est donc mise à jour moins souvent et n'affiche pas de flèche de tendance. Désactivez la fonction si vous souhaitez suivre votre tension musculaire en continu.</translation>
    </message>
    <message id="M253">
        <source>actual risk (Smiley)
Changing in comparison to the current risk (trend arrow)</source>
        <extracomment>Tooltip of the biofeedback window.</extracomment>
        <translation>Smiley : votre risque actuel
Flèche de tendance : indique si votre risque augmente (flèche vers le haut) ou diminue (flèche vers le bas)</translation>
    </message>
    <message id="M254">
        <source>The connected Myovera is already in the measurement mode.

Do you want to start a new measurement, or do you want to show the data of the running measurement?</source>
        <extracomment>Question when the device is already measuring; answers "Start measurement" and "Show data".</extracomment>
        <translation>Le Myovera connecté est déjà en mode de mesure.

Voulez-vous lancer une nouvelle mesure ou afficher les données de la mesure en cours ?</translation>
    </message>
    <message id="M255">
        <source>Start measurement</source>
        <extracomment>Answer: start a new measurement.</extracomment>
        <translation>lancer la mesure</translation>
    </message>
    <message id="M256">
        <source>Show data</source>
        <extracomment>Answer: show the data of the running measurement.</extracomment>
        <translation>afficher les données</translation>
    </message>
    <message id="M257">
        <source>Yes</source>
        <extracomment>Answer button.</extracomment>
        <translation>oui</translation>
    </message>
    <message id="M258">
        <source>No</source>
        <extracomment>Answer button.</extracomment>
        <translation>non</translation>
    </message>
    <message id="M259">
        <source>The connected Myovera is not in the measurement mode.

Do you want to start a measurement with the connected device?</source>
        <extracomment>Question when the device is not measuring; answers Yes and No.</extracomment>
        <translation>Le Myovera connecté n'est pas en mode de mesure.

Voulez-vous lancer une mesure avec l'appareil connecté ?</translation>
    </message>
    <message id="M260">
        <source>The connected Myovera was configurated for a measurement with data-storage and can therefore contain stored measurements. Measurements that were not read out yet can be lost with a new configuration.

Do you want to read out the stored data first?</source>
        <extracomment>Question before reconfiguring a device with stored data; answers No and Yes.</extracomment>
        <translation>Le Myovera connecté a été configuré pour une mesure avec enregistrement des données et peut donc contenir des mesures enregistrées. Les mesures qui n'ont pas encore été lues peuvent être perdues lors d'une nouvelle configuration.

Voulez-vous d'abord lire les données enregistrées ?</translation>
    </message>
    <message id="M261">
        <source>The connected Myovera was configured as you requested.

You can end the configuration now (e.g. to hand the device over to the patient) or start the measurement at once: the program then guides you through the placement of the electrodes and the calibration.</source>
        <extracomment>Question after the configuration; answers "End configuration" and "Start Measurement".</extracomment>
        <translation>Le Myovera connecté a été configuré comme vous l'avez demandé.

Vous pouvez terminer la configuration maintenant (par exemple pour remettre l'appareil au patient) ou lancer la mesure tout de suite : le programme vous guide alors dans la pose des électrodes et l'étalonnage.</translation>
    </message>
    <message id="M262">
        <source>End configuration</source>
        <extracomment>Answer: end the configuration.</extracomment>
        <translation>terminer la configuration</translation>
    </message>
    <message id="M263">
        <source>Start Measurement</source>
        <extracomment>Answer: start the measurement now.</extracomment>
        <translation>lancer la mesure maintenant</translation>
    </message>
    <message id="M264">
        <source>This action deletes the selected datatset. are you sure?</source>
        <extracomment>Question before a patient, examiner, measurement or report is deleted; answers No and Yes.</extracomment>
        <translation>Cette action supprime l'enregistrement sélectionné. Êtes-vous sûr ?</translation>
    </message>
    <message id="M265">
        <source>The selected measurement has no manually assigned starting time. You can nevertheless store this measurement into the database, however, the system cannot check whether this already exists in the database. Do you want to take over this measurement into the database?</source>
        <extracomment>Question when a measurement without starting time is to be stored; answers No and Yes.</extracomment>
        <translation>La mesure sélectionnée n'a pas d'heure de début attribuée manuellement. Vous pouvez tout de même enregistrer cette mesure dans la base de données ; le système ne peut cependant pas vérifier si elle y existe déjà. Voulez-vous ajouter cette mesure à la base de données ?</translation>
    </message>
    <message id="M266">
        <source>The measurement selected to storing has the same starting-time as a measurement already existing in the database. This indicates that these are identical measurements. Do you want to take over the selected measurement additionally into the database?</source>
        <extracomment>Question when a measurement with the same start is already stored; answers No and Yes.</extracomment>
        <translation>La mesure sélectionnée pour l'enregistrement a la même heure de début qu'une mesure déjà présente dans la base de données. Cela indique qu'il s'agit de mesures identiques. Voulez-vous tout de même ajouter cette mesure à la base de données en tant que mesure supplémentaire ?</translation>
    </message>
    <message id="M267">
        <source>The connected Myovera is in the measuring mode. In order to be able to read out the stored data, the measurement must be stopped.

Do you want to stop the measurement and continue with the stored data reading?</source>
        <extracomment>Question before the stored data of a measuring device are read out; answers No and Yes.</extracomment>
        <translation>Le Myovera connecté est en mode de mesure. Pour pouvoir lire les données enregistrées, il faut arrêter la mesure.

Voulez-vous arrêter la mesure et poursuivre avec la lecture des données enregistrées ?</translation>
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
        <translation>Votre risque de contracture a augmenté de façon continue au cours des dernières minutes.

Veuillez détendre vos épaules et votre nuque :
- Asseyez-vous bien droit, le dos appuyé, et laissez tomber les épaules.
- Posez les avant-bras sur le bureau ou sur les accoudoirs ; réglez la hauteur du siège et du bureau.
- Placez l'écran à hauteur des yeux, juste en face de vous, et le clavier et la souris près du corps.
- Faites une courte pause : levez-vous, faites quelques pas et bougez les bras.
- Faites rouler lentement les épaules vers l'arrière plusieurs fois, remontez-les vers les oreilles puis relâchez-les.
- Inclinez doucement la tête de chaque côté et maintenez chaque fois l'étirement environ 15 secondes.
- Respirez profondément et calmement.</translation>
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
        <translation>Votre risque de RSI a augmenté de façon continue au cours des dernières minutes.

Veuillez soulager votre avant-bras :
- Tenez la souris sans la serrer et lâchez-la dès que vous n'en avez pas besoin.
- Gardez le poignet droit et posez l'avant-bras sur le bureau ou sur un accoudoir.
- Utilisez des raccourcis clavier au lieu de nombreux clics de souris et changez souvent d'activité.
- Faites une courte pause : laissez pendre les bras et secouez les mains.
- Étirez l'avant-bras : tendez le bras devant vous, paume vers le bas, et pliez doucement la main vers le bas avec l'autre main ; maintenez l'étirement environ 15 secondes.
- Ouvrez et fermez les mains plusieurs fois et écartez bien les doigts.</translation>
    </message>
    <message id="M270">
        <source>Close</source>
        <extracomment>Close button of the warning window.</extracomment>
        <translation>fermer</translation>
    </message>
    <message id="M271">
        <source>Hints to improve the strain-situation</source>
        <extracomment>Title of the warning window.</extracomment>
        <translation>Conseils pour réduire la sollicitation</translation>
    </message>
    <message id="M272">
        <source>no warning the next 30min</source>
        <extracomment>Button of the warning window: suppress warnings for 30 minutes.</extracomment>
        <translation>pas d'alerte pendant 30 min</translation>
    </message>
    <message id="M273">
        <source>Myovera</source>
        <extracomment>Title of the examiner window.</extracomment>
        <translation>Myovera</translation>
    </message>
    <message id="M274">
        <source>Discard</source>
        <extracomment>Button of the edit windows: discard the input.</extracomment>
        <translation>abandonner</translation>
    </message>
    <message id="M275">
        <source>Accept</source>
        <extracomment>Button of the edit windows: accept the input.</extracomment>
        <translation>valider</translation>
    </message>
    <message id="M276">
        <source>Now input the name of the new examiner.</source>
        <extracomment>Prompt of the examiner window.</extracomment>
        <translation>Saisissez maintenant le nom du nouvel examinateur.</translation>
    </message>
    <message id="M277">
        <source>Myovera  -  Patients</source>
        <extracomment>Title of the patient window.</extracomment>
        <translation>Myovera  -  Fiche patient</translation>
    </message>
    <message id="M278">
        <source> Mandatory fields: These fields must be filled </source>
        <extracomment>Frame caption of the patient window: mandatory fields.</extracomment>
        <translation> Champs obligatoires : ces champs doivent être remplis </translation>
    </message>
    <message id="M279">
        <source> These fields can be filled </source>
        <extracomment>Frame caption of the patient window: optional fields.</extracomment>
        <translation> Ces champs peuvent être remplis </translation>
    </message>
    <message id="M280">
        <source>Adress Company</source>
        <extracomment>Label of the patient's company address.</extracomment>
        <translation>Adresse entreprise</translation>
    </message>
    <message id="M281">
        <source>Adress Personal</source>
        <extracomment>Label of the patient's private address.</extracomment>
        <translation>Adresse personnelle</translation>
    </message>
    <message id="M282">
        <source>Phone Company</source>
        <extracomment>Label of the patient's company phone.</extracomment>
        <translation>Téléphone entreprise</translation>
    </message>
    <message id="M283">
        <source>Phone Personal</source>
        <extracomment>Label of the patient's private phone.</extracomment>
        <translation>Téléphone personnel</translation>
    </message>
    <message id="M284">
        <source>male</source>
        <extracomment>Gender choice.</extracomment>
        <translation>masculin</translation>
    </message>
    <message id="M285">
        <source>female</source>
        <extracomment>Gender choice.</extracomment>
        <translation>féminin</translation>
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
        <translation>Les paramètres ne contiennent aucun chemin, ou un chemin erroné, vers la base de données Myovera. Veuillez choisir le bon répertoire de la base de données dans la boîte de dialogue suivante.
Sans connexion correcte à la base de données, le programme PC Myovera ne peut pas être exécuté !</translation>
    </message>
    <message id="M288">
        <source>The Myovera-database could not be opened correctly. Guarantee that you have reading and writing-rights to the database directory and the database is not opened by another user or program.
The Myovera-database can be opened only by one user!
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when the database cannot be opened; the program then ends.</extracomment>
        <translation>La base de données Myovera n'a pas pu être ouverte correctement. Assurez-vous que vous disposez des droits de lecture et d'écriture sur le répertoire de la base de données et que la base de données n'est pas ouverte par un autre utilisateur ou un autre programme.
La base de données Myovera ne peut être ouverte que par un seul utilisateur !
Sans connexion correcte à la base de données, le programme PC Myovera ne peut pas être exécuté et va se fermer !</translation>
    </message>
    <message id="M289">
        <source>You didnt declare any correct Myovera-database directory.
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when no database was chosen; the program then ends.</extracomment>
        <translation>Vous n'avez indiqué aucun répertoire valide de base de données Myovera.
Sans connexion correcte à la base de données, le programme PC Myovera ne peut pas être exécuté et va se fermer !</translation>
    </message>
    <message id="M290">
        <source>The stated database doesnt have the demanded version 1.0
Without a correct database connection, the Myovera-PC-Program cannot be executed and will be terminated!</source>
        <extracomment>Alarm when the database has the wrong version; the program then ends.</extracomment>
        <translation>La base de données indiquée n'a pas la version requise 1.0.
Sans connexion correcte à la base de données, le programme PC Myovera ne peut pas être exécuté et va se fermer !</translation>
    </message>
    <message id="M291">
        <source>You may not use the serial port %1. Ask your administrator to add your user account to the group "dialout", then log in again.</source>
        <extracomment>Advice when a serial port cannot be opened for lack of rights; %1 is the port name.</extracomment>
        <translation>Vous n'êtes pas autorisé à utiliser le port série %1. Demandez à votre administrateur d'ajouter votre compte utilisateur au groupe « dialout », puis fermez votre session et ouvrez-la à nouveau.</translation>
    </message>
    <message id="M292">
        <source>The date of birth "%1" is not a valid date. Please type it as %2 or choose it in the calendar.</source>
        <extracomment>Refusal when the typed date of birth is not a date; %1 is the text typed, %2 an example date in the short date format.</extracomment>
        <translation>La date de naissance « %1 » n'est pas une date valide. Saisissez-la sous la forme %2 ou choisissez-la dans le calendrier.</translation>
    </message>
    <message id="M293">
        <source>Save values as CSV file…</source>
        <extracomment>Action of the evaluation chart's context menu: writes the plotted samples to a CSV file of the user's choice.</extracomment>
        <translation>Enregistrer les valeurs dans un fichier CSV…</translation>
    </message>
    <message id="M294">
        <source>CSV, comma-separated (*.csv)</source>
        <extracomment>File type offered when saving the chart's values: commas between the fields, as most programs read them; the part in brackets is the file pattern and stays as it is.</extracomment>
        <translation>CSV, séparé par des virgules (*.csv)</translation>
    </message>
    <message id="M295">
        <source>The values could not be saved in the file %1.
%2</source>
        <extracomment>Message when writing the chart's values failed; %1 is the file name, %2 the reason the system gave.</extracomment>
        <translation>Impossible d'enregistrer les valeurs dans le fichier %1.
%2</translation>
    </message>
    <message id="M296">
        <source>Risk summary of the measurements in the diagram</source>
        <extracomment>Name of the summary table under the evaluation chart, read out by screen readers.</extracomment>
        <translation>Synthèse des risques des mesures du diagramme</translation>
    </message>
    <message id="M297">
        <source>save PDF-File</source>
        <extracomment>Button of the report editor that writes the report as a PDF file.</extracomment>
        <translation>enregistrer en fichier PDF</translation>
    </message>
    <message id="M298">
        <source>save report as PDF-File...</source>
        <extracomment>Title of the file dialog that saves the report as PDF.</extracomment>
        <translation>enregistrer le rapport en fichier PDF...</translation>
    </message>
    <message id="M299">
        <source>The report could not be saved in the file %1.
%2</source>
        <extracomment>Shown when a report export fails; %1 is the file, %2 the reason given by the system.</extracomment>
        <translation>Le rapport n'a pas pu être enregistré dans le fichier %1.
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
        <translation>Charge de la pile ou de l'accu</translation>
    </message>
    <message id="M302">
        <source>Examiners</source>
        <extracomment>List of examiners, read out by screen readers.</extracomment>
        <translation>Examinateurs</translation>
    </message>
    <message id="M303">
        <source>Patients</source>
        <extracomment>List of patients, read out by screen readers.</extracomment>
        <translation>Patients</translation>
    </message>
    <message id="M304">
        <source>Start date</source>
        <extracomment>Date field of a read-out measurement's start, read out by screen readers.</extracomment>
        <translation>Date de début</translation>
    </message>
    <message id="M305">
        <source>Start time</source>
        <extracomment>Time field of a read-out measurement's start, read out by screen readers.</extracomment>
        <translation>Heure de début</translation>
    </message>
    <message id="M306">
        <source>Muscle tension</source>
        <extracomment>The face in the biofeedback window, read out by screen readers; its value is the tension risk in percent.</extracomment>
        <translation>Tension musculaire</translation>
    </message>
    <message id="M307">
        <source>Trend: falling</source>
        <extracomment>The trend arrow beside the face points down, read out by screen readers.</extracomment>
        <translation>Tendance : en baisse</translation>
    </message>
    <message id="M308">
        <source>Trend: level</source>
        <extracomment>The trend arrow beside the face is level, read out by screen readers.</extracomment>
        <translation>Tendance : stable</translation>
    </message>
    <message id="M309">
        <source>Trend: rising</source>
        <extracomment>The trend arrow beside the face points up, read out by screen readers.</extracomment>
        <translation>Tendance : en hausse</translation>
    </message>
    <message id="M310">
        <source>Frequency spectrum</source>
        <extracomment>The small spectrum chart of the live display, read out by screen readers.</extracomment>
        <translation>Spectre de fréquences</translation>
    </message>
    <message id="M311">
        <source>Database server</source>
        <extracomment>Title of the window in which the database server is chosen.</extracomment>
        <translation>Serveur de base de données</translation>
    </message>
    <message id="M312">
        <source>Connection to the database server (a service name, or a connection string such as host=... dbname=... user=...). Never write the password here:</source>
        <extracomment>Label above the field for the server connection.</extracomment>
        <translation>Connexion au serveur de base de données (un nom de service ou une chaîne de connexion telle que host=... dbname=... user=...). N'inscrivez jamais le mot de passe ici :</translation>
    </message>
    <message id="M313">
        <source>Test connection</source>
        <extracomment>Button: tries the connection to the database server.</extracomment>
        <translation>tester la connexion</translation>
    </message>
    <message id="M314">
        <source>Use this server</source>
        <extracomment>Button: the program works with the database server from the next start on.</extracomment>
        <translation>utiliser ce serveur</translation>
    </message>
    <message id="M315">
        <source>Copy this database to the server</source>
        <extracomment>Button: copies all patients, measurements and reports of the database file into the empty server database.</extracomment>
        <translation>copier cette base de données sur le serveur</translation>
    </message>
    <message id="M316">
        <source>Use the database file</source>
        <extracomment>Button: the program works with the local database file again.</extracomment>
        <translation>utiliser le fichier de base de données</translation>
    </message>
    <message id="M317">
        <source>Database server...</source>
        <extracomment>Button of the options panel that opens the database server window.</extracomment>
        <translation>serveur de base de données...</translation>
    </message>
    <message id="M318">
        <source>Connected to the database "%1" on %2 as user "%3".</source>
        <extracomment>Result of a successful connection test; %1 database name, %2 server (host name or socket folder), %3 user name.</extracomment>
        <translation>Connecté à la base de données « %1 » sur %2 en tant qu'utilisateur « %3 ».</translation>
    </message>
    <message id="M319">
        <source>The database on the server holds no tables yet. "Use this server" creates empty tables; "Copy this database to the server" brings along the patients, measurements and reports of this workstation.</source>
        <extracomment>Result of a connection test when the server database is still empty.</extracomment>
        <translation>La base de données du serveur ne contient encore aucune table. Le bouton « utiliser ce serveur » crée des tables vides ; le bouton « copier cette base de données sur le serveur » y transfère en plus les patients, les mesures et les rapports de ce poste de travail.</translation>
    </message>
    <message id="M320">
        <source>The database server cannot be reached. Check the host name, the port and the network, and whether the server is running.</source>
        <extracomment>Connection failure: no answer from the server.</extracomment>
        <translation>Le serveur de base de données ne peut pas être joint. Vérifiez le nom d'hôte, le port et le réseau, et assurez-vous que le serveur est en marche.</translation>
    </message>
    <message id="M321">
        <source>The database server refused the login. Check the user name, and the password for it in the file .pgpass in your home folder.</source>
        <extracomment>Connection failure: wrong user or password.</extracomment>
        <translation>Le serveur de base de données a refusé l'authentification. Vérifiez le nom d'utilisateur ainsi que le mot de passe correspondant dans le fichier .pgpass de votre dossier personnel.</translation>
    </message>
    <message id="M322">
        <source>The database named in the connection does not exist on the server. Check its name, or ask the administrator of the server to create it.</source>
        <extracomment>Connection failure: the database does not exist.</extracomment>
        <translation>La base de données indiquée dans les paramètres de connexion n'existe pas sur le serveur. Vérifiez son nom ou demandez à l'administrateur du serveur de la créer.</translation>
    </message>
    <message id="M323">
        <source>The database on the server belongs to another version of the program and cannot be used. Nothing was changed.</source>
        <extracomment>Connection test: the server database has tables of another version.</extracomment>
        <translation>La base de données du serveur appartient à une autre version du programme et ne peut pas être utilisée. Aucune modification n'a été effectuée.</translation>
    </message>
    <message id="M324">
        <source>The connection must not contain a password. Write the password into the file .pgpass in your home folder; the program reads it from there.</source>
        <extracomment>Refusal of a connection that holds a password.</extracomment>
        <translation>Les paramètres de connexion ne doivent pas contenir de mot de passe. Inscrivez le mot de passe dans le fichier .pgpass de votre dossier personnel ; c'est là que le programme le lit.</translation>
    </message>
    <message id="M325">
        <source>The connection cannot be read. %1</source>
        <extracomment>Refusal of a connection string that is not understood; %1 is the reason, possibly empty.</extracomment>
        <translation>Les paramètres de connexion ne peuvent pas être interprétés. %1</translation>
    </message>
    <message id="M326">
        <source>The database on the server already holds tables. A database can only be copied into an empty one; nothing was changed.</source>
        <extracomment>Refusal to copy the database file into a server database that is not empty.</extracomment>
        <translation>La base de données du serveur contient déjà des tables. Une base de données ne peut être copiée que dans une base de données vide ; aucune modification n'a été effectuée.</translation>
    </message>
    <message id="M327">
        <source>Copying the database to the server...</source>
        <extracomment>Progress window while the database file is copied to the server.</extracomment>
        <translation>Copie de la base de données sur le serveur...</translation>
    </message>
    <message id="M328">
        <source>The database was copied to the server. From the next start on, the program works with the server. The program now ends.</source>
        <extracomment>After the database file was copied to the server.</extracomment>
        <translation>La base de données a été copiée sur le serveur. À partir du prochain démarrage, le programme utilisera le serveur. Le programme va maintenant se fermer.</translation>
    </message>
    <message id="M329">
        <source>The database could not be copied to the server; nothing was stored there. %1</source>
        <extracomment>The copy to the server failed; %1 is the reason.</extracomment>
        <translation>La base de données n'a pas pu être copiée sur le serveur ; rien n'y a été enregistré. %1</translation>
    </message>
    <message id="M330">
        <source>From the next start on, the program works with the database server. The program now ends.</source>
        <extracomment>After the server was chosen.</extracomment>
        <translation>À partir du prochain démarrage, le programme utilisera le serveur de base de données. Le programme va maintenant se fermer.</translation>
    </message>
    <message id="M331">
        <source>From the next start on, the program works with the database file again. The program now ends.</source>
        <extracomment>After the database file was chosen instead of the server.</extracomment>
        <translation>À partir du prochain démarrage, le programme utilisera de nouveau le fichier de base de données. Le programme va maintenant se fermer.</translation>
    </message>
    <message id="M332">
        <source>The database server cannot be used now. Work with the local database file instead?
Answer No to end the program; it tries the server again at the next start.</source>
        <extracomment>Question at start-up after a server failure message.</extracomment>
        <translation>Le serveur de base de données ne peut pas être utilisé pour le moment. Voulez-vous travailler à la place avec le fichier de base de données local ?
Répondez « non » pour fermer le programme ; il tentera de nouveau d'utiliser le serveur au prochain démarrage.</translation>
    </message>
    <message id="M333">
        <source>This patient was changed at another workstation while you were editing. Your entries are still shown: accept them again to store them over the other changes, or discard them to keep the other changes.</source>
        <extracomment>The edited patient was changed at another workstation meanwhile.</extracomment>
        <translation>Ce patient a été modifié sur un autre poste de travail pendant que vous travailliez sur sa fiche. Vos saisies sont toujours affichées : validez-les à nouveau pour remplacer les autres modifications, ou abandonnez-les pour conserver les autres modifications.</translation>
    </message>
    <message id="M334">
        <source>This patient was deleted at another workstation while you were editing. Your entries are still shown: accept them again to store them as a new patient, or discard them.</source>
        <extracomment>The edited patient was deleted at another workstation meanwhile.</extracomment>
        <translation>Ce patient a été supprimé sur un autre poste de travail pendant que vous travailliez sur sa fiche. Vos saisies sont toujours affichées : validez-les à nouveau pour les enregistrer comme nouveau patient, ou abandonnez-les.</translation>
    </message>
    <message id="M335">
        <source>The connection to the database server was lost, and the last step was not stored. The program connects again with the next step.</source>
        <extracomment>A database step failed because the server connection broke.</extracomment>
        <translation>La connexion au serveur de base de données a été perdue et la dernière étape n'a pas été enregistrée. Le programme se reconnectera à l'étape suivante.</translation>
    </message>
    <message id="M336">
        <source>Writing the copy of the server database...</source>
        <extracomment>Progress window while the server database is copied into a database file.</extracomment>
        <translation>Écriture de la copie de la base de données du serveur...</translation>
    </message>
    <message id="M337">
        <source>CSV, semicolon-separated (*.csv)</source>
        <extracomment>File type offered when saving the chart's values: semicolons between the fields and a decimal comma, as spreadsheets set up for German, Dutch or French read them; name it for the spreadsheets of this language. The part in brackets is the file pattern and stays as it is.</extracomment>
        <translation>CSV pour tableurs en français (*.csv)</translation>
    </message>
    <message id="M338">
        <source>A title holds at most 255 characters; the rest was left out.</source>
        <extracomment>Shown under the report title field when a typed or pasted title was cut at its greatest length.</extracomment>
        <translation>Un titre ne peut pas dépasser 255 caractères ; le reste a été supprimé.</translation>
    </message>
    <message id="M339">
        <source>comparison</source>
        <extracomment>Part of the file name proposed for the values of a chart that compares several patients (Myovera_comparison_24.02.2026.csv); a single word, no characters a file name cannot hold.</extracomment>
        <translation>comparaison</translation>
    </message>
    <message id="M340">
        <source>Muscle tension: %1 %</source>
        <extracomment>First line of the tray icon's tooltip below the product name: the tension risk in percent.</extracomment>
        <translation>Tension musculaire : %1 %</translation>
    </message>
    <message id="M341">
        <source>Show biofeedback window</source>
        <extracomment>Tray menu item: shows the small window with the face.</extracomment>
        <translation>Afficher la fenêtre de biofeedback</translation>
    </message>
    <message id="M342">
        <source>Hide biofeedback window</source>
        <extracomment>Tray menu item: hides the small window with the face; the measurement goes on.</extracomment>
        <translation>Masquer la fenêtre de biofeedback</translation>
    </message>
    <message id="M343">
        <source>Quiet time</source>
        <extracomment>Tray and face menu: a time without warning window and warning tone (for a call or a presentation); the measurement goes on.</extracomment>
        <translation>Période de silence</translation>
    </message>
    <message id="M344">
        <source>For 30 minutes</source>
        <extracomment>Quiet time menu item.</extracomment>
        <translation>Pendant 30 minutes</translation>
    </message>
    <message id="M345">
        <source>For one hour</source>
        <extracomment>Quiet time menu item.</extracomment>
        <translation>Pendant une heure</translation>
    </message>
    <message id="M346">
        <source>Until I end it</source>
        <extracomment>Quiet time menu item: quiet time without an end, ended from the same menu.</extracomment>
        <translation>Jusqu'à ce que je l'arrête</translation>
    </message>
    <message id="M347">
        <source>End quiet time</source>
        <extracomment>Quiet time menu item; a warning that fell due meanwhile shows at once.</extracomment>
        <translation>Arrêter la période de silence</translation>
    </message>
    <message id="M348">
        <source>Open main window</source>
        <extracomment>Tray menu item of the workstation edition.</extracomment>
        <translation>Ouvrir la fenêtre principale</translation>
    </message>
    <message id="M349">
        <source>Quiet time until %1: no warnings</source>
        <extracomment>Shown in the tray's tooltip and read out for the face while quiet time runs; %1 is the time of day it ends.</extracomment>
        <translation>Période de silence jusqu'à %1 : aucun avertissement</translation>
    </message>
    <message id="M350">
        <source>Quiet time until you end it: no warnings</source>
        <extracomment>Shown in the tray's tooltip and read out for the face while quiet time without an end runs.</extracomment>
        <translation>Période de silence jusqu'à ce que vous l'arrêtiez : aucun avertissement</translation>
    </message>
    <message id="M351">
        <source>Start at login</source>
        <extracomment>Options panel check box: the program starts by itself when the user logs in to the desktop.</extracomment>
        <translation>Démarrer à l'ouverture de session</translation>
    </message>
    <message id="M352">
        <source>Quiet time while another program fills the screen</source>
        <extracomment>Options panel check box: quiet time starts by itself during a presentation or a video call shown full screen, and ends with it.</extracomment>
        <translation>Période de silence tant qu'un autre programme occupe tout l'écran</translation>
    </message>
    <message id="M353">
        <source>Sees programs that show their windows through X11; on a Wayland desktop most programs are not seen.</source>
        <extracomment>Tooltip of the check box for quiet time while another program fills the screen.</extracomment>
        <translation>Reconnaît les programmes qui affichent leurs fenêtres par X11 ; sur un bureau Wayland, la plupart des programmes ne sont pas reconnus.</translation>
    </message>
    <message id="M354">
        <source>The start at login could not be changed: %1</source>
        <extracomment>Shown when the autostart entry in the user's configuration folder could not be written or removed; %1 is the system's reason.</extracomment>
        <translation>Le démarrage à l'ouverture de session n'a pas pu être modifié : %1</translation>
    </message>
    <message id="M355">
        <source>EDF+ file (*.edf)</source>
        <extracomment>File type in the save dialog of the online export: a recording of the live session in the European Data Format, which biosignal viewers read. Keep (*.edf).</extracomment>
        <translation>Fichier EDF+ (*.edf)</translation>
    </message>
    <message id="M356">
        <source>The recording could not be written (%1). It ends here; what was written so far can be opened.</source>
        <extracomment>Shown when the EDF+ recording of the live session fails (a full disk, a removed folder); %1 is the reason.</extracomment>
        <translation>L'enregistrement n'a pas pu être écrit (%1). Il s'arrête ici ; ce qui a déjà été écrit peut être ouvert.</translation>
    </message>
    <message id="M357">
        <source>The recording %1 cannot be replayed: %2</source>
        <extracomment>Shown when a recording given to the program to replay is not an EDF+ file of a live session; %1 is the file, %2 the reason.</extracomment>
        <translation>L'enregistrement %1 ne peut pas être rejoué : %2</translation>
    </message>
    <message id="M358">
        <source>Export checked measurements…</source>
        <extracomment>Button under the list of one patient's stored measurements: writes the checked measurements to EDF+ or CSV files; also the title of its save dialog.</extracomment>
        <translation>Exporter les mesures cochées…</translation>
    </message>
    <message id="M359">
        <source>Write the %1 checked measurements into one file, or each into a file of its own?</source>
        <extracomment>Asked before exporting several measurements; %1 is their number. The answers are messages 360 and 361.</extracomment>
        <translation>Écrire les %1 mesures cochées dans un seul fichier, ou chacune dans son propre fichier ?</translation>
    </message>
    <message id="M360">
        <source>One file</source>
        <extracomment>Answer button: all exported measurements in one file.</extracomment>
        <translation>Un seul fichier</translation>
    </message>
    <message id="M361">
        <source>One file each</source>
        <extracomment>Answer button: each exported measurement in a file of its own.</extracomment>
        <translation>Un fichier par mesure</translation>
    </message>
    <message id="M362">
        <source>These files exist already:
%1
Replace them?</source>
        <extracomment>Asked before an export writes over files; %1 lists the files, one per line.</extracomment>
        <translation>Ces fichiers existent déjà :
%1
Les remplacer ?</translation>
    </message>
    <message id="M363">
        <source>%1 files were written to the folder %2.</source>
        <extracomment>Shown after an export into one file per measurement; %1 is the number of files, %2 the folder.</extracomment>
        <translation>%1 fichiers ont été écrits dans le dossier %2.</translation>
    </message>
    <message id="M366">
        <source>The paired device %1 does not answer over Bluetooth.

Please check that the Myovera is switched on and close to this computer (a few metres), then search again.</source>
        <extracomment>Caution after a search: a paired Bluetooth device did not take the connection; %1 is its name and address.</extracomment>
        <translation>L'appareil appairé %1 ne répond pas par Bluetooth.

Vérifiez que le Myovera est allumé et proche de cet ordinateur (quelques mètres), puis relancez la recherche.</translation>
    </message>
    <message id="M367">
        <source>Bluetooth devices could not be searched: the Bluetooth service of this computer (BlueZ) is not running or does not answer. Ask your administrator to install and start it.</source>
        <extracomment>Added to message 174 when the system's Bluetooth service cannot be asked for the paired devices.</extracomment>
        <translation>Les appareils Bluetooth n'ont pas pu être recherchés : le service Bluetooth de cet ordinateur (BlueZ) ne fonctionne pas ou ne répond pas. Demandez à votre administrateur de l'installer et de le démarrer.</translation>
    </message>
    <message id="M368">
        <source>This computer has no Bluetooth adapter, so no Bluetooth device could be searched. Plug in a Bluetooth USB adapter and search again.</source>
        <extracomment>Added to message 174 when the computer has no Bluetooth adapter.</extracomment>
        <translation>Cet ordinateur n'a pas d'adaptateur Bluetooth : aucun appareil Bluetooth n'a donc pu être recherché. Branchez un adaptateur Bluetooth USB et relancez la recherche.</translation>
    </message>
    <message id="M369">
        <source>Bluetooth is switched off on this computer, so no Bluetooth device could be searched. Switch it on in the desktop's Bluetooth settings and search again.</source>
        <extracomment>Added to message 174 when the computer's Bluetooth adapter is switched off.</extracomment>
        <translation>Le Bluetooth est désactivé sur cet ordinateur : aucun appareil Bluetooth n'a donc pu être recherché. Activez-le dans les paramètres Bluetooth du bureau et relancez la recherche.</translation>
    </message>
    <message id="M370">
        <source>Bluetooth is switched off on this computer. Switch it on, so that the Myovera is searched over Bluetooth too?</source>
        <extracomment>Asked before an automatic search when the Bluetooth adapter is switched off; the answers are messages 257 and 258.</extracomment>
        <translation>Le Bluetooth est désactivé sur cet ordinateur. L'activer maintenant, pour que le Myovera soit aussi recherché par Bluetooth ?</translation>
    </message>
    <message id="M371">
        <source>No Myovera is paired with this computer yet. To pair it once:
1. Switch the Myovera on and keep it near the computer.
2. Open the Bluetooth settings of your desktop (for example Settings, Bluetooth).
3. Choose the Myovera in the list of devices; if a PIN is asked for, enter the one given in the device's instructions.
4. Come back here and search again. From then on the Myovera is found by itself.</source>
        <extracomment>Added to message 174 when Bluetooth works but no paired device offers a serial port: how to pair without a terminal.</extracomment>
        <translation>Aucun Myovera n'est encore appairé avec cet ordinateur. Pour l'appairer une fois pour toutes :
1. Allumez le Myovera et gardez-le près de l'ordinateur.
2. Ouvrez les paramètres Bluetooth de votre bureau (par exemple Paramètres, Bluetooth).
3. Choisissez le Myovera dans la liste des appareils ; si un code PIN est demandé, saisissez celui indiqué dans la notice de l'appareil.
4. Revenez ici et relancez la recherche. Le Myovera sera ensuite trouvé tout seul.</translation>
    </message>
    <message id="M372">
        <source>Bluetooth could not be switched on. Switch it on in the desktop's Bluetooth settings; the search goes on with the other ports.</source>
        <extracomment>Shown when the program could not switch the Bluetooth adapter on after question 370.</extracomment>
        <translation>Le Bluetooth n'a pas pu être activé. Activez-le dans les paramètres Bluetooth du bureau ; la recherche continue sur les autres ports.</translation>
    </message>
    <message id="M382">
        <source>Restore a backup...</source>
        <extracomment>Options panel button: opens the list of the automatic backups of the database file.</extracomment>
        <translation>restaurer une sauvegarde...</translation>
    </message>
    <message id="M383">
        <source>Every day it is started, the program writes a backup of the database file into the folder Backups beside it and keeps the last 7 daily and 4 weekly backups. Choose the backup to go back to:</source>
        <extracomment>Text above the list of automatic backups in the restore window. Keep the folder name Backups.</extracomment>
        <translation>Chaque jour où il est démarré, le programme écrit une sauvegarde du fichier de base de données dans le dossier Backups placé à côté et garde les 7 dernières sauvegardes quotidiennes et les 4 dernières hebdomadaires. Choisissez la sauvegarde à laquelle revenir :</translation>
    </message>
    <message id="M384">
        <source>Date|Size|Patients|Measurements</source>
        <extracomment>Column titles of the list of backups, separated by | (keep the three | characters): when it was written, file size, number of patients, number of measurements.</extracomment>
        <translation>Date|Taille|Patients|Mesures</translation>
    </message>
    <message id="M385">
        <source>damaged, incomplete or of another program version</source>
        <extracomment>Shown in the list of backups instead of the numbers of patients and measurements when a backup cannot be read.</extracomment>
        <translation>endommagée, incomplète ou d'une autre version du programme</translation>
    </message>
    <message id="M386">
        <source>No backup has been written yet.</source>
        <extracomment>Shown in the list of backups when there is none yet.</extracomment>
        <translation>Aucune sauvegarde n'a encore été écrite.</translation>
    </message>
    <message id="M387">
        <source>Restore</source>
        <extracomment>Button of the restore window: puts the chosen backup in place of the database (after a question).</extracomment>
        <translation>Restaurer</translation>
    </message>
    <message id="M388">
        <source>The database will be replaced by the backup of %1 (%2 patients, %3 measurements). The current file is kept beside it as %4.

The program then closes; start it again afterwards.

Restore this backup?</source>
        <extracomment>Question before a backup replaces the database: %1 is when the backup was written, %2 and %3 the numbers of patients and measurements in it, %4 the file name under which the current database is kept.</extracomment>
        <translation>La base de données sera remplacée par la sauvegarde du %1 (%2 patients, %3 mesures). Le fichier actuel est conservé à côté sous le nom %4.

Le programme se ferme ensuite ; redémarrez-le.

Restaurer cette sauvegarde ?</translation>
    </message>
    <message id="M389">
        <source>This backup is damaged, incomplete or of another program version and cannot be restored. The database was not changed.</source>
        <extracomment>Shown when the chosen backup fails its check; nothing was changed.</extracomment>
        <translation>Cette sauvegarde est endommagée, incomplète ou d'une autre version du programme ; elle ne peut pas être restaurée. La base de données n'a pas été modifiée.</translation>
    </message>
    <message id="M390">
        <source>The backup could not be put in place of the database (%1). The database was not changed.

The program now closes - please start it again.</source>
        <extracomment>Shown when the backup could not be copied in place of the database (a full disk, missing rights); %1 is the reason. The program then ends.</extracomment>
        <translation>La sauvegarde n'a pas pu remplacer la base de données (%1). La base de données n'a pas été modifiée.

Le programme se ferme maintenant - veuillez le redémarrer.</translation>
    </message>
    <message id="M391">
        <source>Today's backup of the database could not be written into %1 (%2). The database itself is unharmed and the program goes on; the backups written before are kept.</source>
        <extracomment>Told once when the daily backup could not be written (a full disk, a folder without rights); %1 is the backup folder, %2 the reason. The program goes on.</extracomment>
        <translation>La sauvegarde du jour n'a pas pu être écrite dans %1 (%2). La base de données elle-même est intacte et le programme continue ; les sauvegardes précédentes sont conservées.</translation>
    </message>
    <message id="M392">
        <source>Writing today's backup of the database...</source>
        <extracomment>Progress window while the daily backup of a large database is written; the program can be used meanwhile.</extracomment>
        <translation>Écriture de la sauvegarde du jour...</translation>
    </message>
    <message id="M393">
        <source>The database is on the database server. Its backups are made there by the administrator (pg_dump, see the manual); this workstation keeps none.</source>
        <extracomment>Shown by "Restore a backup..." while the program works with a database server. Keep pg_dump.</extracomment>
        <translation>La base de données se trouve sur le serveur de base de données. Ses sauvegardes y sont faites par l'administrateur (pg_dump, voir le manuel) ; ce poste de travail n'en garde aucune.</translation>
    </message>
    <message id="M394">
        <source>Connection on this computer only: nothing crosses the network.</source>
        <extracomment>Database server window, after a test: the server runs on this computer and is reached without the network.</extracomment>
        <translation>Connexion sur cet ordinateur uniquement : rien ne passe par le réseau.</translation>
    </message>
    <message id="M395">
        <source>Encrypted (%1); the server's certificate was verified for %2.</source>
        <extracomment>Database server window, after a test: %1 is the encryption protocol (e.g. TLSv1.3), %2 the server name the certificate was checked for.</extracomment>
        <translation>Chiffrée (%1) ; le certificat du serveur a été vérifié pour %2.</translation>
    </message>
    <message id="M396">
        <source>Encrypted (%1), but the server's certificate was not verified: another computer could pose as the server. Ask your administrator for the certificate authority and add sslmode=verify-full sslrootcert=&lt;file&gt; to the connection.</source>
        <extracomment>Database server window, after a test: encrypted, but the certificate was not checked; %1 is the protocol. Keep sslmode=verify-full sslrootcert=.</extracomment>
        <translation>Chiffrée (%1), mais le certificat du serveur n'a pas été vérifié : un autre ordinateur pourrait se faire passer pour le serveur. Demandez à votre administrateur l'autorité de certification et ajoutez sslmode=verify-full sslrootcert=&lt;fichier&gt; à la connexion.</translation>
    </message>
    <message id="M397">
        <source>Not encrypted: names, birthdays and measurements cross the network readable (the connection asks for this with sslmode).</source>
        <extracomment>Database server window and the main window's database line: the connection asks for no encryption (sslmode=disable or allow). Keep sslmode.</extracomment>
        <translation>Non chiffrée : noms, dates de naissance et mesures passent en clair sur le réseau (la connexion le demande avec sslmode).</translation>
    </message>
    <message id="M398">
        <source>The connection to %1 would not be encrypted: patient data would cross the network readable, so the program does not use it. Ask your administrator to switch on encryption (TLS) on the server. Only in a network you trust may the connection ask for it with sslmode=disable.</source>
        <extracomment>The program refuses an unencrypted connection to another computer; %1 is the server's name. Keep sslmode=disable.</extracomment>
        <translation>La connexion à %1 ne serait pas chiffrée : les données des patients passeraient en clair sur le réseau, le programme ne l'utilise donc pas. Demandez à votre administrateur d'activer le chiffrement (TLS) sur le serveur. Ce n'est que dans un réseau de confiance que la connexion peut le demander avec sslmode=disable.</translation>
    </message>
    <message id="M399">
        <source>The server's certificate could not be verified, so the program does not connect: %1
Check the file of the certificate authority (sslrootcert) and the server's name in the connection.</source>
        <extracomment>The server's certificate could not be verified; %1 is the reason as the database library gives it (in English). Keep sslrootcert.</extracomment>
        <translation>Le certificat du serveur n'a pas pu être vérifié, le programme ne se connecte donc pas : %1
Vérifiez le fichier de l'autorité de certification (sslrootcert) et le nom du serveur dans la connexion.</translation>
    </message>
</context>
</TS>
