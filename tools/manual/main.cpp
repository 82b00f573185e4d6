// Makes one language's manual: its Markdown source, with the screenshots the
// build took of the real windows, as a PDF on A4 with page numbers.
//   myovera-manual <manual.md> <screenshot folder> <language code> <out.pdf>
// A screenshot the text names is <name>_<language code>.png in the folder; a
// missing one fails the build, so that the manual never shows less than it
// says.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <cstdio>

namespace {

// The text width of an A4 page with 2 cm margins, in the pixels the
// document is laid out in (the screen's, also when printing).
double textWidth() {
    return 170 / 25.4 * QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}

struct Failure {
    QString reason;
};

// Gives every picture of document its screenshot, no wider than the page.
void insertScreenshots(QTextDocument& document, const QDir& folder, const QString& language) {
    struct Picture {
        int position;
        QTextImageFormat format;
    };
    QList<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                for (int i = 0; i < fragment.length(); ++i)
                    pictures.append(
                        {fragment.position() + i, fragment.charFormat().toImageFormat()});
            }
        }
    }
    for (Picture& picture : pictures) {
        const QString name = picture.format.name();
        const QString file =
            folder.filePath(QFileInfo(name).completeBaseName() + u'_' + language + ".png");
        const QImage screenshot(file);
        if (screenshot.isNull())
            throw Failure{QStringLiteral("no screenshot %1 for %2").arg(file, name)};
        document.addResource(QTextDocument::ImageResource, QUrl(name), screenshot);
        const double width = std::min<double>(screenshot.width(), textWidth());
        picture.format.setWidth(width);
        picture.format.setHeight(width * screenshot.height() / screenshot.width());
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

// Each chapter begins on a page of its own, headings keep some air above.
void startChaptersOnNewPages(QTextDocument& document) {
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 1 ? 0 : 14 - 2 * level);
        if (level == 2) {
            if (!first)
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            first = false;
        }
        QTextCursor(block).setBlockFormat(format);
    }
}

QByteArray manualPdf(const QString& markdown, const QDir& screenshots, const QString& language) {
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    insertScreenshots(document, screenshots, language);
    startChaptersOnNewPages(document);

    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The printed document keeps 2 cm margins of its own.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(document.begin().text());
        writer.setCreator(QStringLiteral("Myovera"));
        document.print(&writer); // numbers the pages
    }
    return pdf;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr,
                     "usage: myovera-manual <manual.md> <screenshots> <language> <out.pdf>\n");
        return 2;
    }
    QFile source(arguments[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments[1]),
                     qPrintable(source.errorString()));
        return 1;
    }
    try {
        const QByteArray pdf =
            manualPdf(QString::fromUtf8(source.readAll()), QDir(arguments[2]), arguments[3]);
        QSaveFile out(arguments[4]);
        if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.commit()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(arguments[4]),
                         qPrintable(out.errorString()));
            return 1;
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.reason));
        return 1;
    }
    return 0;
}
