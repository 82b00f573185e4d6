/*
 * Joins subject and date before replacing characters, so the slashes of a locale's short date
 * become dashes as well.
 */
#include "ReportFiles.h"

#include "db/FieldValues.h"

namespace myovera {

QString proposedExportFileName(QDate today, const QString& subject, const QLocale& locale) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name = subject.trimmed();
    // A blank subject adds no underscore, as the prefix already ends in one.
    if (!name.isEmpty())
        name += u'_';
    name += fieldvalues::shortDate(today, locale);
    for (QChar& c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = u'-';
    }
    return QStringLiteral("Myovera_") + name;
}

} // namespace myovera
