# What `cmake --install` puts where, the desktop's entries, icons and
# AppStream data of both editions, and the Debian package (`cpack -G DEB`).

install(TARGETS myovera-workstation myovera-compact myovera-devicesim
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${MYOVERA_DOCDIR}
    RENAME copyright)

# Debian wants the changes of a native package as changelog.gz.
set(MYOVERA_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${MYOVERA_CHANGELOG}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/linux/changelog > ${MYOVERA_CHANGELOG}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/linux/changelog)
add_custom_target(changelog ALL DEPENDS ${MYOVERA_CHANGELOG})
install(FILES ${MYOVERA_CHANGELOG} DESTINATION ${MYOVERA_DOCDIR})

set(MYOVERA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(MYOVERA_EDITIONS Workstation Compact)
set(MYOVERA_Workstation_BINARY myovera-workstation)
set(MYOVERA_Workstation_NAME "Myovera")
set(MYOVERA_Workstation_SUMMARY_EN "Surface-EMG biofeedback with patient records and reports")
set(MYOVERA_Workstation_SUMMARY_DE "Oberflächen-EMG-Biofeedback mit Patientendaten und Berichten")
set(MYOVERA_Workstation_SUMMARY_NL "Oppervlakte-EMG-biofeedback met patiëntgegevens en rapporten")
set(MYOVERA_Workstation_SUMMARY_FR "Biofeedback EMG de surface avec dossiers patients et rapports")
set(MYOVERA_Workstation_EDITION_EN "The workstation edition keeps patients, examiners, measurements and reports in a database, reads out the measurements stored on the device, evaluates them in charts, compares patients and writes reports as RTF, HTML or PDF.")
set(MYOVERA_Workstation_EDITION_DE "Die Arbeitsplatzausgabe verwaltet Patienten, Untersucher, Messungen und Berichte in einer Datenbank, liest die im Gerät gespeicherten Messungen aus, wertet sie in Diagrammen aus, vergleicht Patienten und schreibt Berichte als RTF, HTML oder PDF.")
set(MYOVERA_Workstation_EDITION_NL "De werkplekeditie bewaart patiënten, onderzoekers, metingen en rapporten in een database, leest de in het apparaat opgeslagen metingen uit, beoordeelt ze in grafieken, vergelijkt patiënten en schrijft rapporten als RTF, HTML of PDF.")
set(MYOVERA_Workstation_EDITION_FR "L'édition poste de travail gère patients, examinateurs, mesures et rapports dans une base de données, lit les mesures enregistrées dans l'appareil, les évalue dans des graphiques, compare des patients et rédige des rapports en RTF, HTML ou PDF.")
set(MYOVERA_Workstation_SCREENSHOT workstation_chart_ten_en)
set(MYOVERA_Workstation_SCREENSHOT_CAPTION "Evaluating ten measurements")
set(MYOVERA_Compact_BINARY myovera-compact)
set(MYOVERA_Compact_NAME "Myovera Compact")
set(MYOVERA_Compact_SUMMARY_EN "Guided surface-EMG biofeedback with a quick report")
set(MYOVERA_Compact_SUMMARY_DE "Geführtes Oberflächen-EMG-Biofeedback mit Kurzbericht")
set(MYOVERA_Compact_SUMMARY_NL "Begeleide oppervlakte-EMG-biofeedback met een kort rapport")
set(MYOVERA_Compact_SUMMARY_FR "Biofeedback EMG de surface guidé avec un rapport rapide")
set(MYOVERA_Compact_EDITION_EN "The compact edition guides one person through a measurement, shows the live biofeedback and prints a quick report of the live charts.")
set(MYOVERA_Compact_EDITION_DE "Die Kompaktausgabe führt eine Person durch eine Messung, zeigt das Live-Biofeedback und druckt einen Kurzbericht der Live-Diagramme.")
set(MYOVERA_Compact_EDITION_NL "De compacte editie begeleidt één persoon door een meting, toont de live biofeedback en drukt een kort rapport van de live grafieken af.")
set(MYOVERA_Compact_EDITION_FR "L'édition compacte guide une personne tout au long d'une mesure, affiche le biofeedback en direct et imprime un rapport rapide des graphiques en direct.")
set(MYOVERA_Compact_SCREENSHOT compact_live_en)
set(MYOVERA_Compact_SCREENSHOT_CAPTION "The live display")

set(MYOVERA_ICON_OUTPUTS)
foreach(edition IN LISTS MYOVERA_EDITIONS)
    set(APP_ID com.velmo.Myovera.${edition})
    string(TOLOWER ${edition} edition_lower)
    set(icon ${PROJECT_SOURCE_DIR}/packaging/icons/myovera-${edition_lower}.svg)
    foreach(field BINARY NAME SUMMARY_EN SUMMARY_DE SUMMARY_NL SUMMARY_FR EDITION_EN EDITION_DE
                  EDITION_NL EDITION_FR SCREENSHOT SCREENSHOT_CAPTION)
        set(APP_${field} "${MYOVERA_${edition}_${field}}")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/metainfo.xml.in
        ${CMAKE_BINARY_DIR}/packaging/${APP_ID}.metainfo.xml @ONLY)

    install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/${APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${APP_ID}.svg)

    set(stamp ${MYOVERA_ICON_DIR}/${APP_ID}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND myovera-icons ${icon} ${MYOVERA_ICON_DIR} ${APP_ID}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS myovera-icons ${icon}
        COMMENT "Drawing the icons of ${APP_ID}")
    list(APPEND MYOVERA_ICON_OUTPUTS ${stamp})
endforeach()
add_custom_target(icons ALL DEPENDS ${MYOVERA_ICON_OUTPUTS})
install(DIRECTORY ${MYOVERA_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
    FILES_MATCHING PATTERN "*.png")

set(CPACK_PACKAGE_NAME myovera)
set(CPACK_PACKAGE_VENDOR Velmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velmo <support@velmo.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "surface-EMG biofeedback for the Myovera")
# The long description; CPack puts the summary in front.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"The Myovera is a battery-powered surface-EMG biofeedback device worn on
the shoulder or forearm. This package holds both editions of its desktop
program (myovera-workstation and myovera-compact), the device simulator
myovera-devicesim and the manuals in German, English, Dutch and French.
.
A Myovera paired in the desktop's Bluetooth settings is found by the
program itself (BlueZ, the Serial Port service over RFCOMM). A serial port
(USB adapter, rfcomm binding) needs membership of the dialout group:
sudo usermod -aG dialout <user>, then log out and in again.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins the libraries load at run time, which dpkg-shlibdeps cannot see. The
# programs run on X11 (the xcb platform plugin of libqt6gui6) also on a Wayland
# desktop, where a window cannot keep itself on top, place itself or fade.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6svg6, libqt6gui6")
# The database server driver, for practices that keep their database on a
# PostgreSQL server; XWayland, the X server of a Wayland desktop; BlueZ, which
# tells the paired Bluetooth devices.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6sql6-psql, xwayland, bluez")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
