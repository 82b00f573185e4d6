#pragma once

#include "MessageCatalogue.h"

#include <QTranslator>
#include <memory>

namespace myovera {

// Qt's own dialogs and menus (the page set-up, the print preview and print
// dialogs, a text field's context menu) speak the program's language, from
// Qt's translations installed with the system. Without them, they stay
// English.
class QtDialogTexts {
public:
    ~QtDialogTexts();
    // Replaces the translation installed for the previous language.
    void use(LanguageIndex language);

private:
    std::unique_ptr<QTranslator> translator_;
};

} // namespace myovera
