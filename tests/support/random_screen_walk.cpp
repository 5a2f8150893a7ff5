/*
 * Drives a screen program through seeded random walks and checks that the frame left at the end
 * equals the same state drawn afresh, which shows up drawing that depends on leftovers.
 * ExpectFreshDrawAfterRandomWalks picks starts and seeds, and RunWalk sends each pair through
 * RunLoopFrom twice, with a WalkTimer as the panel sink. The program's own presents call the
 * timer, which changes values, pushes keys, raises ticks and finally clears g_bScreenRun to end
 * the loop. CheckEnds then looks at where the walks ended.
 */
#include "tests/support/random_screen_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lcd/display_cache.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/screen_wake.h"
#include "lcd/tick_cascade.h"
#include "lcd/tick_flags.h"
#include "platform/panel_sink.h"
#include "screens/common/screen_random.h"
#include "tests/support/frame_difference.h"
#include "tests/support/recording_services.h"
#include "tests/support/screen_harness.h"

namespace testing_support {

namespace {

constexpr int kTicksPerSecond = 50;
constexpr std::size_t kEventsShown = 40;

// Under a sanitizer every pass costs ten times as much; the states are the release build's to
// cover, so the sanitizer builds walk a quarter of the CI seeds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kCiSeedDivisor = 4;
#else
constexpr int kCiSeedDivisor = 1;
#endif

// A walk that presents this many times a tick without a tick falling due has stopped serving
// time: it is ended and failed.
constexpr int kPresentsPerTickLimit = 64;

// RVT_WALK_START is matched against these names, so a changed word here also changes what a replay
// command must say.
std::string StartName(int start) {
    if (start == kMenuScreen) return "menu";
    if (start == kSetupScreen) return "setup";
    return "screen " + std::to_string(start);
}

// Whole seconds, so blinks and second flags stand in the same phase in both frames.
int WholeSeconds(int ticks) { return (ticks + kTicksPerSecond - 1) / kTicksPerSecond * kTicksPerSecond; }

// An unset and an empty variable both give the fallback. Base 0 accepts 16 and 0x10 alike, and
// text without a number reads as 0.
std::uint32_t EnvNumber(const char* name, std::uint32_t fallback) {
    const char* text = std::getenv(name);
    return text == nullptr || *text == 0 ? fallback : static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0));
}

// The random source of one walk. The standard fixes the sequence of mt19937, and plain remainders
// avoid the library's distributions, whose results may differ between implementations, so a seed
// replays the same walk. An added or dropped draw shifts all that follow it.
class WalkRandom {
public:
    explicit WalkRandom(std::uint32_t seed) : engine_(seed) {}

    std::uint32_t below(std::uint32_t n) { return n == 0 ? 0 : static_cast<std::uint32_t>(engine_() % n); }
    bool perCent(int chance) { return static_cast<int>(below(100)) < chance; }

    // With edges given, four draws in ten land on or beside one. For a value that may pass its
    // range, one in ten goes beyond high. The rest spread evenly over low to high, both included.
    std::uint32_t value(const WalkValue& v) {
        const std::uint32_t kind = below(10);
        if (!v.edges.empty() && kind < 4) {
            const std::uint32_t edge = v.edges[below(static_cast<std::uint32_t>(v.edges.size()))];
            const std::uint32_t near = edge + below(3) - 1;  // one below, at, one above
            // With a range of 0 to 100 and the edge 100, a draw of 101 falls back to 100 unless
            // pastRange lets it through.
            if (v.pastRange) return near;
            return near < v.low || near > v.high ? edge : near;  // wraps below 0 land here too
        }
        if (v.pastRange && kind == 9) {
            switch (below(4)) {
                case 0: return v.high + 1;
                // A high of 100 gives 101 to 200. A high of 0 would leave nothing to spread over,
                // so it gives 1 to 1000 instead.
                case 1: return v.high + 1 + below(v.high == 0 ? 1000 : v.high);
                case 2: return 0xFFFFu;
                default: return 0xFFFFFFFFu;
            }
        }
        // The span of the full 32-bit range wraps to 0; the raw engine output then covers it.
        const std::uint32_t span = v.high - v.low + 1;
        return span == 0 ? static_cast<std::uint32_t>(engine_()) : v.low + below(span);
    }

private:
    std::mt19937 engine_;
};

// The timer of a walk: ticks of random changes, then quiet ticks; after them the frame is kept
// and the run dropped. A fresh draw has no random ticks.
class WalkTimer final : public platform::PanelSink {
public:
    // A null random marks the fresh draw: no values change, no keys are pushed and keepMotion is
    // not called. The walk and the random source are held by reference and pointer, so they must
    // outlive the timer.
    WalkTimer(const RandomWalkProgram& walk, WalkRandom* random, int walkTicks, int settleTicks)
        : walk_(walk), random_(random), walkTicks_(walkTicks), settleTicks_(settleTicks) {}

    bool present(const platform::Canvas& canvas, int, int, const platform::PanelPlacement&) override {
        // While work is noted, a present passes without starting a tick, up to 63 times in a row.
        // The 64th falls through and marks the walk as stalled. Presents with no work noted do not
        // count, and each new tick starts the count again.
        if (ScreenWorkNoted() && ++presentsThisTick_ < kPresentsPerTickLimit) return true;
        if (presentsThisTick_ >= kPresentsPerTickLimit) stalled_ = true;
        presentsThisTick_ = 0;
        if (stalled_ || tick_ >= walkTicks_ + settleTicks_) {
            // The frame is kept one step after the last tick was raised, so that tick has been
            // served. With 150 random and 50 quiet ticks, tick 200 is raised first and the next
            // step keeps the frame.
            kept_ = canvas;
            g_bScreenRun = 0;
        } else {
            // The last random tick has been served: the quiet ticks the fresh draw repeats start here.
            if (tick_ == walkTicks_ && random_ != nullptr && walk_.keepMotion != nullptr) walk_.keepMotion();
            // Ticks count from 1, so ticks 1 to walkTicks_ bring changes and later ones are quiet.
            // The changes come before the flags are raised, so the program meets the new values in
            // the same tick.
            ++tick_;
            if (tick_ <= walkTicks_ && random_ != nullptr) change();
            RaiseTickFlags(kOffscreenCascade, static_cast<std::uint32_t>(tick_));
        }
        WakeScreen();
        return true;
    }

    const platform::Canvas& kept() const { return kept_; }
    const std::vector<std::string>& events() const { return events_; }
    bool stalled() const { return stalled_; }
    // The canvas starts out empty, so a width other than 0 shows that a frame was kept. A stalled
    // walk keeps one too, so stalled() has to be asked first.
    bool finished() const { return kept_.width() != 0; }

private:
    // The percentage may exceed 100: 250 makes two certain changes and a third with a chance of
    // one in two. Keys are drawn separately, at most one a tick.
    void change() {
        const int changes = walk_.changePerCent;
        for (int budget = changes; budget > 0; budget -= 100) {
            if (walk_.values.empty() || !random_->perCent(budget)) continue;
            const WalkValue& v = walk_.values[random_->below(static_cast<std::uint32_t>(walk_.values.size()))];
            const std::uint32_t value = random_->value(v);
            v.write(value);
            note(std::string(v.name) + " = " + std::to_string(value));
        }
        if (!walk_.keys.empty() && random_->perCent(walk_.keyPerCent)) {
            const std::uint8_t code = walk_.keys[random_->below(static_cast<std::uint32_t>(walk_.keys.size()))];
            PushKey(code);
            note("key " + std::to_string(code));
        }
    }

    void note(const std::string& what) { events_.push_back("tick " + std::to_string(tick_) + ": " + what); }

    const RandomWalkProgram& walk_;
    WalkRandom* random_;
    int walkTicks_;
    int settleTicks_;
    int tick_ = 0;
    int presentsThisTick_ = 0;
    bool stalled_ = false;
    std::vector<std::string> events_;
    platform::Canvas kept_;
};

// Runs the program's loop from `start` until the run drops; returns where it was when it did.
int RunLoopFrom(const ScreenProgram& program, WalkLoop loop, int start) {
    // Noted before each call, so it names the place where the run dropped even if the screen moved
    // g_ScreenIndex before returning.
    int where = start;
    auto screen = [&] {
        // An index past the table starts over at screen 0 here; the kPaged loop skips the screen
        // instead and goes on to the setup.
        if (g_ScreenIndex >= program.screenCount) g_ScreenIndex = 0;
        where = g_ScreenIndex;
        return program.screens[g_ScreenIndex]();
    };
    auto menu = [&] {
        where = kMenuScreen;
        program.menu();
    };
    auto setup = [&] {
        where = kSetupScreen;
        program.setup();
    };
    if (start >= 0) g_ScreenIndex = static_cast<std::uint16_t>(start);
    // The first round may enter the loop midway: under kMenuFirst a start on screen 2 skips the
    // menu once, after which menu and screen alternate.
    bool first = true;
    while (g_bScreenRun != 0) {
        switch (loop) {
            case WalkLoop::kTable:
                // The menu is entered when it is the start, or when a screen returns
                // SCREEN_RET_MENU.
                if (first && start == kMenuScreen) {
                    menu();
                } else if (screen() == SCREEN_RET_MENU && program.menu != nullptr && g_bScreenRun != 0) {
                    menu();
                }
                break;
            case WalkLoop::kMenuFirst:
                if (!(first && start >= 0)) menu();
                // Asked again because the run may drop inside the menu; going on would overwrite
                // the place it ended.
                if (g_bScreenRun != 0) screen();
                break;
            case WalkLoop::kPaged:
                // A start on the setup goes straight to it, and later rounds show the current
                // screen first.
                if (!(first && start == kSetupScreen)) {
                    if (g_ScreenIndex < program.screenCount) {
                        where = g_ScreenIndex;
                        program.screens[g_ScreenIndex]();
                    }
                }
                if (g_bScreenRun != 0) setup();
                break;
        }
        first = false;
    }
    return where;
}

// Flags left raised by the walk would make the fresh draw do a tick's work before its own first
// tick.
void ClearTickFlags() {
    g_Tick20ms = 0;
    g_Tick50ms = 0;
    g_Tick100ms = 0;
    g_Tick200ms = 0;
    g_Tick500ms = 0;
    g_SecondTick = 0;
    g_MenuSecondTick = 0;
}

// Gives the port new canvases filled with 0 and clears its stop flag. It runs before the walk and
// again before the fresh draw, so neither can lean on earlier pixels.
void PreparePanel(const ScreenProgram& program) {
    program.port->canvas = platform::Canvas(program.panelWidth, program.panelHeight, 0);
    if (program.secondLayer) program.port->layerCanvas = platform::Canvas(program.panelWidth, program.panelHeight, 0);
    program.port->panelRect = PanelRect{0, 0, program.panelWidth, program.panelHeight};
    program.port->stopFlag = 0;
}

void WritePpm(const std::string& path, const platform::Canvas& canvas) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fprintf(file, "P6\n%d %d\n255\n", canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // COLORREF holds red in its low byte, and PPM wants red first.
            const platform::COLORREF c = canvas.getPixel(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                                          static_cast<unsigned char>(c >> 16)};
            std::fwrite(rgb, 1, sizeof rgb, file);
        }
    }
    std::fclose(file);
}

// The outcome of one walk. The end screen is filled in for failed walks too, so they count in
// CheckEnds.
struct WalkResult {
    std::string failure;  // empty when the frames are equal
    std::vector<std::string> events;
    int ended = 0;  // the screen the walk ended on
};

// Walks, draws afresh and compares. Between the two runs the program's values stay as the walk
// left them, and what belongs to drawing is cleared. Resetting the state there would compare two
// different states.
WalkResult RunWalk(const RandomWalkProgram& walk, int start, std::uint32_t seed, const std::string& label) {
    const ScreenProgram& program = walk.program();
    // Rounding up turns 120 ticks into 150, three whole seconds.
    const int walkTicks = WholeSeconds(walk.walkTicks);
    const int settleTicks = WholeSeconds(walk.settleTicks);
    WalkRandom random(seed * 2654435761u + static_cast<std::uint32_t>(start + 8));  // each start walks its own way
    const auto language = static_cast<std::uint8_t>(random.below(walk.languageCount));

    ResetScreenState();
    // Screens that draw from ScreenRandom start each walk with the same sequence, so the walk's
    // seed is enough for a replay.
    ScreenRandom().seed(1);
    PreparePanel(program);
    WalkTimer walkTimer(walk, &random, walkTicks, settleTicks);
    g_bScreenRun = 1;
    StartScreenProgram(program, &walkTimer);
    // The state is written after the program has started, and the random start values come last so
    // that they win over it.
    walk.applyState(language);
    for (const WalkValue& v : walk.startValues) v.write(random.value(v));
    const int where = RunLoopFrom(program, walk.loop, start);
    FinishScreenProgram(program);

    WalkResult result{{}, walkTimer.events(), where};
    const std::string ending = " (language " + std::to_string(language) + ", ended on " + StartName(where) + ")";
    // Asked before finished(), because a stalled walk has kept a frame as well and would pass for
    // a complete one.
    if (walkTimer.stalled()) {
        result.failure = "the walk stopped serving ticks" + ending;
        return result;
    }
    // No frame was kept, so something other than the timer ended the loop.
    if (!walkTimer.finished()) {
        result.failure = "the program left its loop before the walk ended" + ending;
        return result;
    }

    // Asked of the state the walk settled in, before the fresh draw runs its screen again.
    std::vector<const WalkMask*> masks;
    for (const WalkMask& m : walk.masks) {
        if ((m.screen == kAnyScreen || m.screen == where) && (m.applies == nullptr || m.applies())) masks.push_back(&m);
    }

    // The same state drawn afresh: nothing on the panel, nothing remembered of what was drawn.
    PreparePanel(program);
    ClearKeyQueue();
    ClearTickFlags();
    g_DisplayCache.fill(0);
    // No random ticks, but the same number of quiet ones as the walk had, so both frames have gone
    // through an equal stretch of time.
    WalkTimer freshTimer(walk, nullptr, 0, settleTicks);
    g_bScreenRun = 1;
    StartDrawing(program, &freshTimer);
    // The counterpart of keepMotion, which the walk's timer called as its quiet ticks began. Both
    // runs thus go through those ticks from the same motion.
    if (walk.restoreMotion != nullptr) walk.restoreMotion();
    const int freshWhere = RunLoopFrom(program, walk.loop, where);
    FinishScreenProgram(program);
    // Frames of two different screens say nothing about leftovers, so a fresh draw that ends
    // elsewhere fails before the comparison.
    if (freshWhere != where || !freshTimer.finished()) {
        result.failure = "the fresh draw ended on " + StartName(freshWhere) + ending;
        return result;
    }

    // The right and bottom sides are left out: a mask at x 10 with width 5 covers 10 to 14.
    // Overlapping masks do no harm, as one hit is enough.
    auto masked = [&](int x, int y) {
        return std::any_of(masks.begin(), masks.end(), [&](const WalkMask* m) {
            return x >= m->x && x < m->x + m->w && y >= m->y && y < m->y + m->h;
        });
    };
    // Only the panel is compared: a second layer is the program's scratch canvas, never shown.
    const std::string difference = FrameDifference(walkTimer.kept(), freshTimer.kept(), masked);
    if (difference.empty()) return result;
    result.failure = difference + ending;
    if (const char* folder = std::getenv("RVT_WALK_DUMP"); folder != nullptr && *folder != 0) {
        WritePpm(std::string(folder) + "/" + label + "-walk.ppm", walkTimer.kept());
        WritePpm(std::string(folder) + "/" + label + "-fresh.ppm", freshTimer.kept());
        result.failure += "; frames in " + std::string(folder) + "/" + label + "-{walk,fresh}.ppm";
    }
    return result;
}

// Keeps the latest events, the ones nearest the failure: of 45 it shows the last 40 below a line
// that counts 5 earlier ones.
std::string ShownEvents(const std::vector<std::string>& events) {
    std::string text;
    const std::size_t first = events.size() > kEventsShown ? events.size() - kEventsShown : 0;
    if (first > 0) text += "  (" + std::to_string(first) + " earlier events)\n";
    for (std::size_t i = first; i < events.size(); ++i) text += "  " + events[i] + "\n";
    return text;
}

// Every place a walk can end: the table's screens, the menu and the setup screen the loop runs.
std::vector<int> EndScreens(const RandomWalkProgram& walk, const ScreenProgram& program) {
    std::vector<int> screens;
    for (std::size_t i = 0; i < program.screenCount; ++i) screens.push_back(static_cast<int>(i));
    if (program.menu != nullptr && walk.loop != WalkLoop::kPaged) screens.push_back(kMenuScreen);
    if (program.setup != nullptr && walk.loop == WalkLoop::kPaged) screens.push_back(kSetupScreen);
    return screens;
}

void CheckEnds(const RandomWalkProgram& walk, const ScreenProgram& program, const std::map<int, int>& ends,
               bool wholeSet) {
    const std::vector<int> screens = EndScreens(walk, program);
    const char* report = std::getenv("RVT_WALK_REPORT");
    // Unset, empty or starting with 0 means no report. The report is printed even when the set is
    // partial and nothing is expected of it.
    if (report != nullptr && *report != 0 && *report != '0') {
        std::string line = std::string("walk ends, ") + walk.name + ":";
        for (const int screen : screens) {
            const auto found = ends.find(screen);
            line += " " + StartName(screen) + " " + std::to_string(found == ends.end() ? 0 : found->second) + ",";
        }
        // Takes off the comma after the last entry.
        line.pop_back();
        std::printf("%s\n", line.c_str());
    }
    if (!wholeSet) return;
    for (const int screen : screens) {
        EXPECT_TRUE(ends.contains(screen)) << walk.name << ": no walk ended on " << StartName(screen)
                                           << ", so no walk compared it after use";
    }
}

}  // namespace

void ExpectFreshDrawAfterRandomWalks(const RandomWalkProgram& walk) {
    const SilentTone tone;
    const RecordingSleeper sleeper;
    const ScreenProgram& program = walk.program();

    // Table screens come first, then the menu where the walk asks for it, then the setup for the
    // paged loop.
    std::vector<int> starts;
    for (std::size_t i = 0; i < program.screenCount; ++i) starts.push_back(static_cast<int>(i));
    if (walk.startInMenu && program.menu != nullptr) starts.push_back(kMenuScreen);
    if (walk.loop == WalkLoop::kPaged && program.setup != nullptr) starts.push_back(kSetupScreen);

    // Naming a seed narrows the run to one walk from each start, unless RVT_WALK_COUNT widens it:
    // seed 7 with a count of 3 walks 7, 8 and 9.
    const bool chosen = std::getenv("RVT_WALK_SEED") != nullptr;
    const std::uint32_t firstSeed = EnvNumber("RVT_WALK_SEED", 1);
    // At least one seed remains: 3 divided by 4 would leave none. With 20 seeds and a divisor of 4
    // the default count is 5, below ciSeeds, so CheckEnds does not demand every end screen.
    const int ciSeeds = std::max(1, walk.ciSeeds / kCiSeedDivisor);
    const std::uint32_t count = EnvNumber("RVT_WALK_COUNT", chosen ? 1 : static_cast<std::uint32_t>(ciSeeds));
    const char* onlyStart = std::getenv("RVT_WALK_START");
    const bool everyStart = onlyStart == nullptr || *onlyStart == 0;
    std::map<int, int> ends;

    for (const int start : starts) {
        const std::string startName = StartName(start);
        if (onlyStart != nullptr && *onlyStart != 0 && startName != onlyStart) continue;
        for (std::uint32_t n = 0; n < count; ++n) {
            const std::uint32_t seed = firstSeed + n;
            std::string label = std::string(walk.name) + "-" + startName + "-" + std::to_string(seed);
            // The label becomes part of the dump's file names, so "screen 3" turns into
            // "screen_3".
            for (char& c : label) {
                if (c == ' ') c = '_';
            }
            const WalkResult result = RunWalk(walk, start, seed, label);
            ++ends[result.ended];
            if (result.failure.empty()) continue;
            // A non-fatal failure, so the remaining seeds and starts still run and CheckEnds sees
            // all their ends.
            ADD_FAILURE() << walk.name << ", walk from " << startName << " with seed " << seed << ": "
                          << result.failure << "\n  replay: RVT_WALK_SEED=" << seed << " RVT_WALK_START='"
                          << startName << "' <test binary> --gtest_filter='*RandomWalk*'\n"
                          << ShownEvents(result.events);
        }
    }
    // Only the fixed CI seeds are held to it: a long run from other seeds may end elsewhere by chance.
    CheckEnds(walk, program, ends, everyStart && !chosen && count >= static_cast<std::uint32_t>(walk.ciSeeds));
}

}  // namespace testing_support
