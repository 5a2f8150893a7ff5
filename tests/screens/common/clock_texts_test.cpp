/*
 * Checks the clock texts with seconds and with a blinking colon. The padding choice affects the
 * hour alone; minutes and seconds keep their leading zero.
 */
#include "screens/common/clock_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr ClockHours kSpace = ClockHours::kSpacePadded;
constexpr ClockHours kZero = ClockHours::kZeroPadded;

struct ClockCase {
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
    ClockHours hours;
    const char* text;
};

TEST(ClockTexts, WithSeconds) {
    // Values of 255 are no valid time, but they must come out whole, with three digits each.
    const ClockCase cases[] = {
        {9, 5, 7, kSpace, " 9:05:07"},   {9, 5, 7, kZero, "09:05:07"},       {23, 59, 0, kSpace, "23:59:00"},
        {0, 0, 0, kZero, "00:00:00"},    {255, 255, 255, kSpace, "255:255:255"},
    };
    for (const ClockCase& c : cases) {
        EXPECT_EQ(std::string(ClockTextWithSeconds(c.hour, c.minute, c.second, c.hours).data()), c.text);
    }
}

TEST(ClockTexts, TheColonShowsOnOddSecondsOnly) {
    // On even seconds a space replaces the colon, so the text keeps its length and the digits do
    // not shift.
    const ClockCase cases[] = {
        {9, 5, 1, kSpace, " 9:05"}, {9, 5, 2, kSpace, " 9 05"},   {9, 5, 1, kZero, "09:05"},
        {9, 5, 0, kZero, "09 05"},  {12, 30, 59, kZero, "12:30"}, {255, 255, 255, kSpace, "255:255"},
    };
    for (const ClockCase& c : cases) {
        EXPECT_EQ(std::string(BlinkingClockText(c.hour, c.minute, c.second, c.hours).data()), c.text);
    }
}

}  // namespace
