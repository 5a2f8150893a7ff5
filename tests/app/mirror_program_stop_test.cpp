/*
 * Replays interleavings of the device-change handling and the screen thread on a single thread, as
 * rows of step names, and compares the stop flag after each step. The rule they pin down is that a
 * release arriving while the screens are still inside waits for them to leave, so a short absence
 * cannot go unnoticed.
 */
#include "app/mirror_program_stop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lcd/display_ports.h"

namespace {

// Each step by its actor: "leave" and "arrive" from the device-change handling, "enter" and
// "left" from the screen thread; the flag after each step.
TEST(MirrorProgramStop, ADepartureTheScreensHaveNotSeenOutlivesTheArrivalUntilTheyLeave) {
    // flags[i] is the flag after steps[i]. For enter, leave, arrive, left it reads 0, 1, 1, 0: the
    // arrival changes nothing yet, and left clears the flag.
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::vector<int> flags;
    };
    const Case cases[] = {
        {"no screens running", {"leave", "arrive"}, {1, 0}},
        {"screens left before the arrival", {"enter", "leave", "left", "arrive"}, {0, 1, 1, 0}},
        {"left and back in one pass", {"enter", "leave", "arrive", "left"}, {0, 1, 1, 0}},
        {"gone again before they left", {"enter", "leave", "arrive", "leave", "left"}, {0, 1, 1, 1, 1}},
        {"a departure before the screens start", {"leave", "enter", "left", "arrive"}, {1, 1, 1, 0}},
        {"the next run after a deferred clear", {"enter", "leave", "arrive", "left", "enter", "arrive"},
         {0, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MirrorProgramStop stop;
        // The flag is global and outlives each stop object, and one case ends with it raised.
        g_LcdPort6240.stopFlag = 0;
        std::vector<int> flags;
        for (const std::string& step : c.steps) {
            if (step == "leave") stop.requestStop();
            if (step == "arrive") stop.release();
            if (step == "enter") stop.enter();
            if (step == "left") stop.left();
            flags.push_back(g_LcdPort6240.stopFlag);
        }
        EXPECT_EQ(flags, c.flags);
    }
    g_LcdPort6240.stopFlag = 0;
}

}  // namespace
