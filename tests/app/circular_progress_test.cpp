/*
 * Checks a round progress gauge in two ways: by the numbers it reports and by the pixels it
 * paints. A table of call sequences covers how position and range are clamped and how the
 * percentage is cut to a whole number. The painting tests render the widget off screen at a fixed
 * size and probe single pixels or scan the band that holds the text. The last test drives the
 * gauge from a second thread and expects nothing to change until the main thread processes its
 * events.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>
#include <limits>
#include <thread>

#include "app/circular_progress.h"
#include "tests/support/qt_application.h"

namespace {

class CircularProgressTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
};

// A COLORREF keeps red in its lowest byte, so 0xD77800 reads as blue D7, green 78, red 00.
constexpr QRgb kRing = qRgb(0x00, 0x78, 0xD7);  // COLORREF 0xD77800
constexpr QRgb kBack = qRgb(0xF0, 0xF0, 0xF0);

TEST_F(CircularProgressTest, RangeAndPositionAreClamped) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        std::function<void(CCircularProgress&)> steps;
        int pos;
        int percent;
    };
    const Case cases[] = {
        {"initial", [](CCircularProgress&) {}, 0, 0},
        {"range shrinks below the position",
         [](CCircularProgress& g) {
             // 50 is accepted because the range starts as 0 to 100; the smaller range then has to
             // pull the stored position down to 14.
             g.SetPos(50);
             g.SetRange(0, 14);
         },
         14, 100},
        {"71.4 is cut",
         [](CCircularProgress& g) {
             g.SetRange(0, 14);
             // 10 * 100 / 14 is 71.4, and the fraction is dropped.
             g.SetPos(10);
         },
         10, 71},
        {"below the minimum", [](CCircularProgress& g) { g.SetPos(-5); }, 0, 0},
        {"above the maximum", [](CCircularProgress& g) { g.SetPos(150); }, 100, 100},
        {"range moves above the position",
         [](CCircularProgress& g) {
             g.SetPos(5);
             g.SetRange(20, 40);
         },
         20, 0},
        {"empty range",
         [](CCircularProgress& g) {
             // With no span there is nothing to divide by, so the percentage is expected to be 0
             // while the position is held at 7.
             g.SetRange(7, 7);
             g.SetPos(9);
         },
         7, 0},
        {"range wider than an int",
         [&](CCircularProgress& g) {
             // The span is 2^32 - 1, which overflows int, and so does 0 - kMin; wider arithmetic
             // gives just over 50, cut to 50.
             g.SetRange(kMin, kMax);
             g.SetPos(0);
         },
         0, 50},
        {"upside-down range",
         [](CCircularProgress& g) {
             // The position ends at the second bound, 0, and (0 - 10) / (0 - 10) makes 100
             // percent.
             g.SetRange(10, 0);
             g.SetPos(5);
         },
         0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCircularProgress gauge;
        c.steps(gauge);
        EXPECT_EQ(gauge.GetPos(), c.pos);
        EXPECT_EQ(gauge.Percent(), c.percent);
    }
}

// Columns of the centre band where anything but the ring's inside colour is painted.
struct TextExtent {
    int pixels = 0;
    // Both bounds start outside the scanned columns, so the first differing pixel sets them; they
    // mean nothing while pixels is 0.
    int left = 1000;
    int right = -1;
    QRgb sample = 0;
};

// The farthest corner of the band is about 38 from the centre (55, 55), inside the ring's inner
// radius of 45, so ring pixels are not counted.
TextExtent textIn(const QImage& image, QRgb inside) {
    TextExtent e;
    for (int y = 40; y < 70; ++y) {
        for (int x = 20; x < 90; ++x) {
            if (image.pixel(x, y) == inside) continue;
            ++e.pixels;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.sample = image.pixel(x, y);
        }
    }
    return e;
}

QImage paint(CCircularProgress& gauge) {
    // Every call returns to 110 by 110, which the fixed probe coordinates depend on, even after a
    // test has widened the gauge.
    gauge.resize(110, 110);
    return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(CircularProgressTest, TheRingIsWholeInTheRingColour) {
    CCircularProgress gauge;
    // At 10 percent the probes all round the circle must still match: the ring does not grow with
    // the position.
    gauge.SetPos(10);
    const QImage image = paint(gauge);
    ASSERT_EQ(image.size(), QSize(110, 110));
    // A 10-pixel pen on the circle of diameter 100 at (5, 5): radius 50 around (55, 55).
    for (const QPoint p : {QPoint(55, 7), QPoint(55, 102), QPoint(7, 55), QPoint(102, 55), QPoint(20, 20),
                           QPoint(89, 89)}) {
        EXPECT_EQ(image.pixel(p), kRing) << p.x() << "," << p.y();
    }
    EXPECT_EQ(image.pixel(0, 0), kBack);
    EXPECT_EQ(image.pixel(109, 109), kBack);
    EXPECT_NE(image.pixel(55, 20), kRing);

    // A wider control keeps the ring on its height, centred.
    gauge.resize(200, 110);
    const QImage wide = gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The centre is now x = 100, so 52 and 147 lie 48 and 47 away, within the pen's 45 to 55.
    for (const QPoint p : {QPoint(100, 7), QPoint(52, 55), QPoint(147, 55)}) {
        EXPECT_EQ(wide.pixel(p), kRing) << p.x() << "," << p.y();
    }
    EXPECT_EQ(wide.pixel(20, 55), kBack);
    EXPECT_EQ(wide.pixel(180, 55), kBack);

    gauge.SetRingColor(0x0000FF);
    gauge.SetBackColor(0x00FF00);
    const QImage recoloured = paint(gauge);
    EXPECT_EQ(recoloured.pixel(55, 7), qRgb(0xFF, 0, 0));
    EXPECT_EQ(recoloured.pixel(0, 0), qRgb(0, 0xFF, 0));
}

TEST_F(CircularProgressTest, ThePercentageIsDrawnOnlyWhenShown) {
    CCircularProgress gauge;
    const QRgb inside = paint(gauge).pixel(55, 20);

    gauge.SetPos(0);
    const TextExtent zero = textIn(paint(gauge), inside);
    gauge.SetPos(100);
    const TextExtent full = textIn(paint(gauge), inside);
    EXPECT_GT(zero.pixels, 0);
    // "100%" is wider than "0%", both centred.
    EXPECT_GT(full.right - full.left, zero.right - zero.left);
    EXPECT_NEAR((full.left + full.right) / 2.0, 55, 3);

    gauge.SetPercentColor(0x0000FF);
    const TextExtent red = textIn(paint(gauge), inside);
    // The sample may be a blended glyph edge, so red is compared with blue instead of expecting an
    // exact colour.
    EXPECT_GT(qRed(red.sample), qBlue(red.sample));

    gauge.ShowPercent(false);
    EXPECT_EQ(textIn(paint(gauge), inside).pixels, 0);
}

TEST_F(CircularProgressTest, CallsFromAWorkerAreQueuedToTheWidgetsThread) {
    CCircularProgress gauge;
    ProgressSink& sink = gauge;
    std::thread worker([&] {
        sink.setRange(0, 26);
        for (int p = 0; p <= 13; ++p) sink.setPosition(p);
    });
    worker.join();
    // The worker has finished, yet its calls are still waiting in this thread's event queue.
    EXPECT_EQ(gauge.GetPos(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(gauge.GetPos(), 13);
    EXPECT_EQ(gauge.Percent(), 50);
}

}  // namespace
