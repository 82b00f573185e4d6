// The device's configuration as the preparation states list it, and the
// pictures of the placement and posture steps.
#include "device/DeviceRecords.h"
#include "i18n/MessageCatalogue.h"
#include "workflow/ConfigurationSummary.h"
#include "workflow/InstructionPictures.h"

#include <QTest>

using namespace myovera;

namespace {

// The expected lines are typed out here instead of being read from the catalogue, so a changed
// English text or a lost mark fails the test. summary_data() joins them with the line ends each
// form needs, and summary() puts the lead text in front and compares the whole string.
const QString Mark = QStringLiteral("\u00A4 ");
const QString Shoulder = Mark + QStringLiteral("Application on the shoulder muscles (hardening)");
const QString Forearm = Mark + QStringLiteral("Application on the forearm (RSI-Syndrome)");
const QString Normal = Mark + QStringLiteral("no existing discomfort (normal sensitivity)");
const QString Higher = Mark + QStringLiteral("with existing discomfort (higher sensitivity)");
const QString NoStorage = Mark + QStringLiteral("without data storage");
const QString Storage = Mark + QStringLiteral("with data storage");

} // namespace

// Both tests are driven by tables: the _data method lists the cases and the method of the same
// name runs once for each. Only summary() needs the texts, which are filled once before the first
// case.
class SummaryAndPicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void summary_data();
    void summary();
    void pictures_data();
    void pictures();

private:
    MessageCatalogue catalogue_{MessageCatalogue::Edition::Compact};
    WorkingTexts texts_;
};

void SummaryAndPicturesTest::initTestCase() {
    // Must be English, as the expected lines are.
    texts_.fill(catalogue_, LanguageIndex::English);
}

void SummaryAndPicturesTest::summary_data() {
    QTest::addColumn<SummaryForm>("form");
    QTest::addColumn<int>("application");
    QTest::addColumn<int>("discomfort");
    QTest::addColumn<int>("storage");
    QTest::addColumn<int>("lead");
    QTest::addColumn<QString>("lines"); // what follows the lead text

    QTest::newRow("running device: two line ends everywhere")
        << SummaryForm::Configuration << 1 << 0 << 0 << int(msg::ConfigurationLeadText)
        << "\n\n" + Shoulder + "\n\n" + Normal + "\n\n" + NoStorage + "\n\n";
    // Storage is 1 here and still gives no line: the form leaves it out, whatever the value. The
    // text also ends without a line end.
    QTest::newRow("prepared for storage: no storage line, last line open")
        << SummaryForm::PreparedForStorage << 2 << 1 << 1 << int(msg::StorageConfigurationLeadText)
        << "\n\n" + Forearm + "\n\n" + Higher;
    QTest::newRow("question: one line end each")
        << SummaryForm::Question << 2 << 1 << 1 << int(msg::DeviceConfigurationQuestion)
        << "\n" + Forearm + "\n" + Higher + "\n" + Storage + "\n";
    // The missing line takes its line end with it, so the next line follows the lead directly and
    // no gap remains.
    QTest::newRow("unknown application: no line")
        << SummaryForm::Question << 0 << 0 << 1 << int(msg::DeviceConfigurationQuestion)
        << "\n" + Normal + "\n" + Storage + "\n";
    // 3, 2 and 3 match no text, which leaves the lead and its two line ends.
    QTest::newRow("values without a text: only the lead")
        << SummaryForm::Configuration << 3 << 2 << 3 << int(msg::ConfigurationLeadText)
        << QStringLiteral("\n\n");
}

void SummaryAndPicturesTest::summary() {
    QFETCH(SummaryForm, form);
    QFETCH(int, application);
    QFETCH(int, discomfort);
    QFETCH(int, storage);
    QFETCH(int, lead);
    QFETCH(QString, lines);
    DeviceIdentity identity;
    identity.Application = quint8(application);
    DeviceConfiguration configuration;
    configuration.MeasMode = 1; // the line follows the identity, not this
    configuration.SchmerzMode = quint8(discomfort);
    configuration.DataStorage = quint8(storage);
    // Comparing the whole string also catches a wrong order of lines and a surplus line end.
    QCOMPARE(configurationSummary(form, texts_, identity, configuration),
             texts_[msg::Id(lead)] + lines);
}

void SummaryAndPicturesTest::pictures_data() {
    QTest::addColumn<InstructionStep>("step");
    QTest::addColumn<int>("application");
    QTest::addColumn<bool>("exists");
    for (auto [step, name] : {std::pair{InstructionStep::Placement, "placement"},
                              std::pair{InstructionStep::Posture, "posture"}}) {
        // 0 and 3 are the neighbours of the two applications that have pictures. With two steps
        // this makes eight cases.
        for (int application : {0, 1, 2, 3})
            QTest::addRow("%s, application %d", name, application)
                << step << application << (application == 1 || application == 2);
    }
}

void SummaryAndPicturesTest::pictures() {
    QFETCH(InstructionStep, step);
    QFETCH(int, application);
    QFETCH(bool, exists);
    const QPixmap picture = instructionPicture(step, quint8(application));
    QCOMPARE(picture.isNull(), !exists);
    // The size is in device-independent pixels: a picture of 1040 x 520 with a pixel ratio of 2
    // counts as 520 x 260 too.
    if (exists)
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(520, 260));
}

QTEST_MAIN(SummaryAndPicturesTest)
#include "test_summary_and_pictures.moc"
