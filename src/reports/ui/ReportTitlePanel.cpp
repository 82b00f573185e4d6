/*
 * Builds the form for a report's title and tells the user when input was cut. The length limit
 * sits in the line edit itself; its inputRejected signal turns the note on and textChanged turns
 * it off, both through showTitleCutNote, so that the visible note and the field's accessible
 * description change together.
 */
#include "ReportTitlePanel.h"

#include "db/ReportRows.h"
#include "i18n/MessageCatalogue.h"
#include "ui/panels/PanelLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace myovera {

ReportTitlePanel::ReportTitlePanel(const WorkingTexts& texts, QWidget* parent)
    : QFrame(parent), titleLabel(panellook::makeLeadLabel(this, "PDJLabel_BerichtTitel")),
      titleEdit(new QLineEdit(this)),
      titleCutNote(panellook::makeLabel(this, "Label_TitleCutNote")) {
    setObjectName(QStringLiteral("Panel_ContainerBerichtTitel"));
    panellook::styleContainer(*this);
    titleEdit->setObjectName(QStringLiteral("PDJXPEdit_BerichtTitel"));
    titleEdit->setMaxLength(int(ReportTitleLength));
    titleLabel->setBuddy(titleEdit);
    titleCutNote->setWordWrap(true);
    titleCutNote->hide();
    // The line edit stops typing and cuts pasted text at its greatest length;
    // the note says so until the title is shorter again.
    connect(titleEdit, &QLineEdit::inputRejected, this, [this] {
        // The line edit can refuse input for reasons other than length, so the note comes only
        // when the field is really full. A cut paste also sends textChanged, but the text then has
        // exactly the greatest length, so the handler below leaves the note standing.
        if (titleEdit->text().size() >= titleEdit->maxLength())
            showTitleCutNote(true);
    });
    connect(titleEdit, &QLineEdit::textChanged, this, [this](const QString& title) {
        if (title.size() < titleEdit->maxLength())
            showTitleCutNote(false);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(titleLabel);
    layout->addWidget(titleEdit);
    layout->addWidget(titleCutNote);
    retranslate(texts);
}

void ReportTitlePanel::retranslate(const WorkingTexts& texts) {
    titleLabel->setText(texts[msg::ReportTitlePrompt]);
    titleEdit->setAccessibleName(texts[msg::ReportTitleColumnTitle]);
    titleCutNote->setText(texts[msg::ReportTitleCutNote]);
}

void ReportTitlePanel::showTitleCutNote(bool shown) {
    titleCutNote->setVisible(shown);
    // A screen reader hears the note with the field.
    titleEdit->setAccessibleDescription(shown ? titleCutNote->text() : QString());
}

// The panel is hidden and shown again during its life, so the focus is set on every show and not
// once in the constructor.
void ReportTitlePanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    titleEdit->setFocus();
}

} // namespace myovera
