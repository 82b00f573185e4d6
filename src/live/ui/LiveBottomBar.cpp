/*
 * Lines up the live controls at the right end of a bar of fixed height and starts with the bar and
 * its controls hidden. Other code shows and hides them directly through the public members; the
 * size policies set here decide whether a hidden control still takes up room.
 */
#include "LiveBottomBar.h"

#include "SpectrumChart.h"
#include "i18n/MessageCatalogue.h"
#include "ui/controls/LedSpeedButton.h"

#include <QHBoxLayout>

namespace myovera {

LiveBottomBar::LiveBottomBar(Clock& clock, QWidget* parent)
    : QWidget(parent), spectrumChart(new SpectrumChart(clock, this)), trendBox(new QWidget(this)),
      onlineExportButton(new LedSpeedButton(this)) {
    setFixedHeight(Height);
    trendBox->setObjectName(QStringLiteral("PaintBox_TrendAbs"));
    trendBox->setFixedSize(80, 66);
    trendBox->setAutoFillBackground(true);
    onlineExportButton->setObjectName(QStringLiteral("ThSpeedButt_OnlineDatSave"));
    onlineExportButton->setFixedSize(188, 24);
    onlineExportButton->setGroupIndex(1);
    onlineExportButton->setAllowAllUp(true);
    onlineExportButton->setMargin(-1);
    onlineExportButton->setLedRadius(10);
    onlineExportButton->setLayoutDirection(Qt::LeftToRight);

    // Hidden controls keep their place, so nothing moves when the spectrum
    // or the button come and go.
    for (QWidget* control :
         {static_cast<QWidget*>(spectrumChart), static_cast<QWidget*>(onlineExportButton)}) {
        // sizePolicy() returns a copy, so the changed policy has to be set again to take effect.
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
        control->hide();
    }
    // Left out of the loop above, so while hidden it takes no room between the spectrum and the
    // button.
    trendBox->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // The leading stretch takes the spare width and pushes the controls to the right.
    layout->addStretch();
    layout->addWidget(spectrumChart);
    layout->addWidget(trendBox);
    layout->addWidget(onlineExportButton);
    hide();
}

void LiveBottomBar::retranslate(const WorkingTexts& texts) {
    onlineExportButton->setCaption(texts[msg::ExportOnlineDataButton]);
    spectrumChart->setAccessibleName(texts[msg::SpectrumChartName]);
}

void LiveBottomBar::setExportLight(bool dynamicDisplayOn) {
    onlineExportButton->colours().clLedColON =
        dynamicDisplayOn ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0xFF, 0x00);
    // The colour was changed directly in the button's colour set, so the repaint is requested
    // here.
    onlineExportButton->update();
}

} // namespace myovera
