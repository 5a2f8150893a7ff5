/*
 * Starts rvt as a child process and works its window from outside: xdotool finds, measures and
 * drives it, xprop tells its state, and a grab program brings its pixels back as a PNG. SetUp
 * stores the window's id, which the helpers paste into their command lines, so they depend on it
 * having succeeded. The program reacts in its own time, so an expected change is polled for with
 * Until. A menu pick takes two calls: choose notes the visible windows before it opens the menu,
 * and menuClosed waits for that same list to return.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/umockdev/child_process.h"

// `rvt --simulate` on the X display the test is given (tests/support/run-on-x-display), bare
// or under a window manager, driven with the mouse and keys through xdotool as a user would.
namespace {

// The defaulted comparison covers position and size together, so one poll can wait for a whole
// expected geometry.
struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.width << " x " << g.height << " at " << g.x << "," << g.y;
}


// The limit is checked between calls of `done`, so a slow command inside it can overrun the limit.
// Fifty milliseconds between tries keeps the polling from starting commands without a break.
bool Until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// A window manager lets the desktop pause between the steps of a drag: its move begins only
// when it has taken the pointer.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

// A window manager that follows the EWMH standard sets this root property to a window of its own,
// which xprop prints as "window id"; on a bare display the property is missing.
bool WindowManagerRuns() { return emulated::CommandOutput("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos; }

class RvtOnTheDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under tests/support/run-on-x-display";
        emulated::ChildProcess::Options options;
        options.argv = {RVT_PROGRAM, "--simulate"};
        // A fresh folder for each test, so that nothing one run leaves in its working directory
        // reaches the next.
        options.workingDirectory = settingsFolder.path().string();
        rvt = std::make_unique<emulated::ChildProcess>(options);
        ASSERT_TRUE(Until([&] {
            // xdotool takes the name as a regular expression; the anchors keep out windows whose
            // title merely contains it.
            window = emulated::CommandOutput("xdotool search --onlyvisible --name '^MV-6240AD$'");
            return !window.empty();
        })) << "the mirror window shows";
        // The search prints one id per line. The first is kept without its newline, because it is
        // pasted into later command lines.
        window = window.substr(0, window.find('\n'));
        // Drawn and in place once the first frames of the panel are in.
        ASSERT_TRUE(Until([&] { return geometry().width == 632; }));
    }

    // Parses lines of the form KEY=VALUE and passes over other keys. For "WIDTH=632" the sign is
    // at index 5 and the number is read from index 6. Output with none of the four keys gives a
    // geometry of zeros, which the polls take as not there yet.
    Geometry geometry() const {
        std::istringstream lines(emulated::CommandOutput("xdotool getwindowgeometry --shell " + window));
        Geometry g;
        for (std::string line; std::getline(lines, line);) {
            const auto equals = line.find('=');
            if (equals == std::string::npos) continue;
            const std::string key = line.substr(0, equals);
            const int value = std::atoi(line.c_str() + equals + 1);
            if (key == "X") g.x = value;
            if (key == "Y") g.y = value;
            if (key == "WIDTH") g.width = value;
            if (key == "HEIGHT") g.height = value;
        }
        return g;
    }
    // The id has to stand at the very front of the output, so the window must be the first one
    // listed.
    bool shown() const { return emulated::CommandOutput("xdotool search --onlyvisible --name '^MV-6240AD$'").find(window) == 0; }
    bool inTheTopMostBand() const {
        return emulated::CommandOutput("xprop -id " + window + " _NET_WM_STATE").find("_NET_WM_STATE_ABOVE") != std::string::npos;
    }
    // What the window shows in its client rectangle (x, y, width, height).
    QImage grab(int x, int y, int width, int height) const {
        const Geometry g = geometry();
        const std::string file = (grabFolder.path() / "grab.png").string();
        // With the old picture gone, a grab that fails gives a null image instead of the previous
        // one. The position passed on is the window's plus the rectangle's: x 516 in a window at
        // 100 is 616 on the screen.
        std::remove(file.c_str());
        emulated::CommandOutput(std::string(RVT_WINDOW_GRAB) + " " + file + " " + std::to_string(g.x + x) + " " +
                                std::to_string(g.y + y) + " " + std::to_string(width) + " " + std::to_string(height));
        return QImage(QString::fromStdString(file));
    }
    static std::string shownWindows() { return emulated::CommandOutput("xdotool search --onlyvisible --class rvt"); }
    // Opens the context menu with the right button and picks the item `downs` steps down.
    void choose(int downs) {
        // Noted before the click: the menu shows up as a change in this list, and menuClosed
        // compares with it later.
        windowsWithoutMenu = shownWindows();
        emulated::CommandOutput("xdotool mousemove --window " + window + " 300 150 click 3");
        // A failed assertion here leaves choose but not the test that called it.
        ASSERT_TRUE(Until([&] { return shownWindows() != windowsWithoutMenu; })) << "the menu opens";
        std::string keys;
        // Two steps, for example, give "xdotool key Down Down Return".
        for (int i = 0; i < downs; ++i) keys += " Down";
        emulated::CommandOutput("xdotool key" + keys + " Return");
    }
    bool menuClosed() const {
        return Until([&] { return shownWindows() == windowsWithoutMenu; });
    }

    testing_support::TempDir settingsFolder;
    testing_support::TempDir grabFolder;
    std::unique_ptr<emulated::ChildProcess> rvt;
    std::string window;
    std::string windowsWithoutMenu;
};

// These are presses of Down, not places in the menu: the first press lands on About, and
// separators take none. So TopMost is 2, RightSide 3, Mini 4 and Exit 5.
constexpr int kTopMostItem = 2;    // About, separator, TopMost
constexpr int kRightSideItem = 3;  // then RightSide
constexpr int kExitItem = 5;       // separator, Mini, Exit

// Compares each pixel with the top left one. An image without pixels counts as one colour, as the
// loops never run.
bool OfOneColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) return false;
        }
    }
    return true;
}

// Client rectangles of the right-hand panel.
constexpr std::array<int, 4> kStatusText{516, 30, 110, 70};
// Both rectangles span x 516 to 626, inside the 632-pixel window but beyond the 500 pixels left
// when the right side is hidden.
constexpr std::array<int, 4> kGauge{516, 110, 110, 110};

TEST_F(RvtOnTheDesktop, OpensCentredWithThePanelFocusedSoThatSpaceDoesNotMinimiseIt) {
    std::istringstream screen(emulated::CommandOutput("xdotool getdisplaygeometry"));
    int width = 0, height = 0;
    screen >> width >> height;
    const Geometry g = geometry();
    // Halving odd sizes can lose a pixel, hence the tolerance of 1. On a 1280-pixel screen a
    // 632-pixel window belongs at x 324, as 324 + 316 = 640.
    EXPECT_LE(std::abs(g.x + g.width / 2 - width / 2), 1) << g;
    EXPECT_LE(std::abs(g.y + g.height / 2 - height / 2), 1) << g;
    if (WindowManagerRuns()) {
        EXPECT_TRUE(inTheTopMostBand());
    }

    // Space or Return would press a button that had the focus. The fixed pause gives rvt time to
    // act, since "nothing happened" is no condition to poll for.
    emulated::CommandOutput("xdotool windowfocus --sync " + window + " key space Return");
    Pause();
    EXPECT_TRUE(shown()) << "not minimised";
    EXPECT_TRUE(rvt->running());
}

TEST_F(RvtOnTheDesktop, TopMostAndTheRightPanelChangeInPlaceAndTheWindowStaysOpen) {
    const Geometry start = geometry();
    const bool managed = WindowManagerRuns();
    // Each pick toggles what the step before left, so the order matters: top-most is on at the
    // start, goes off and comes back, then the width goes from 632 to 500 and returns.
    const struct {
        const char* name;
        int item;
        bool topMost;
        int width;
    } steps[] = {
        {"TopMost Cancel", kTopMostItem, false, 632},
        {"TopMost", kTopMostItem, true, 632},
        {"Hide RightSide", kRightSideItem, true, 500},
        {"RightSize Show", kRightSideItem, true, 632},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        choose(step.item);
        ASSERT_TRUE(menuClosed());
        const Geometry expected{start.x, start.y, step.width, start.height};
        EXPECT_TRUE(Until([&] { return geometry() == expected; })) << geometry();
        // Only a window manager keeps the band.
        if (managed) {
            EXPECT_TRUE(Until([&] { return inTheTopMostBand() == step.topMost; }));
        }
        // wait() is evaluated only if rvt has already ended, so it does not hold up a passing
        // test.
        ASSERT_TRUE(rvt->running()) << "rvt ended with " << rvt->wait();
        EXPECT_TRUE(shown());
    }

    choose(kExitItem);
    EXPECT_EQ(rvt->wait(), 0) << "Exit ends the program";
}

TEST_F(RvtOnTheDesktop, DraggedByTheClientArea) {
    const Geometry start = geometry();
    emulated::CommandOutput("xdotool mousemove --window " + window + " 100 100");
    Pause();
    emulated::CommandOutput("xdotool mousedown 1");
    Pause();
    emulated::CommandOutput("xdotool mousemove_relative 10 10");
    Pause();
    emulated::CommandOutput("xdotool mousemove_relative 30 20");
    Pause();
    emulated::CommandOutput("xdotool mouseup 1");
    // Both moves count, the short first one included: 10 + 30 = 40 across and 10 + 20 = 30 down,
    // with the size unchanged.
    const Geometry moved{start.x + 40, start.y + 30, start.width, start.height};
    EXPECT_TRUE(Until([&] { return geometry() == moved; })) << geometry();
    EXPECT_TRUE(rvt->running());
}

// A newcomer's Update: the simulated bench's own image goes to the box with the gauge moving
// from 0% to 100%, no message box comes, and the status text changes with the box's version.
TEST_F(RvtOnTheDesktop, UpdateRunsToItsEndWithTheGaugeMovingAndTheNewVersionShown) {
    const auto shows = [&](const std::array<int, 4>& r) { return grab(r[0], r[1], r[2], r[3]); };
    QImage statusBefore;
    // Once the screen thread has written the box's state and version.
    ASSERT_TRUE(Until([&] {
        // Keeps the last grab, so the picture that passes the check is the one the update is later
        // compared with.
        statusBefore = shows(kStatusText);
        return !statusBefore.isNull() && !OfOneColour(statusBefore);
    })) << "the status text shows";
    // Starts with the gauge before the click, so back() has a picture to compare with from the
    // first round.
    std::vector<QImage> gauges{shows(kGauge)};
    // The click falls below the gauge, on the panel's middle line: 516 + 110 / 2 = 571.
    emulated::CommandOutput("xdotool mousemove --window " + window + " 571 260 click 1");
    ASSERT_TRUE(Until(
        [&] {
            const QImage gauge = shows(kGauge);
            // A picture is stored only when it differs from the last one, so the four asked for
            // below mean at least three visible changes.
            if (gauge != gauges.back()) gauges.push_back(gauge);
            return shows(kStatusText) != statusBefore;
        },
        std::chrono::seconds(60)))
        << "the status text changes";
    EXPECT_GE(gauges.size(), 4u) << "0%, a step or two on the way, 100%";
    EXPECT_TRUE(emulated::CommandOutput("xdotool search --onlyvisible --name '^RVT$'").empty()) << "no message box";
    EXPECT_TRUE(rvt->running());
}

}  // namespace
