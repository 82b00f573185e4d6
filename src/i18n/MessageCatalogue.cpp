/*
 * Loads the texts by row and language in the constructor and hands them out by reference.
 * WorkingTexts copies one language's column out of the catalogue, so its callers look texts up by
 * row alone. A row out of range gives an empty text in both classes rather than an error.
 */
#include "MessageCatalogue.h"

#include <QTranslator>

namespace myovera {

namespace {

// Translation files compiled into the program, in language index order.
constexpr std::array<const char*, LanguageCount> TranslationFiles = {
    ":/i18n/myovera_de.qm", ":/i18n/myovera_en.qm", ":/i18n/myovera_nl.qm", ":/i18n/myovera_fr.qm"};

// Row 7 becomes M007, and row 24 in its compact form M024C.
QByteArray messageId(int row, bool compactForm) {
    return QStringLiteral("M%1%2")
        .arg(row, 3, 10, QLatin1Char('0'))
        .arg(compactForm ? QStringLiteral("C") : QString())
        .toLatin1();
}

const QString& emptyText() {
    static const QString empty;
    return empty;
}

} // namespace

MessageCatalogue::MessageCatalogue(Edition edition) {
    for (int language = 0; language < LanguageCount; ++language) {
        // A file that fails to load leaves its language's column empty; the others are still read.
        QTranslator translator;
        if (!translator.load(QString::fromLatin1(TranslationFiles[size_t(language)])))
            continue;
        for (int row = 0; row < MessageRowCount; ++row) {
            const bool compactForm = edition == Edition::Compact && row == 24;
            rows_[size_t(row)][size_t(language)] =
                translator.translate(nullptr, messageId(row, compactForm).constData());
        }
    }
}

const QString& MessageCatalogue::text(int row, LanguageIndex language) const {
    if (row < 0 || row >= MessageRowCount)
        return emptyText();
    return rows_[size_t(row)][size_t(language)];
}

// English decides: a row filled only in another language does not count.
bool MessageCatalogue::hasRow(int row) const {
    return !text(row, LanguageIndex::English).isEmpty();
}

// Negative values count as German too, so the cast sees only 0 to 3.
LanguageIndex MessageCatalogue::languageFromIndex(int index) {
    if (index < 0 || index > 3)
        return LanguageIndex::German;
    return static_cast<LanguageIndex>(index);
}

const QString& WorkingTexts::operator[](msg::Id row) const {
    if (row < 0 || row >= MessageRowCount)
        return emptyText();
    return texts_[size_t(row)];
}

void WorkingTexts::fill(const MessageCatalogue& catalogue, LanguageIndex language) {
    for (int row = 0; row < MessageRowCount; ++row)
        texts_[size_t(row)] = catalogue.text(row, language);
}

void WorkingTexts::clear() {
    for (auto& text : texts_)
        text.clear();
}

} // namespace myovera
