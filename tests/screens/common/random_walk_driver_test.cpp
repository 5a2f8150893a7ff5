// The random walk finds a readout that leaves part of a wider value behind, and passes the same
// readout once it clears its field; it honours a mask only in the state the mask names, fails a
// screen no walk ends on, and carries a screen's own motion into the fresh draw.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "lcd/display_ports.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "tests/support/random_screen_walk.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteReading;

// A bar as long as the voltage in 0.1 V, drawn when the voltage moves; with `clears` false the
// field is never cleared, so a shorter bar leaves the longer one's end.
std::int32_t BarScreen(bool clears) {
    LcdFill565(0, 0, 480, 320, 0x0000);
    std::uint32_t drawn = 0xFFFFFFFF;
    while (g_bScreenRun != 0) {
        if (g_Tick100ms != 0) {
            g_Tick100ms = 0;
            const std::uint32_t length = g_MeasVoltage / 100;
            if (length != drawn) {
                if (clears) LcdFill565(0, 100, 480, 20, 0x0000);
                LcdFill565(0, 100, static_cast<std::uint16_t>(length > 480 ? 480 : length), 20, 0xFFFF);
                drawn = length;
            }
        }
        PresentLcdFenn48();
    }
    return 0;
}

std::int32_t BarWithoutClear() { return BarScreen(false); }
std::int32_t BarWithClear() { return BarScreen(true); }

constexpr SCREEN_FUNC kWithoutClear[] = {BarWithoutClear};
constexpr SCREEN_FUNC kWithClear[] = {BarWithClear};

const ScreenProgram& Program(const SCREEN_FUNC* screens) {
    static ScreenProgram program;
    program = ScreenProgram{.screens = screens,
                            .screenCount = 1,
                            .port = &g_LcdPortFenn48,
                            .present = PresentLcdFenn48,
                            .panelWidth = 480,
                            .panelHeight = 320};
    return program;
}
const ScreenProgram& WithoutClear() { return Program(kWithoutClear); }
const ScreenProgram& WithClear() { return Program(kWithClear); }

void NoReadings(std::uint8_t) { g_MeasVoltage = 0; }

constexpr std::uint32_t kEdges[] = {0, 100, 1000, 30000};
constexpr WalkValue kValues[] = {{"g_MeasVoltage", WriteReading<&SharedReadings::g_MeasVoltage>, 0, 30000, kEdges}};

constexpr testing_support::RandomWalkProgram kFaulty{
    .name = "faulty", .program = WithoutClear, .applyState = NoReadings, .values = kValues, .ciSeeds = 1};
constexpr testing_support::RandomWalkProgram kSound{
    .name = "sound", .program = WithClear, .applyState = NoReadings, .values = kValues, .ciSeeds = 3};

// The driver's own cases take its CI seeds, whatever seeds a long run asks of the programs.
class WalkDriver : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            const char* value = std::getenv(kVariables[i]);
            saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(kVariables[i]);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_[i]) setenv(kVariables[i], saved_[i]->c_str(), 1);
        }
    }

private:
    static constexpr const char* kVariables[] = {"RVT_WALK_SEED", "RVT_WALK_COUNT", "RVT_WALK_START", "RVT_WALK_REPORT"};
    std::optional<std::string> saved_[std::size(kVariables)];
};

// A bar whose length is the screen's own tick count, drawn afresh every tick.
int g_motion = 0;
int g_keptMotion = 0;
std::int32_t MovingBarScreen() {
    while (g_bScreenRun != 0) {
        if (g_Tick20ms != 0) {
            g_Tick20ms = 0;
            ++g_motion;
            LcdFill565(0, 100, 480, 20, 0x0000);
            LcdFill565(0, 100, static_cast<std::uint16_t>(g_motion % 400), 20, 0xFFFF);
        }
        PresentLcdFenn48();
    }
    return 0;
}
void KeepMotion() { g_keptMotion = g_motion; }
void RestoreMotion() { g_motion = g_keptMotion; }

// Screen 1 hands over to screen 0 at once, so no walk can end on it.
std::int32_t HandsOver() {
    g_ScreenIndex = 0;
    return 0;
}

constexpr SCREEN_FUNC kMoving[] = {MovingBarScreen};
constexpr SCREEN_FUNC kHandingOver[] = {BarWithClear, HandsOver};

const ScreenProgram& Moving() { return Program(kMoving); }
const ScreenProgram& HandingOver() {
    static ScreenProgram program;
    program = Program(kHandingOver);
    program.screenCount = 2;
    return program;
}

bool Always() { return true; }
bool Never() { return false; }
constexpr WalkMask kBarMaskAlways[] = {{"the bar", 0, 0, 100, 480, 20, Always}};
constexpr WalkMask kBarMaskNever[] = {{"the bar", 0, 0, 100, 480, 20, Never}};

TEST_F(WalkDriver, FindsAReadoutThatLeavesAWiderValueBehindAndNamesTheSeed) {
    EXPECT_NONFATAL_FAILURE(testing_support::ExpectFreshDrawAfterRandomWalks(kFaulty), "with seed ");
}

TEST_F(WalkDriver, PassesTheReadoutThatClearsItsField) { testing_support::ExpectFreshDrawAfterRandomWalks(kSound); }

TEST_F(WalkDriver, AMaskCoversItsRegionOnlyInTheStateItNames) {
    testing_support::RandomWalkProgram walk = kFaulty;
    walk.masks = kBarMaskNever;
    EXPECT_NONFATAL_FAILURE(testing_support::ExpectFreshDrawAfterRandomWalks(walk), "with seed ");
    walk.masks = kBarMaskAlways;
    testing_support::ExpectFreshDrawAfterRandomWalks(walk);
}

TEST_F(WalkDriver, FailsAScreenNoWalkEndsOn) {
    testing_support::RandomWalkProgram walk = kSound;
    walk.program = HandingOver;
    walk.ciSeeds = 1;  // a whole set under a sanitizer too
    EXPECT_NONFATAL_FAILURE(testing_support::ExpectFreshDrawAfterRandomWalks(walk), "no walk ended on screen 1");
}

TEST_F(WalkDriver, CarriesAScreensOwnMotionIntoTheFreshDraw) {
    testing_support::RandomWalkProgram walk{
        .name = "moving", .program = Moving, .applyState = NoReadings, .values = kValues, .ciSeeds = 1};
    EXPECT_NONFATAL_FAILURE(testing_support::ExpectFreshDrawAfterRandomWalks(walk), "with seed ");
    walk.keepMotion = KeepMotion;
    walk.restoreMotion = RestoreMotion;
    testing_support::ExpectFreshDrawAfterRandomWalks(walk);
}

}  // namespace
