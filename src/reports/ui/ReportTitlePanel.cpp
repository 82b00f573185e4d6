#include "ReportTitlePanel.h"

#include "db/ReportRows.h"
#include "i18n/MessageCatalogue.h"
#include "ui/panels/PanelLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace myovera {

ReportTitlePanel::ReportTitlePanel(const WorkingTexts& texts, QWidget* parent)
    : QFrame(parent),
      PDJLabel_BerichtTitel(panellook::makeLeadLabel(this, "PDJLabel_BerichtTitel")),
      PDJXPEdit_BerichtTitel(new QLineEdit(this)),
      titleCutNote(panellook::makeLabel(this, "Label_TitleCutNote")) {
    setObjectName(QStringLiteral("Panel_ContainerBerichtTitel"));
    panellook::styleContainer(*this);
    PDJXPEdit_BerichtTitel->setObjectName(QStringLiteral("PDJXPEdit_BerichtTitel"));
    PDJXPEdit_BerichtTitel->setMaxLength(int(ReportTitleLength));
    PDJLabel_BerichtTitel->setBuddy(PDJXPEdit_BerichtTitel);
    titleCutNote->setWordWrap(true);
    titleCutNote->hide();
    // The line edit stops typing and cuts pasted text at its greatest length;
    // the note says so until the title is shorter again.
    connect(PDJXPEdit_BerichtTitel, &QLineEdit::inputRejected, this, [this] {
        if (PDJXPEdit_BerichtTitel->text().size() >= PDJXPEdit_BerichtTitel->maxLength())
            showTitleCutNote(true);
    });
    connect(PDJXPEdit_BerichtTitel, &QLineEdit::textChanged, this, [this](const QString& title) {
        if (title.size() < PDJXPEdit_BerichtTitel->maxLength())
            showTitleCutNote(false);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(PDJLabel_BerichtTitel);
    layout->addWidget(PDJXPEdit_BerichtTitel);
    layout->addWidget(titleCutNote);
    retranslate(texts);
}

void ReportTitlePanel::retranslate(const WorkingTexts& texts) {
    PDJLabel_BerichtTitel->setText(texts[msg::ReportTitlePrompt]);
    PDJXPEdit_BerichtTitel->setAccessibleName(texts[msg::ReportTitleColumnTitle]);
    titleCutNote->setText(texts[msg::ReportTitleCutNote]);
}

void ReportTitlePanel::showTitleCutNote(bool shown) {
    titleCutNote->setVisible(shown);
    // A screen reader hears the note with the field.
    PDJXPEdit_BerichtTitel->setAccessibleDescription(shown ? titleCutNote->text() : QString());
}

void ReportTitlePanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    PDJXPEdit_BerichtTitel->setFocus();
}

} // namespace myovera
