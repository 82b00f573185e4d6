// A stored report as the database gives it back: read into a report
// document, or refused with a reason, never half read.
#include "FuzzInput.h"
#include "reports/ReportStorage.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>

using namespace myovera;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray stored(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    document.setPlainText(QStringLiteral("before"));
    QString error;
    if (deserializeReport(stored, document, error)) {
        // A report read once is stored and read again alike.
        const QByteArray again = serializeReport(document);
        QTextDocument copy;
        if (!deserializeReport(again, copy, error) || serializeReport(copy) != again)
            std::abort();
    } else if (document.toPlainText() != QStringLiteral("before") || error.isEmpty()) {
        std::abort();
    }
    QTextDocument target;
    QTextCursor cursor(&target);
    insertStoredReport(cursor, stored);
    return 0;
}
