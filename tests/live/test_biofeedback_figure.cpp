// The biofeedback figure: face colour, mouth, trend arrow, and the painting
// of its description.
#include "live/BiofeedbackFigure.h"
#include "live/FigurePainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace myovera;

namespace {

// Arc angles in degrees, normalised to 0..360.
double degrees(int angle16) {
    // Qt counts arc angles in sixteenths of a degree; dividing by 16.0 rather than 16 keeps the
    // fraction.
    const double d = angle16 / 16.0;
    // Adds a single turn, which is enough for angles down to -360: -1440 sixteenths are -90
    // degrees and become 270.
    return d < 0 ? d + 360 : d;
}

} // namespace

// The tests take the figure in layers: first the free functions for face, mouth, trend and arrow,
// then BiofeedbackFigure, which remembers values between draws, and last the painter, which turns
// a FigureDescription into pixels. The painting test compares with the description it was given,
// so a changed colour rule fails the colour tests and not that one.
class BiofeedbackFigureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void faceColour_data();
    void faceColour();
    void mouth_data();
    void mouth();
    void trendAverage_data();
    void trendAverage();
    void trendDirectionInWords_data();
    void trendDirectionInWords();
    void arrowColour_data();
    void arrowColour();
    void arrowEnds_data();
    void arrowEnds();
    void everyDrawPushesTheTrendByte();
    void noArrowWhilePowerSaving();
    void paintingFollowsTheDescription_data();
    void paintingFollowsTheDescription();
};

void BiofeedbackFigureTest::faceColour_data() {
    QTest::addColumn<int>("staticValue");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0") << 0 << QColor(0, 255, 0);
    QTest::newRow("10: pure green") << 10 << QColor(0, 255, 0);
    // From 10 to 25 red grows with the square root of the distance from 10, reaching 255 at 25.
    // The factor k is 255 / sqrt(15) = 65.84, so 11 gives 66 and 18 gives sqrt(8) * k = 186.
    QTest::newRow("11") << 11 << QColor(66, 255, 0);
    QTest::newRow("18") << 18 << QColor(186, 255, 0);
    QTest::newRow("25: yellow") << 25 << QColor(255, 255, 0);
    // Above 25 green falls with the square root of the distance to 40: 26 gives sqrt(14) * k = 246
    // and 33 gives sqrt(7) * k = 174.
    QTest::newRow("26: sqrt(14) k") << 26 << QColor(255, 246, 0);
    QTest::newRow("33") << 33 << QColor(255, 174, 0);
    QTest::newRow("40") << 40 << QColor(255, 0, 0);
    QTest::newRow("41: pure red") << 41 << QColor(255, 0, 0);
    QTest::newRow("100") << 100 << QColor(255, 0, 0);
}

void BiofeedbackFigureTest::faceColour() {
    QFETCH(int, staticValue);
    QFETCH(QColor, colour);
    // The namespace is spelled out because the test slot of the same name hides the free function
    // inside this class.
    QCOMPARE(myovera::faceColour(staticValue), colour);
}

void BiofeedbackFigureTest::mouth_data() {
    QTest::addColumn<int>("staticValue");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom"); // exclusive
    QTest::addColumn<bool>("smile");
    QTest::newRow("0: widest smile") << 0 << 60 << 85 << true;
    QTest::newRow("10") << 10 << 66 << 81 << true;
    // The turning point counts as a smile, one pixel high; the next value already swaps the ends
    // of the arc.
    QTest::newRow("25: flat at 75") << 25 << 75 << 76 << true;
    QTest::newRow("26") << 26 << 75 << 77 << false;
    QTest::newRow("100: widest frown") << 100 << 70 << 95 << false;
}

void BiofeedbackFigureTest::mouth() {
    QFETCH(int, staticValue);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, smile);
    const MouthArc arc = mouthArc(staticValue);
    // A QRect built from two corners includes both of them, hence bottom - 1. For value 0 the box
    // runs from row 60 to row 84, 25 pixels high.
    QCOMPARE(arc.box, QRect(QPoint(30, top), QPoint(59, bottom - 1)));
    const int middle = top + (bottom - top) / 2;
    // Start and end lie on the box's middle row and change sides between smile and frown, which
    // selects the other half of the ellipse. For value 0 the middle is 60 + 25 / 2 = 72.
    QCOMPARE(arc.start, QPoint(smile ? 20 : 70, middle));
    QCOMPARE(arc.end, QPoint(smile ? 70 : 20, middle));
    // A smile is the lower half (through 270 degrees), a frown the upper one.
    const double through = std::fmod(degrees(arc.startAngle16) + arc.spanAngle16 / 32.0, 360);
    // Start plus half the span is the middle of the arc; dividing sixteenths by 32 halves and
    // converts in one step. Starting at 180 with a span of 180 gives 270. One degree of tolerance
    // leaves room for angles that are not exact.
    QVERIFY2(qAbs(through - (smile ? 270 : 90)) < 1, qPrintable(QString::number(through)));
}

void BiofeedbackFigureTest::trendAverage_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("average");
    QTest::newRow("level") << 45 << 45 << 45 << 45;
    // 91 / 3 is 30.33, and the fraction is dropped.
    QTest::newRow("integer division") << 90 << 0 << 1 << 30;
    QTest::newRow("limited to 90") << 100 << 90 << 90 << 90;
    // The sum is 765, more than a byte holds, so it has to be formed in a wider type before the
    // limit of 90 applies.
    QTest::newRow("trend bytes 255") << 255 << 255 << 255 << 90;
}

void BiofeedbackFigureTest::trendAverage() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, average);
    QCOMPARE(myovera::trendAverage({quint8(a), quint8(b), quint8(c)}), average);
}

// The words follow the arrow's colour: fully red from 50, fully green to 40.
void BiofeedbackFigureTest::trendDirectionInWords_data() {
    QTest::addColumn<int>("average");
    QTest::addColumn<TrendDirection>("direction");
    QTest::newRow("down") << 0 << TrendDirection::Falling;
    QTest::newRow("40: fully green") << 40 << TrendDirection::Falling;
    QTest::newRow("41") << 41 << TrendDirection::Level;
    QTest::newRow("45: level") << 45 << TrendDirection::Level;
    QTest::newRow("49") << 49 << TrendDirection::Level;
    QTest::newRow("50: fully red") << 50 << TrendDirection::Rising;
    QTest::newRow("up") << 90 << TrendDirection::Rising;
}

void BiofeedbackFigureTest::trendDirectionInWords() {
    QFETCH(int, average);
    QFETCH(TrendDirection, direction);
    QCOMPARE(trendDirection(average), direction);
    const QColor face(128, 128, 0);
    // The face has both channels at half strength, so a full red or green in the arrow must come
    // from the trend and not from the face.
    const QColor arrow = myovera::arrowColour(face, average);
    if (direction == TrendDirection::Rising)
        QCOMPARE(arrow.red(), 255);
    if (direction == TrendDirection::Falling)
        QCOMPARE(arrow.green(), 255);
}

void BiofeedbackFigureTest::arrowColour_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<int>("u");
    QTest::addColumn<QColor>("arrow");
    QTest::newRow("level: face colour") << QColor(255, 246, 0) << 45 << QColor(255, 246, 0);
    // 45 is level and leaves the face colour alone. Above it red is full and green shrinks towards
    // 90: 255 * 40 / 45 = 226.67, so 227. Below it the channels swap roles, as the falling row
    // shows.
    QTest::newRow("green face, rising a little") << QColor(0, 255, 0) << 50 << QColor(255, 227, 0);
    QTest::newRow("green face, steepest rise") << QColor(0, 255, 0) << 90 << QColor(255, 0, 0);
    QTest::newRow("yellow face, falling") << QColor(255, 255, 0) << 40 << QColor(227, 255, 0);
    QTest::newRow("red face, steepest fall") << QColor(255, 0, 0) << 0 << QColor(0, 255, 0);
}

void BiofeedbackFigureTest::arrowColour() {
    QFETCH(QColor, face);
    QFETCH(int, u);
    QFETCH(QColor, arrow);
    QCOMPARE(myovera::arrowColour(face, u), arrow);
}

void BiofeedbackFigureTest::arrowEnds_data() {
    QTest::addColumn<int>("u");
    QTest::addColumn<QLine>("shaft");
    QTest::addColumn<QPoint>("tip");
    QTest::addColumn<QPoint>("head1");
    QTest::addColumn<QPoint>("head2");
    QTest::newRow("level") << 45 << QLine(100, 65, 160, 65) << QPoint(163, 65) << QPoint(143, 58)
                           << QPoint(143, 72);
    QTest::newRow("up") << 90 << QLine(130, 95, 130, 35) << QPoint(130, 32) << QPoint(123, 52)
                        << QPoint(137, 52);
    QTest::newRow("down") << 0 << QLine(130, 35, 130, 95) << QPoint(130, 98) << QPoint(137, 78)
                          << QPoint(123, 78);
    // The arrow turns about (130, 65) by two degrees per step from 45, so 60 means 30 degrees
    // upwards. Half the shaft is 30 long: 30 * cos 30 = 26 gives x from 104 to 156, and 30 * sin
    // 30 = 15 gives y from 80 to 50, since y grows downwards.
    QTest::newRow("rising") << 60 << QLine(104, 80, 156, 50) << QPoint(159, 49) << QPoint(138, 52)
                            << QPoint(145, 65);
}

void BiofeedbackFigureTest::arrowEnds() {
    QFETCH(int, u);
    QFETCH(QLine, shaft);
    QFETCH(QPoint, tip);
    QFETCH(QPoint, head1);
    QFETCH(QPoint, head2);
    // The colour plays no part in the geometry, so any will do here.
    const TrendArrow arrow = trendArrow(u, Qt::red);
    QCOMPARE(arrow.shaft, shaft);
    // Both head lines start at the tip, which lies 3 pixels beyond the end of the shaft along its
    // direction.
    QCOMPARE(arrow.headLines[0], QLine(tip, head1));
    QCOMPARE(arrow.headLines[1], QLine(tip, head2));
}

void BiofeedbackFigureTest::everyDrawPushesTheTrendByte() {
    BiofeedbackFigure figure;
    figure.drawFigure(30, 0, false);
    figure.drawFigure(30, 0, false);
    // Repaints with the stored values: after three of them the arrow shows
    // that byte alone.
    FigureDescription d = figure.drawFigure(30, 90, false);
    // The arrow shows the average of the last three trend bytes: (0 + 0 + 90) / 3 = 30. Three
    // draws also push out whatever a new figure starts with.
    QCOMPARE(d.arrow->shaft, trendArrow(30, Qt::red).shaft);
    // A plain repaint is not neutral: it pushes the stored byte again. The averages go from 30
    // over 60 to 90, so the arrow moves on without any new data.
    d = figure.drawFigure(figure.staticValue(), figure.trendByte(), false);
    d = figure.drawFigure(figure.staticValue(), figure.trendByte(), false);
    QCOMPARE(d.arrow->shaft, trendArrow(90, Qt::red).shaft);
    QCOMPARE(d.arrow->colour, myovera::arrowColour(myovera::faceColour(30), 90));
}

void BiofeedbackFigureTest::noArrowWhilePowerSaving() {
    BiofeedbackFigure figure;
    QVERIFY(figure.drawFigure(50, 45, false).arrow);
    QVERIFY(figure.trendArrowShown());
    // Power saving removes only the arrow; the face keeps the colour that its value gives, here
    // red because 50 is above 40.
    const FigureDescription d = figure.drawFigure(50, 45, true);
    QVERIFY(!d.arrow);
    QVERIFY(!figure.trendArrowShown());
    QCOMPARE(d.faceColour, QColor(255, 0, 0));
}

void BiofeedbackFigureTest::paintingFollowsTheDescription_data() {
    QTest::addColumn<int>("staticValue");
    QTest::addColumn<bool>("powerSaving");
    QTest::newRow("relaxed") << 5 << false;
    QTest::newRow("tense") << 26 << false;
    QTest::newRow("power saving") << 80 << true;
}

void BiofeedbackFigureTest::paintingFollowsTheDescription() {
    QFETCH(int, staticValue);
    QFETCH(bool, powerSaving);
    BiofeedbackFigure figure;
    const FigureDescription d = figure.drawFigure(staticValue, 45, powerSaving);
    QImage image(195, 170, QImage::Format_RGB32);
    // Grey differs from the white figure area, so the checks can tell painted pixels from
    // untouched ones.
    image.fill(Qt::gray);
    QPainter painter(&image);
    paintFigure(painter, d);
    painter.end();

    QCOMPARE(image.pixelColor(190, 100), QColor(Qt::white)); // figure area
    QCOMPARE(image.pixelColor(100, 120), QColor(Qt::gray));  // below it: untouched
    QCOMPARE(image.pixelColor(20, 65), d.faceColour);        // cheek
    QCOMPARE(image.pixelColor(45, 62), QColor(Qt::black));   // nose
    QCOMPARE(image.pixelColor(10, 65), QColor(Qt::black));   // outline
    // The shaft turns about this point, so the pixel belongs to the arrow whatever the trend
    // average is.
    const QColor arrowCentre = image.pixelColor(130, 65);
    // The conditional matters beyond the expected value: in power saving d.arrow is empty and must
    // not be dereferenced.
    QCOMPARE(arrowCentre, powerSaving ? QColor(Qt::white) : d.arrow->colour);
}

QTEST_GUILESS_MAIN(BiofeedbackFigureTest)
#include "test_biofeedback_figure.moc"
