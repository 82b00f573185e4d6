#include "DiagramPages.h"

#include "DynamicChart.h"
#include "StaticChart.h"
#include "i18n/MessageCatalogue.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace myovera {

DiagramPages::DiagramPages(Clock& clock, QWidget* parent)
    : QTabWidget(parent), PDJXPTabSheet_Stat(new QWidget), PDJXPTabSheet_Dyn(new QWidget),
      Chart_Stat(new StaticChart(PDJXPTabSheet_Stat)),
      Chart_Dyn(new DynamicChart(clock, PDJXPTabSheet_Dyn)),
      PDJXPCheckBox_DynAnzeige(new QCheckBox(PDJXPTabSheet_Dyn)) {
    setObjectName(QStringLiteral("PDJXPPageControl_Diag"));
    setFixedSize(Width, Height);
    PDJXPTabSheet_Stat->setObjectName(QStringLiteral("PDJXPTabSheet_Stat"));
    PDJXPTabSheet_Dyn->setObjectName(QStringLiteral("PDJXPTabSheet_Dyn"));
    PDJXPCheckBox_DynAnzeige->setObjectName(QStringLiteral("PDJXPCheckBox_DynAnzeige"));

    auto* staticLayout = new QVBoxLayout(PDJXPTabSheet_Stat);
    staticLayout->setContentsMargins(0, 0, 0, 0);
    staticLayout->addWidget(Chart_Stat, 0, Qt::AlignCenter);
    auto* dynamicLayout = new QVBoxLayout(PDJXPTabSheet_Dyn);
    dynamicLayout->setContentsMargins(6, 0, 6, 2);
    dynamicLayout->setSpacing(0);
    dynamicLayout->addWidget(Chart_Dyn, 0, Qt::AlignHCenter);
    dynamicLayout->addWidget(PDJXPCheckBox_DynAnzeige);

    addTab(PDJXPTabSheet_Stat, QString());
    addTab(PDJXPTabSheet_Dyn, QString());
    connect(this, &QTabWidget::currentChanged, this,
            [this](int index) { Q_EMIT pageChosen(widget(index) == PDJXPTabSheet_Dyn); });
    connect(PDJXPCheckBox_DynAnzeige, &QCheckBox::clicked, this,
            &DiagramPages::dynamicDisplayClicked);
    hide();
}

void DiagramPages::setApplication(const WorkingTexts& texts, int application) {
    if (application != 1 && application != 2)
        return;
    setTabText(indexOf(PDJXPTabSheet_Stat), texts[application == 1 ? 176 : 177]);
    Chart_Stat->setTitle(texts[application == 1 ? 179 : 180]);
}

void DiagramPages::retranslate(const WorkingTexts& texts, int measMode) {
    setApplication(texts, measMode);
    setTabText(indexOf(PDJXPTabSheet_Dyn), texts[178]);
    Chart_Dyn->setTitles(texts[178], texts[182]);
    PDJXPCheckBox_DynAnzeige->setText(texts[181]);
}

bool DiagramPages::dynamicPageActive() const { return currentWidget() == PDJXPTabSheet_Dyn; }

void DiagramPages::selectStaticPage() { selectPage(PDJXPTabSheet_Stat); }

void DiagramPages::selectDynamicPage() { selectPage(PDJXPTabSheet_Dyn); }

void DiagramPages::selectPage(QWidget* page) {
    const QSignalBlocker quiet(this);
    setCurrentWidget(page);
}

bool DiagramPages::dynamicDisplayChecked() const { return PDJXPCheckBox_DynAnzeige->isChecked(); }

void DiagramPages::setDynamicDisplayChecked(bool checked) {
    PDJXPCheckBox_DynAnzeige->setChecked(checked);
}

} // namespace myovera
