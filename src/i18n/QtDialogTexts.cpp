/*
 * Keeps at most one Qt translation installed and swaps it when the language changes. The old one
 * goes first, so a missing file leaves Qt's built-in English rather than the previous language.
 */
#include "QtDialogTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace myovera {

namespace {

constexpr std::array<const char*, LanguageCount> LanguageCodes = {"de", "en", "nl", "fr"};

} // namespace

QtDialogTexts::~QtDialogTexts() {
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

void QtDialogTexts::use(LanguageIndex language) {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (language == LanguageIndex::English)
        return; // Qt's own language
    auto translator = std::make_unique<QTranslator>();
    const QString name =
        QStringLiteral("qtbase_") + QLatin1String(LanguageCodes[std::size_t(language)]);
    // Kept only if both steps succeed; otherwise the local pointer frees it on return.
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}

} // namespace myovera
