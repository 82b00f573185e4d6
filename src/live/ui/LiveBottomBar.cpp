#include "LiveBottomBar.h"

#include "SpectrumChart.h"
#include "i18n/MessageCatalogue.h"
#include "ui/controls/LedSpeedButton.h"

#include <QHBoxLayout>

namespace myovera {

LiveBottomBar::LiveBottomBar(Clock& clock, QWidget* parent)
    : QWidget(parent), Chart_Spectrum(new SpectrumChart(clock, this)),
      PaintBox_TrendAbs(new QWidget(this)), ThSpeedButt_OnlineDatSave(new LedSpeedButton(this)) {
    setFixedHeight(Height);
    PaintBox_TrendAbs->setObjectName(QStringLiteral("PaintBox_TrendAbs"));
    PaintBox_TrendAbs->setFixedSize(80, 66);
    PaintBox_TrendAbs->setAutoFillBackground(true);
    ThSpeedButt_OnlineDatSave->setObjectName(QStringLiteral("ThSpeedButt_OnlineDatSave"));
    ThSpeedButt_OnlineDatSave->setFixedSize(188, 24);
    ThSpeedButt_OnlineDatSave->setGroupIndex(1);
    ThSpeedButt_OnlineDatSave->setAllowAllUp(true);
    ThSpeedButt_OnlineDatSave->setMargin(-1);
    ThSpeedButt_OnlineDatSave->setLedRadius(10);
    ThSpeedButt_OnlineDatSave->setLayoutDirection(Qt::LeftToRight);

    // Hidden controls keep their place, so nothing moves when the spectrum
    // or the button come and go.
    for (QWidget* control : {static_cast<QWidget*>(Chart_Spectrum),
                             static_cast<QWidget*>(ThSpeedButt_OnlineDatSave)}) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
        control->hide();
    }
    PaintBox_TrendAbs->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addStretch();
    layout->addWidget(Chart_Spectrum);
    layout->addWidget(PaintBox_TrendAbs);
    layout->addWidget(ThSpeedButt_OnlineDatSave);
    hide();
}

void LiveBottomBar::retranslate(const WorkingTexts& texts) {
    ThSpeedButt_OnlineDatSave->setCaption(texts[msg::ExportOnlineDataButton]);
    Chart_Spectrum->setAccessibleName(texts[msg::SpectrumChartName]);
}

void LiveBottomBar::setExportLight(bool dynamicDisplayOn) {
    ThSpeedButt_OnlineDatSave->colours().clLedColON =
        dynamicDisplayOn ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0xFF, 0x00);
    ThSpeedButt_OnlineDatSave->update();
}

} // namespace myovera
