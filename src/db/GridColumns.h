#pragma once

#include <QStringList>

namespace myovera::gridcolumns {

// The patient in a grid row: surname, forename, birthday, gender.
inline QStringList patient() {
    return {QStringLiteral("Nachname"), QStringLiteral("Vorname"), QStringLiteral("Geburtstag"),
            QStringLiteral("Geschlecht")};
}

} // namespace myovera::gridcolumns
