#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "platform/qt/panel_frame.h"
#include "platform/qt/qt_panel_sink.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"

namespace {

using testing_support::Eventually;

class PaintedWidget : public QWidget {
public:
    platform::QtPanelSink sink{this};
    int paints = 0;
    QRect repainted;  // every area a paint was asked for, since the test cleared it

    // Shown at the size and painted once, so that the test's presents meet a visible window.
    void showAt(int width, int height) {
        resize(width, height);
        show();
        QApplication::processEvents();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        repainted |= event->rect();
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 0));  // the window's own background
        sink.paint(painter, event->rect());
    }
};

// Long enough for a repaint waiting for its display frame to come.
void ProcessEventsForAFrame() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
    while (std::chrono::steady_clock::now() < end) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

class QtPanelSinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
};

// The mirror keeps every colour; a keyed window shows its background through key pixels.
TEST_F(QtPanelSinkTest, KeyColourShowsTheWindowBackground) {
    platform::Canvas canvas(4, 2, 0x00C8C8C8);
    canvas.setPixel(1, 0, 0x000000FF);
    PaintedWidget widget;
    widget.resize(40, 20);

    widget.sink.present(canvas, 4, 2, platform::PanelPlacement{10, 10, 4, 2, {}});
    QImage plain = widget.grab().toImage();
    EXPECT_EQ(plain.pixelColor(10, 10), QColor(0xC8, 0xC8, 0xC8));
    EXPECT_EQ(plain.pixelColor(11, 10), QColor(0xFF, 0, 0));

    widget.sink.present(canvas, 4, 2, platform::PanelPlacement{10, 10, 4, 2, 0x00C8C8C8});
    QImage keyed = widget.grab().toImage();
    EXPECT_EQ(keyed.pixelColor(10, 10), QColor(0, 128, 0));
    EXPECT_EQ(keyed.pixelColor(11, 10), QColor(0xFF, 0, 0));
}

TEST_F(QtPanelSinkTest, StretchesToThePlacement) {
    platform::Canvas canvas(2, 1, 0x00000000);
    canvas.setPixel(1, 0, 0x00FFFFFF);
    PaintedWidget widget;
    widget.sink.present(canvas, 2, 1, platform::PanelPlacement{0, 0, 4, 2, {}});
    const QImage frame = widget.sink.frame();
    ASSERT_EQ(frame.size(), QSize(4, 2));
    EXPECT_EQ(frame.pixelColor(1, 1), QColor(0, 0, 0));
    EXPECT_EQ(frame.pixelColor(2, 1), QColor(255, 255, 255));
}

// Frames from a screen thread never wait for the UI thread; the repaints they ask for
// coalesce and run on the UI thread once it gets to its queue.
TEST_F(QtPanelSinkTest, PresentsFromAnotherThreadCoalesce) {
    PaintedWidget widget;
    widget.showAt(20, 20);
    const int paintsBefore = widget.paints;

    platform::Canvas canvas(8, 8, 0x00FF0000);
    std::thread screen([&] {
        for (int i = 0; i < 500; ++i) {
            canvas.setPixel(0, 0, static_cast<platform::COLORREF>(i));
            widget.sink.present(canvas, 8, 8, platform::PanelPlacement{0, 0, 8, 8, {}});
        }
    });
    screen.join();
    EXPECT_TRUE(Eventually([&] { return widget.paints > paintsBefore; }));
    ProcessEventsForAFrame();

    EXPECT_LT(widget.paints - paintsBefore, 50);
    EXPECT_EQ(widget.sink.frame().pixelColor(0, 0), QColor(499 & 0xFF, 499 >> 8, 0));
}

// A screen presents every pass; only a frame that differs from the one shown costs a copy
// and a repaint.
TEST_F(QtPanelSinkTest, AnUnchangedFrameAsksForNoRepaint) {
    PaintedWidget widget;
    widget.showAt(20, 20);
    platform::Canvas canvas(8, 8, 0x00FF0000);
    const platform::PanelPlacement place{0, 0, 8, 8, {}};
    // A repaint that is asked for comes in its own time; none is known only after a frame.
    auto presentAndRepaint = [&] {
        const int before = widget.paints;
        widget.sink.present(canvas, 8, 8, place);
        return Eventually([&] { return widget.paints > before; });
    };
    EXPECT_TRUE(presentAndRepaint()) << "the first frame";
    const int before = widget.paints;
    widget.sink.present(canvas, 8, 8, place);
    ProcessEventsForAFrame();
    EXPECT_EQ(widget.paints, before) << "the same frame again";
    canvas.setPixel(7, 7, 0x0000FF00);
    EXPECT_TRUE(presentAndRepaint()) << "one pixel changed";
    EXPECT_EQ(widget.sink.frame().pixelColor(7, 7), QColor(0, 0xFF, 0));
    widget.sink.present(canvas, 8, 8, platform::PanelPlacement{1, 1, 8, 8, {}});
    EXPECT_EQ(widget.sink.frameRect().topLeft(), QPoint(1, 1)) << "a new place is a new frame";
}

// The sink skips a canvas it has shown in the same state: every way of writing a canvas must
// count as a change, or the window would keep the old frame.
TEST_F(QtPanelSinkTest, EveryWayOfWritingTheCanvasIsShown) {
    struct Case {
        const char* how;
        void (*write)(platform::Canvas&);
    };
    constexpr platform::COLORREF kNew = 0x0000FF00;
    const Case cases[] = {
        {"setPixel", [](platform::Canvas& c) { c.setPixel(7, 7, kNew); }},
        {"fillRect", [](platform::Canvas& c) { c.fillRect(6, 6, 2, 2, kNew); }},
        {"a row's pixels", [](platform::Canvas& c) { c.row(7)[7] = kNew; }},
        {"clear", [](platform::Canvas& c) { c.clear(kNew); }},
        {"resize", [](platform::Canvas& c) { c.resize(8, 8, kNew); }},
        {"copied over", [](platform::Canvas& c) {
             const platform::Canvas other(8, 8, kNew);
             c = other;
         }},
        {"moved over", [](platform::Canvas& c) { c = platform::Canvas(8, 8, kNew); }},
    };
    const platform::PanelPlacement place{0, 0, 8, 8, {}};
    for (const Case& test : cases) {
        PaintedWidget widget;
        widget.showAt(20, 20);
        platform::Canvas canvas(8, 8, 0x00FF0000);
        widget.sink.present(canvas, 8, 8, place);
        test.write(canvas);
        widget.sink.present(canvas, 8, 8, place);
        EXPECT_EQ(widget.sink.frame().pixelColor(7, 7), QColor(0, 0xFF, 0)) << test.how;
    }
}

std::vector<int> g_repaintWaits;  // UI thread

void RecordingTimer(int ms, QObject* context, std::function<void()> due) {
    g_repaintWaits.push_back(ms);
    QTimer::singleShot(ms, context, std::move(due));
}

// A frame presented right after a repaint waits out the rest of one display frame, never
// longer: the panel follows its program within 16 ms.
TEST_F(QtPanelSinkTest, ARepaintWaitsAtMostOneDisplayFrame) {
    PaintedWidget widget;
    widget.showAt(20, 20);
    platform::Canvas canvas(8, 8, 0x00FF0000);
    const platform::PanelPlacement place{0, 0, 8, 8, {}};
    g_repaintWaits.clear();
    platform::SetPanelRepaintTimer(&RecordingTimer);
    // A present that comes a frame or more after the last repaint waits for nothing: a loaded
    // machine may need a few tries before one comes within the frame.
    for (int i = 0; i < 200 && g_repaintWaits.empty(); ++i) {
        const int before = widget.paints;
        canvas.setPixel(0, 0, static_cast<platform::COLORREF>(i));
        widget.sink.present(canvas, 8, 8, place);
        ASSERT_TRUE(Eventually([&] { return widget.paints > before; })) << "frame " << i;
    }
    platform::SetPanelRepaintTimer(nullptr);
    ASSERT_FALSE(g_repaintWaits.empty()) << "no present came within a frame of a repaint";
    for (const int ms : g_repaintWaits) {
        EXPECT_GT(ms, 0);
        EXPECT_LE(ms, 16);
    }
}

// A change repaints the part of the window it touches, and the window then shows what a
// fresh draw of the same frame shows.
TEST_F(QtPanelSinkTest, AChangeRepaintsOnlyWhereItIs) {
    PaintedWidget widget;
    widget.showAt(60, 40);
    platform::Canvas canvas(32, 16, 0x00C8C8C8);
    const platform::PanelPlacement place{10, 5, 32, 16, 0x00C8C8C8};
    widget.sink.present(canvas, 32, 16, place);
    ASSERT_TRUE(Eventually([&] { return widget.repainted.contains(QRect(10, 5, 32, 16)); }));
    ProcessEventsForAFrame();

    widget.repainted = QRect();
    canvas.setPixel(3, 2, 0x000000FF);
    canvas.setPixel(6, 4, 0x0000FF00);
    widget.sink.present(canvas, 32, 16, place);
    ASSERT_TRUE(Eventually([&] { return !widget.repainted.isEmpty(); }));
    ProcessEventsForAFrame();
    EXPECT_EQ(widget.repainted, QRect(10, 7, 32, 3)) << "the rows that changed";

    PaintedWidget fresh;
    fresh.resize(60, 40);
    fresh.sink.present(canvas, 32, 16, place);
    EXPECT_EQ(widget.grab().toImage(), fresh.grab().toImage());
}

// Over many presents, each changing a few pixels, the frame shown is always the plain render
// of the canvas as it is: a change the sink's compare missed would stay on the window.
TEST_F(QtPanelSinkTest, AfterManyChangesTheFrameIsThePlainRender) {
    PaintedWidget widget;
    std::mt19937 rng(7);
    for (const std::optional<platform::COLORREF> key : {std::optional<platform::COLORREF>{}, std::optional<platform::COLORREF>{0x00C8C8C8}}) {
        platform::Canvas canvas(37, 9, 0x00C8C8C8);
        const platform::PanelPlacement place{2, 3, 37, 9, key};
        for (int step = 0; step < 200; ++step) {
            for (int n = static_cast<int>(rng() % 4); n > 0; --n) {
                canvas.setPixel(static_cast<int>(rng() % 37), static_cast<int>(rng() % 9),
                                rng() % 2 == 0 ? 0x00C8C8C8 : rng() & 0xFFFFFF);
            }
            widget.sink.present(canvas, 37, 9, place);
            QImage plain;
            platform::RenderPanelFramePlain(canvas, 37, 9, place, plain);
            ASSERT_EQ(widget.sink.frame(), plain) << "step " << step;
        }
    }
}

}  // namespace
