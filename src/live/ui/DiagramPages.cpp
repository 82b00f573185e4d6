/*
 * Holds the static and the dynamic chart on two tabs and keeps a user's page change apart from one
 * made by program code. A click on a tab arrives through currentChanged and emits pageShown, then
 * pageChosen. A change from code goes through selectPage(), which blocks that signal and emits
 * pageShown alone. Captions depend on the stored application, so a language change replays the
 * last valid one, and the reception indicator is placed by hand over the tab widget.
 */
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
    : QTabWidget(parent), staticTab(new QWidget), dynamicTab(new QWidget),
      staticChart(new StaticChart(staticTab)), dynamicChart(new DynamicChart(clock, dynamicTab)),
      dynamicDisplayBox(new QCheckBox(dynamicTab)), receptionIndicator(new ReceptionIndicator),
      receptionLabel(new QLabel) {
    setObjectName(QStringLiteral("PDJXPPageControl_Diag"));
    setFixedSize(Width, Height);
    staticTab->setObjectName(QStringLiteral("PDJXPTabSheet_Stat"));
    dynamicTab->setObjectName(QStringLiteral("PDJXPTabSheet_Dyn"));
    dynamicDisplayBox->setObjectName(QStringLiteral("PDJXPCheckBox_DynAnzeige"));

    auto* staticLayout = new QVBoxLayout(staticTab);
    staticLayout->setContentsMargins(0, 0, 0, 0);
    staticLayout->addWidget(staticChart, 0, Qt::AlignCenter);
    auto* dynamicLayout = new QVBoxLayout(dynamicTab);
    dynamicLayout->setContentsMargins(6, 0, 6, 2);
    dynamicLayout->setSpacing(0);
    dynamicLayout->addWidget(dynamicChart, 0, Qt::AlignHCenter);
    dynamicLayout->addWidget(dynamicDisplayBox);

    // The indicator sits in the free corner right of the chart titles, so
    // that long tab captions keep the whole width.
    reception_ = new QWidget(this);
    auto* receptionLayout = new QHBoxLayout(reception_);
    receptionLayout->setContentsMargins(0, 0, 0, 0);
    // Both widgets were created without a parent; adding them to this layout makes reception_
    // their owner.
    receptionLayout->addWidget(receptionIndicator);
    receptionLayout->addWidget(receptionLabel);
    receptionLabel->setObjectName(QStringLiteral("PDJLabel_Datenempfang"));
    receptionLabel->setBuddy(receptionIndicator); // names it for a screen reader

    addTab(staticTab, QString());
    addTab(dynamicTab, QString());
    // Connected after the addTab() calls, because the first page added becomes current and would
    // already emit currentChanged.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        Q_EMIT pageShown(widget(index) == dynamicTab);
        Q_EMIT pageChosen(widget(index) == dynamicTab);
    });
    // clicked() comes from the user's click and not from setChecked(), so
    // setDynamicDisplayChecked() stays silent.
    connect(dynamicDisplayBox, &QCheckBox::clicked, this, &DiagramPages::dynamicDisplayClicked);
    hide();
}

void DiagramPages::setApplication(const WorkingTexts& texts, int application) {
    dynamicChart->setThreshold(dynamicThresholdLine(quint8(application)));
    // An application such as 0 or 3 has set the threshold by now, but leaves the captions and
    // application_ alone.
    if (application != 1 && application != 2)
        return;
    application_ = application;
    setTabText(indexOf(staticTab),
               texts[application == 1 ? msg::ShoulderRiskTabCaption : msg::ForearmRiskTabCaption]);
    staticChart->setTitle(
        texts[application == 1 ? msg::ShoulderRiskChartTitle : msg::ForearmRiskChartTitle]);
}

void DiagramPages::retranslate(const WorkingTexts& texts) {
    setApplication(texts, application_);
    setTabText(indexOf(dynamicTab), texts[msg::ActivationChartTitle]);
    dynamicChart->setTitles(texts[msg::ActivationChartTitle], texts[msg::ActivationAxisTitle]);
    dynamicDisplayBox->setText(texts[msg::PlotActivityCheckBox]);
    receptionLabel->setText(texts[msg::DataIndicatorCaption]);
    // A new caption changes the label's width, and the position is counted from the right edge.
    placeReceptionIndicator();
}

void DiagramPages::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    placeReceptionIndicator();
}

void DiagramPages::placeReceptionIndicator() {
    // The size has to be settled first: a group 100 pixels wide lands at x = 555 - 100 - 12 = 443.
    // No layout moves it, and raise() keeps it above the tab pages.
    reception_->adjustSize();
    reception_->move(width() - reception_->width() - 12, tabBar()->sizeHint().height() + 6);
    reception_->raise();
}

bool DiagramPages::dynamicPageActive() const {
    return currentWidget() == dynamicTab;
}

void DiagramPages::selectStaticPage() {
    selectPage(staticTab);
}

void DiagramPages::selectDynamicPage() {
    selectPage(dynamicTab);
}

void DiagramPages::selectPage(QWidget* page) {
    if (page == currentWidget())
        return;
    {
        // The blocker silences every signal of this object, so its scope must end before pageShown
        // is emitted below.
        const QSignalBlocker quiet(this);
        setCurrentWidget(page);
    }
    Q_EMIT pageShown(page == dynamicTab);
}

bool DiagramPages::dynamicDisplayChecked() const {
    return dynamicDisplayBox->isChecked();
}

void DiagramPages::setDynamicDisplayChecked(bool checked) {
    dynamicDisplayBox->setChecked(checked);
}

} // namespace myovera
