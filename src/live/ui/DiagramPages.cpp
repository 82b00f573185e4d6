#include "DiagramPages.h"

#include "DynamicChart.h"
#include "ReceptionIndicator.h"
#include "StaticChart.h"
#include "i18n/MessageCatalogue.h"
#include "live/LiveChartRules.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace myovera {

DiagramPages::DiagramPages(Clock& clock, QWidget* parent)
    : QTabWidget(parent), PDJXPTabSheet_Stat(new QWidget), PDJXPTabSheet_Dyn(new QWidget),
      Chart_Stat(new StaticChart(PDJXPTabSheet_Stat)),
      Chart_Dyn(new DynamicChart(clock, PDJXPTabSheet_Dyn)),
      PDJXPCheckBox_DynAnzeige(new QCheckBox(PDJXPTabSheet_Dyn)),
      Panel_Datenempfang(new ReceptionIndicator), PDJLabel_Datenempfang(new QLabel) {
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

    // The indicator sits in the free corner right of the chart titles, so
    // that long tab captions keep the whole width.
    reception_ = new QWidget(this);
    auto* receptionLayout = new QHBoxLayout(reception_);
    receptionLayout->setContentsMargins(0, 0, 0, 0);
    receptionLayout->addWidget(Panel_Datenempfang);
    receptionLayout->addWidget(PDJLabel_Datenempfang);
    PDJLabel_Datenempfang->setObjectName(QStringLiteral("PDJLabel_Datenempfang"));
    PDJLabel_Datenempfang->setBuddy(Panel_Datenempfang); // names it for a screen reader

    addTab(PDJXPTabSheet_Stat, QString());
    addTab(PDJXPTabSheet_Dyn, QString());
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        Q_EMIT pageShown(widget(index) == PDJXPTabSheet_Dyn);
        Q_EMIT pageChosen(widget(index) == PDJXPTabSheet_Dyn);
    });
    connect(PDJXPCheckBox_DynAnzeige, &QCheckBox::clicked, this,
            &DiagramPages::dynamicDisplayClicked);
    hide();
}

void DiagramPages::setApplication(const WorkingTexts& texts, int application) {
    Chart_Dyn->setThreshold(dynamicThresholdLine(quint8(application)));
    if (application != devicecode::Shoulder && application != devicecode::Forearm)
        return;
    application_ = application;
    const bool shoulder = application == devicecode::Shoulder;
    setTabText(indexOf(PDJXPTabSheet_Stat),
               texts[shoulder ? msg::ShoulderRiskTabCaption : msg::ForearmRiskTabCaption]);
    Chart_Stat->setTitle(
        texts[shoulder ? msg::ShoulderRiskChartTitle : msg::ForearmRiskChartTitle]);
}

void DiagramPages::retranslate(const WorkingTexts& texts) {
    setApplication(texts, application_);
    setTabText(indexOf(PDJXPTabSheet_Dyn), texts[msg::ActivationChartTitle]);
    Chart_Dyn->setTitles(texts[msg::ActivationChartTitle], texts[msg::ActivationAxisTitle]);
    PDJXPCheckBox_DynAnzeige->setText(texts[msg::PlotActivityCheckBox]);
    PDJLabel_Datenempfang->setText(texts[msg::DataIndicatorCaption]);
    placeReceptionIndicator();
}

void DiagramPages::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    placeReceptionIndicator();
}

void DiagramPages::placeReceptionIndicator() {
    reception_->adjustSize();
    reception_->move(width() - reception_->width() - 12, tabBar()->sizeHint().height() + 6);
    reception_->raise();
}

bool DiagramPages::dynamicPageActive() const {
    return currentWidget() == PDJXPTabSheet_Dyn;
}

void DiagramPages::selectStaticPage() {
    selectPage(PDJXPTabSheet_Stat);
}

void DiagramPages::selectDynamicPage() {
    selectPage(PDJXPTabSheet_Dyn);
}

void DiagramPages::selectPage(QWidget* page) {
    if (page == currentWidget())
        return;
    {
        const QSignalBlocker quiet(this);
        setCurrentWidget(page);
    }
    Q_EMIT pageShown(page == PDJXPTabSheet_Dyn);
}

bool DiagramPages::dynamicDisplayChecked() const {
    return PDJXPCheckBox_DynAnzeige->isChecked();
}

void DiagramPages::setDynamicDisplayChecked(bool checked) {
    PDJXPCheckBox_DynAnzeige->setChecked(checked);
}

} // namespace myovera
