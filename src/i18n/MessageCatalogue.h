#pragma once

#include "MessageId.h"

#include <QString>
#include <array>

namespace myovera {

enum class LanguageIndex : quint8 { German = 0, English = 1, Dutch = 2, French = 3 };

constexpr int MessageRowCount = 400; // rows 0 .. 399; numbers that are not used stay empty
constexpr int LanguageCount = 4;

// The program's texts in German, English, Dutch and French, read once from the
// translation files compiled into the program. Constant after construction.
class MessageCatalogue {
public:
    // Form of message 24 (the closing question); all other rows are shared.
    enum class Edition { Workstation, Compact };

    explicit MessageCatalogue(Edition edition);

    // The text of row n in the given language; empty for unused rows.
    const QString& text(int row, LanguageIndex language) const;
    bool hasRow(int row) const;

    // Index values above 3 stand for German.
    static LanguageIndex languageFromIndex(int index);

private:
    std::array<std::array<QString, LanguageCount>, MessageRowCount> rows_;
};

// The current language's texts, by row. Empty until a language
// is applied.
class WorkingTexts {
public:
    const QString& operator[](msg::Id row) const;
    void fill(const MessageCatalogue& catalogue, LanguageIndex language);
    void clear();

private:
    std::array<QString, MessageRowCount> texts_;
};

} // namespace myovera
