/*
 * Builds the text of the online export: a header list and one tab-separated line per dynamic
 * sample. The header takes its wording from the catalogue and its date and time patterns from the
 * locale, after two helpers have adjusted them. The data fields must stay in the order of the
 * column titles.
 */
#include "OnlineExportFormat.h"

#include "LiveState.h"
#include "i18n/MessageCatalogue.h"

#include <QDateTime>
#include <QLocale>

namespace myovera {

namespace {

constexpr QChar Tab = u'\t';

// The locale's short date, always with a four-digit year (24.02.2008).
QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Tested first because replacing yy inside yyyy would double it to eight letters; dd.MM.yy
    // becomes dd.MM.yyyy.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The locale's time with seconds, without the time zone that Qt's long
// format adds.
QString longTimeFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        // A quoted t is literal text and stays; "HH:mm:ss t" loses its zone, and simplified()
        // trims the blank left behind.
        if (quoted || c != u't')
            result += c;
    }
    return result.simplified();
}

} // namespace

QStringList onlineExportHeader(const WorkingTexts& texts, const QDateTime& created,
                               const QLocale& locale) {
    // The blank line and the rule set this header off from earlier content, since the file is
    // opened for appending.
    QStringList lines{QString(),
                      QString(50, u'-'),
                      QString(),
                      QString(),
                      QString(),
                      texts[msg::BrandTagline],
                      texts[msg::ExportFileTitle]};
    lines << texts[msg::CreatedColumnTitle] + QLatin1String(": ") +
                 locale.toString(created.date(), shortDateFormat(locale)) + u' ' +
                 locale.toString(created.time(), longTimeFormat(locale));
    lines << QString();
    QStringList titles;
    for (msg::Id column :
         {msg::ExportColumnHours, msg::ExportColumnMinutes, msg::ExportColumnSeconds,
          msg::ExportColumnMilliseconds, msg::ExportColumnAmplitude,
          msg::ExportColumnRelativeActivation, msg::ExportColumnMedianFrequency})
        titles << texts[column];
    lines << titles.join(Tab);
    return lines;
}

QString onlineExportLine(const QTime& time, const DynamicSample& sample) {
    const QList<int> fields{time.hour(),  time.minute(), time.second(), time.msec(),
                            sample.EArms, sample.EArel,  sample.MF};
    QStringList texts;
    // Plain digits without the locale's grouping: 1234 stays 1234.
    for (int field : fields)
        texts << QString::number(field);
    return texts.join(Tab);
}

} // namespace myovera
