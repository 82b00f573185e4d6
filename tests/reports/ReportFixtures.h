#pragma once

#include "db/DbTestSupport.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportObjects.h"
#include "reports/ReportStyle.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTextBlock>
#include <QTextDocument>

namespace myovera::test {

const QDateTime ReportTime(QDate(2008, 2, 24), QTime(14, 5, 7));
const QLocale GermanLocale(QLocale::German, QLocale::Germany);

// The plot area of the test pictures is filled with this colour, so that a
// drawn page shows where and how large a picture came out.
const QColor PlotColour(255, 230, 160);
const QRect PlotArea(40, 10, 500, 200); // within the picture's 550 x 250

// A chart-like SVG picture of 550 x 250: a filled plot area with a curve and
// the title under it (also the picture's <title>).
inline QByteArray chartPicture(const QString& title) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(550, 250));
    generator.setViewBox(QRect(0, 0, 550, 250));
    generator.setTitle(title);
    {
        QPainter painter(&generator);
        painter.fillRect(PlotArea, PlotColour);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(PlotArea);
        painter.setPen(QPen(QColor(0, 128, 0), 3));
        painter.drawPolyline(QPolygonF({{40, 200}, {150, 120}, {300, 150}, {540, 30}}));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 215, 550, 30), Qt::AlignCenter, title);
    }
    return buffer.data();
}

inline QString pictureTitle(const QByteArray& svg) {
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    return title.match(QString::fromUtf8(svg)).captured(1);
}

inline Patient samplePatient() {
    Patient patient;
    patient.forename = QStringLiteral("Jürgen");
    patient.surname = QStringLiteral("Müller");
    patient.birthday = QDate(1970, 3, 15);
    patient.gender = QStringLiteral("male");
    patient.companyDeptTask = QStringLiteral("Velmo GmbH / Assembly");
    patient.notes = QStringLiteral("Back pain <since 2007>\r\nDesk job");
    patient.companyAddress = QStringLiteral("Hauptstraße 1\n12345 Berlin");
    patient.companyPhone = QStringLiteral("030 123456");
    patient.privateAddress = QStringLiteral("Nebenweg 2");
    patient.privatePhone = QStringLiteral("030 654321");
    return patient;
}

inline ChartBlock chartBlock(quint8 measMode, quint8 schmerzMode, const QString& title,
                             const QString& notes) {
    ChartBlock chart;
    chart.configuration.MeasMode = measMode;
    chart.configuration.SchmerzMode = schmerzMode;
    chart.picture = chartPicture(title);
    chart.notes = notes;
    return chart;
}

// A report of one patient with two charts, as the analysis task writes it.
inline void writeSampleReport(QTextDocument& document) {
    QTextCursor cursor = startNewReport(document, englishTexts(), ReportTime,
                                        QStringLiteral("Dr. Weber"), GermanLocale);
    appendPatientHeader(cursor, englishTexts(), samplePatient(), GermanLocale);
    appendChartBlock(cursor, englishTexts(),
                     chartBlock(1, 0, QStringLiteral("Shoulder chart"),
                                QStringLiteral("Notes\n05.03.2024 08:30:00\nfelt fine\n\n")));
    appendChartBlock(cursor, englishTexts(),
                     chartBlock(2, 1, QStringLiteral("Forearm chart"),
                                QStringLiteral("Notes\n06.03.2024 09:00:00\n\n")));
}

// What a user might add to a report: text in every style, a centred
// paragraph, characters RTF and HTML reserve, a line separator, a tab, text
// beyond ASCII and a rule.
inline void appendOwnWriting(QTextCursor& cursor) {
    cursor.insertText(QStringLiteral("Summary"), textStyle(TextStyle::Heading));
    cursor.insertBlock(paragraphStyle(ParagraphStyle::Centred), textStyle(TextStyle::Normal));
    cursor.insertText(QStringLiteral("Risk {high} \\ 5 € <b>&"), textStyle(TextStyle::Subheading));
    cursor.insertText(QStringLiteral(" key\tword"), textStyle(TextStyle::Keywords));
    cursor.insertText(QString(QChar::LineSeparator) + QStringLiteral("link"),
                      textStyle(TextStyle::Jump1));
    insertRule(cursor);
    cursor.insertText(QStringLiteral("𝄞 the end"), textStyle(TextStyle::Jump2));
}

// The paragraphs of document, a rule as "<rule>" and a picture as
// "<picture: its title>".
inline QStringList outline(const QTextDocument& document) {
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (isRule(fragment.charFormat()))
                paragraph += QStringLiteral("<rule>");
            else if (isPicture(fragment.charFormat()))
                paragraph += QStringLiteral("<picture: %1>")
                                 .arg(pictureTitle(pictureSvg(fragment.charFormat())));
            else
                paragraph += fragment.text();
        }
        paragraphs << paragraph;
    }
    return paragraphs;
}

// The formats of the document's pictures, in document order.
inline QList<QTextCharFormat> picturesOf(const QTextDocument& document) {
    QList<QTextCharFormat> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (isPicture(it.fragment().charFormat()))
                pictures << it.fragment().charFormat();
        }
    }
    return pictures;
}

// The smallest rectangle holding every pixel of the colour, give or take
// tolerance in each of red, green and blue (for anti-aliased drawings).
inline QRect extentOf(const QImage& image, const QColor& colour, int tolerance = 0) {
    const auto near = [&colour, tolerance](const QColor& pixel) {
        return std::abs(pixel.red() - colour.red()) <= tolerance &&
               std::abs(pixel.green() - colour.green()) <= tolerance &&
               std::abs(pixel.blue() - colour.blue()) <= tolerance;
    };
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y)))
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

} // namespace myovera::test
