/*
 * Writes the fixed texts, patient data and pictures of a report into a text document through one
 * cursor. startNewReport() and startQuickReport() empty the document and write the head they
 * share; the append functions then add their blocks wherever the cursor they are given stands.
 * Each block ends with the cursor in a fresh paragraph, so blocks can follow one another without
 * further breaks. Spacing comes from counted line breaks, so a changed count shifts the layout of
 * what follows.
 */
#include "ReportBuilder.h"

#include "ReportObjects.h"
#include "ReportStyle.h"
#include "db/FieldValues.h"
#include "i18n/MessageCatalogue.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTextDocument>
#include <span>

namespace myovera {

namespace {

// A count of n leaves n - 1 empty paragraphs and the cursor in a new one. Both formats are passed
// so that the new paragraph does not take over those of the paragraph before it.
void lineBreak(QTextCursor& cursor, int count = 1) {
    for (int i = 0; i < count; ++i)
        cursor.insertBlock(paragraphStyle(ParagraphStyle::Normal), textStyle(TextStyle::Normal));
}

// Text in style 0; the line breaks of a field's text (as Windows or any
// other system wrote them) start new paragraphs.
void write(QTextCursor& cursor, const QString& text) {
    // The pair comes first in the pattern; otherwise a Windows line end would match as two line
    // ends and add an empty paragraph.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    // Breaks go only between lines, so the cursor stays at the end of the last one and the caller
    // can go on in it. Empty text adds no paragraph.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            lineBreak(cursor);
        cursor.insertText(lines[i], textStyle(TextStyle::Normal));
    }
}

void writeLine(QTextCursor& cursor, const QString& text, int lineBreaks = 1) {
    write(cursor, text);
    lineBreak(cursor, lineBreaks);
}

// An empty document in the report's style with the cursor in its first,
// style 0 paragraph.
QTextCursor emptyReport(QTextDocument& document) {
    // Clearing comes first, as it would also remove whatever was set up before it.
    document.clear();
    prepareReportDocument(document);
    QTextCursor cursor(&document);
    // The first paragraph exists already and is not made by lineBreak(), so it has to be given its
    // formats here.
    cursor.setBlockFormat(paragraphStyle(ParagraphStyle::Normal));
    cursor.setBlockCharFormat(textStyle(TextStyle::Normal));
    cursor.setCharFormat(textStyle(TextStyle::Normal));
    return cursor;
}

// The head both kinds of report begin with, up to the creation time.
QTextCursor reportHead(QTextDocument& document, const WorkingTexts& texts, const QDateTime& now,
                       const QLocale& locale) {
    QTextCursor cursor = emptyReport(document);
    writeLine(cursor, texts[msg::BrandTagline]);
    insertRule(cursor);
    writeLine(cursor, texts[msg::ReportResultsLine]);
    // The line is left open, because the two reports go on differently: startNewReport() breaks it
    // for the examiner's line, while startQuickReport() lets a rule follow.
    write(cursor, texts[msg::ReportCreatedLine] + u' ' +
                      fieldvalues::shortDate(now.date(), locale) + u' ' +
                      fieldvalues::longTime(now.time(), locale));
    return cursor;
}

// The lines that name a chart's configuration: its application by MeasMode,
// its sensitivity by SchmerzMode. Other values have an empty line.
struct ConfigurationLine {
    quint8 value;
    msg::Id row;
};
constexpr ConfigurationLine ApplicationLines[] = {{1, msg::ShoulderApplication},
                                                  {2, msg::ForearmApplication}};
constexpr ConfigurationLine SensitivityLines[] = {{0, msg::NormalSensitivity},
                                                  {1, msg::HigherSensitivity}};

// A value without an entry gives an empty text. The caller still writes it as a line, so the
// picture keeps its distance from the block's first line.
QString configurationLine(const WorkingTexts& texts, std::span<const ConfigurationLine> lines,
                          quint8 value) {
    for (const ConfigurationLine& line : lines) {
        if (line.value == value)
            return texts[line.row];
    }
    return QString();
}

} // namespace

QTextCursor startNewReport(QTextDocument& document, const WorkingTexts& texts, const QDateTime& now,
                           const QString& examiner, const QLocale& locale) {
    QTextCursor cursor = reportHead(document, texts, now, locale);
    lineBreak(cursor);
    writeLine(cursor, texts[msg::ReportExaminerLine] + u' ' + examiner);
    insertRule(cursor);
    lineBreak(cursor);
    return cursor;
}

void appendPatientHeader(QTextCursor& cursor, const WorkingTexts& texts, const Patient& patient,
                         const QLocale& locale) {
    // Empty fields still get their lines, so the labels keep their order and spacing for each
    // patient. A field with several lines takes one paragraph for each of them. Where 2 breaks are
    // asked for, one empty paragraph follows the text.
    writeLine(cursor, patient.forename + u' ' + patient.surname);
    writeLine(cursor,
              texts[msg::BirthdayLabel] + QStringLiteral(" : ") +
                  (patient.birthday.isValid() ? fieldvalues::shortDate(patient.birthday, locale)
                                              : QString()));
    writeLine(cursor, patient.gender, 2);
    writeLine(cursor, texts[msg::CompanyDeptTaskLabel]);
    writeLine(cursor, patient.companyDeptTask, 2);
    writeLine(cursor, texts[msg::NotesLabel]);
    writeLine(cursor, patient.notes, 3);
    writeLine(cursor, texts[msg::CompanyAddressLabel]);
    writeLine(cursor, patient.companyAddress, 2);
    writeLine(cursor, texts[msg::CompanyPhoneLabel] + QStringLiteral(" :"));
    writeLine(cursor, patient.companyPhone, 2);
    writeLine(cursor, texts[msg::PrivateAddressLabel]);
    writeLine(cursor, patient.privateAddress, 2);
    writeLine(cursor, texts[msg::PrivatePhoneLabel] + QStringLiteral(" :"));
    writeLine(cursor, patient.privatePhone);
    insertRule(cursor);
    lineBreak(cursor);
}

void appendChartBlock(QTextCursor& cursor, const WorkingTexts& texts, const ChartBlock& chart) {
    writeLine(cursor, texts[msg::DiagramConfigurationLine]);
    writeLine(cursor, configurationLine(texts, ApplicationLines, chart.configuration.MeasMode));
    writeLine(cursor, configurationLine(texts, SensitivityLines, chart.configuration.SchmerzMode));
    insertPicture(cursor, chart.picture);
    lineBreak(cursor, 2);
    // Without notes the block ends here, and the two breaks after the picture are its only
    // spacing.
    if (chart.notes.isEmpty())
        return;
    QString notes = chart.notes;
    // Removes the final line end, which would otherwise give split() an empty last line: "a\nb\n"
    // becomes the lines a and b. Only one is removed, so empty lines written at the end of the
    // notes remain.
    if (notes.endsWith(u'\n'))
        notes.chop(1);
    for (const QString& line : notes.split(u'\n'))
        writeLine(cursor, line);
    // The last note line has already opened a new paragraph, so these breaks leave two empty ones
    // before whatever follows.
    lineBreak(cursor, 2);
}

void appendLiveDiagram(QTextCursor& cursor, const QByteArray& diagram) {
    insertPicture(cursor, diagram);
    lineBreak(cursor);
}

QTextCursor startQuickReport(QTextDocument& document, const WorkingTexts& texts,
                             const QDateTime& now, const QByteArray& dynamicDiagram,
                             const QByteArray& staticDiagram, const QLocale& locale) {
    QTextCursor cursor = reportHead(document, texts, now, locale);
    insertRule(cursor);
    lineBreak(cursor);
    // The order of this list is the order in the report. QByteArray is implicitly shared, so
    // building the list does not copy the SVG data.
    for (const QByteArray& diagram : {dynamicDiagram, staticDiagram}) {
        if (!diagram.isEmpty())
            appendLiveDiagram(cursor, diagram);
    }
    return cursor;
}

} // namespace myovera
