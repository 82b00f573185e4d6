#include "ReportTitlePanel.h"

#include "db/ReportRows.h"
#include "db/ui/PanelLook.h"
#include "i18n/MessageCatalogue.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace myovera {

ReportTitlePanel::ReportTitlePanel(const WorkingTexts& texts, QWidget* parent)
    : QFrame(parent),
      PDJLabel_BerichtTitel(panellook::makeLeadLabel(this, "PDJLabel_BerichtTitel")),
      PDJXPEdit_BerichtTitel(new QLineEdit(this)) {
    setObjectName(QStringLiteral("Panel_ContainerBerichtTitel"));
    panellook::styleContainer(*this);
    PDJXPEdit_BerichtTitel->setObjectName(QStringLiteral("PDJXPEdit_BerichtTitel"));
    PDJXPEdit_BerichtTitel->setMaxLength(int(ReportTitleLength));
    PDJLabel_BerichtTitel->setBuddy(PDJXPEdit_BerichtTitel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(PDJLabel_BerichtTitel);
    layout->addWidget(PDJXPEdit_BerichtTitel);
    retranslate(texts);
}

void ReportTitlePanel::retranslate(const WorkingTexts& texts) {
    PDJLabel_BerichtTitel->setText(texts[msg::ReportTitlePrompt]);
    PDJXPEdit_BerichtTitel->setAccessibleName(texts[msg::ReportTitleColumnTitle]);
}

void ReportTitlePanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    PDJXPEdit_BerichtTitel->setFocus();
}

} // namespace myovera
