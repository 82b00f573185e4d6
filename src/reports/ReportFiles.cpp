#include "ReportFiles.h"

#include "db/FieldValues.h"

namespace myovera {

QString proposedReportFileName(QDate today, const QLocale& locale) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString date = fieldvalues::shortDate(today, locale);
    for (QChar& c : date) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = u'-';
    }
    return QStringLiteral("Myovera_") + date;
}

} // namespace myovera
