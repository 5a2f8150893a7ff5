/*
 * Checks how one knob step changes the four stored set points and how the stored channel number is
 * read back as a channel. A step case stores all four globals, makes one step, then compares both
 * the returned flag and all four globals, so a step that touches a neighbouring set point fails
 * too.
 */
#include "screens/brann/knob_edit.h"

#include <gtest/gtest.h>

#include "lcd/shared_settings.h"

namespace {

using brann::Channel;
using brann::EditedChannel;
using brann::Step;
using brann::StepChannel;
using brann::StepScreen;

struct SetPoints {
    std::uint16_t voltage, current, cableVoltage, cableCurrent;
    friend bool operator==(const SetPoints&, const SetPoints&) = default;
};

void Store(const SetPoints& p) {
    g_SetVoltage = p.voltage;
    g_SetCurrent = p.current;
    g_CableSetVoltage = p.cableVoltage;
    g_CableSetCurrent = p.cableCurrent;
}

// Reads the globals back in the order Store writes them, so that one comparison covers all four.
SetPoints Stored() { return {g_SetVoltage, g_SetCurrent, g_CableSetVoltage, g_CableSetCurrent}; }

// Complex moves a set point by 50, as from 12000 to 12050. On Power one step up from 26600 with
// 6000 set gives 26700 and takes the current down to 5900. A refused step returns false and leaves
// 5200 as it was.
TEST(BrannKnobEdit, EachChannelStepsItsOwnSetPoint) {
    const SetPoints start{12000, 3000, 5000, 2000};
    const struct {
        const char* what;
        StepScreen screen;
        Channel channel;
        Step step;
        SetPoints start;
        bool taken;
        SetPoints result;
    } cases[] = {
        {"main voltage", StepScreen::kComplex, Channel::kMainVoltage, Step::kUp, start, true,
         {12050, 3000, 5000, 2000}},
        {"main current", StepScreen::kComplex, Channel::kMainCurrent, Step::kDown, start, true,
         {12000, 2950, 5000, 2000}},
        {"cable voltage", StepScreen::kComplex, Channel::kCableVoltage, Step::kUp, start, true,
         {12000, 3000, 5050, 2000}},
        {"cable current", StepScreen::kComplex, Channel::kCableCurrent, Step::kDown, start, true,
         {12000, 3000, 5000, 1950}},
        {"a refusal stores nothing", StepScreen::kComplex, Channel::kCableVoltage, Step::kUp, {12000, 3000, 5200, 2000},
         false, {12000, 3000, 5200, 2000}},
        {"Power's raise lowers the current", StepScreen::kPower, Channel::kMainVoltage, Step::kUp, {26600, 6000, 0, 0},
         true, {26700, 5900, 0, 0}},
    };
    for (const auto& c : cases) {
        Store(c.start);
        EXPECT_EQ(StepChannel(c.screen, c.channel, c.step), c.taken) << c.what;
        EXPECT_EQ(Stored(), c.result) << c.what;
    }
}

TEST(BrannKnobEdit, ChannelsPastTheLastAreTheMainVoltage) {
    const struct {
        std::uint8_t stored;
        Channel channel;
    } cases[] = {{0, Channel::kMainVoltage}, {3, Channel::kCableCurrent}, {4, Channel::kMainVoltage},
                 {255, Channel::kMainVoltage}};
    for (const auto& c : cases) {
        // Written as a raw byte, since the global can hold values no channel has: 4 and 255 must
        // both read as the main voltage.
        g_BrannChannel = c.stored;
        EXPECT_EQ(EditedChannel(), c.channel) << int{c.stored};
    }
    g_BrannChannel = 0;
}

}  // namespace
