/*
 * Checks how 6240 texts are measured and broken into at most two lines, and that labels and
 * descriptions keep to their places in the other languages. Measuring and wrapping are tested by
 * direct calls; the drawing tests paint a harness canvas without running a screen loop, then count
 * red pixels or compare frames with the English one. The language is a global that the drawing
 * code reads, so the tests that change it set it back to 0 at their end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "screens/6240/config_layout.h"
#include "screens/6240/digits_layout.h"
#include "screens/6240/fitted_text.h"
#include "screens/6240/main_menu.h"
#include "screens/6240/meter_layout.h"
#include "screens/6240/texts.h"
#include "tests/support/frame_difference.h"
#include "tests/support/screen_harness.h"

namespace {

using supply6240::TextLines;
using supply6240::WrapText;
using testing_support::FrameDifference;
using testing_support::ScreenHarness;

// A COLORREF keeps red in its low byte.
constexpr platform::COLORREF kRed = 0x0000FF;

struct Harness : ScreenHarness {
    Harness() : ScreenHarness(g_LcdPort6240, PresentLcd6240, 480, 320, 0x123456) {}
};

TEST(Supply6240FittedText, WidthsCountGbkCellsAndTheSmallFontsNarrowPoint) {
    EXPECT_EQ(supply6240::TextWidth("Regresar", supply6240::kLabelFont), 64);
    // The two A8 bytes are one GBK character 16 px wide, so 5 * 8 + 16 + 2 * 8 = 72. The hex
    // escape ends only because r is no hex digit; a letter from a to f there would be read as part
    // of it.
    EXPECT_EQ(supply6240::TextWidth("derri\xA8\xA8re", supply6240::kLabelFont), 72);
    EXPECT_EQ(supply6240::TextWidth("derri\xA8\xA8re", supply6240::kSmallFont), 5 * 6 + 16 + 2 * 6);
    // Two digits of 6 px leave 4 px for the point.
    EXPECT_EQ(supply6240::TextWidth("1.5", supply6240::kSmallFont), 16);
}

TEST(Supply6240FittedText, ATextTooWideForItsRoomBreaksAtTheLastBlankThatFits) {
    struct Case {
        const char* text;
        std::uint16_t room;
        std::vector<std::string> lines;
    };
    // At 8 px a character the full text needs 13 * 8 = 104 and "one two" needs 56, so rooms of 103
    // and 55 are each one pixel short. The blank at the break belongs to neither line. In the GBK
    // row the first line is 32 px wide, and a break inside a two-byte character would spoil it.
    const Case cases[] = {
        {"one two three", 104, {"one two three"}},
        {"one two three", 103, {"one two", "three"}},
        {"one two three", 56, {"one two", "three"}},
        {"one two three", 55, {"one", "two three"}},  // only two lines: the last takes the rest
        {"onetwothree", 40, {"onetwothree"}},         // no blank to break at
        {"\xA8\xA8\xA8\xA8 \xA8\xA8", 40, {"\xA8\xA8\xA8\xA8", "\xA8\xA8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.room);
        const TextLines wrapped = WrapText(c.text, c.room);
        // Only the first count entries hold lines of the result.
        EXPECT_EQ(std::vector<std::string>(wrapped.lines.begin(), wrapped.lines.begin() + wrapped.count), c.lines);
    }
}

// With its marks before and after it, every description fits the panel in two lines at most.
TEST(Supply6240FittedText, EveryMenuDescriptionFitsThePanelWithItsMarks) {
    for (std::uint8_t language = 0; language < supply6240::kLanguageCount; ++language) {
        g_Language = language;
        for (std::size_t tile = 0; tile < supply6240::kMenuTileCount; ++tile) {
            SCOPED_TRACE(testing::Message() << "language " << int{language} << " tile " << tile);
            const std::string description = supply6240::MenuDescription(tile);
            // 16 px are kept free on each side for the marks, which leaves 448.
            const TextLines wrapped = WrapText(description.c_str(), 480 - 2 * 16);
            std::string joined = wrapped.lines[0];
            for (std::size_t line = 1; line < wrapped.count; ++line) joined += " " + wrapped.lines[line];
            // A break drops one blank, so joining the lines with one must give the description
            // back; a lost word or a doubled blank fails.
            EXPECT_EQ(joined, description);
            for (std::size_t line = 0; line < wrapped.count; ++line) {
                // Needed as well as the join, since the last line takes whatever is left and may
                // be wider than the room.
                EXPECT_LE(supply6240::TextWidth(wrapped.lines[line].c_str(), supply6240::kLabelFont), 448);
            }
        }
    }
    g_Language = 0;
}

// French tile 0's description is wider than the panel: it takes two rows, and a shorter
// one after it leaves nothing in the second.
TEST(Supply6240FittedText, AWideDescriptionTakesTwoRowsAndMovingOnClearsBoth) {
    Harness h;
    g_Language = 3;
    g_MenuSelection = 0;
    Supply6240DrawMenu();
    const auto redIn = [&h](int x, int y, int w, int rows) {
        int red = 0;
        for (int row = y; row < y + rows; ++row) {
            for (int column = x; column < x + w; ++column) red += h.canvas().getPixel(column, row) == kRed ? 1 : 0;
        }
        return red;
    };
    EXPECT_GT(redIn(0, 280, 480, 16), 0);
    // Shows that the second row was inked at first, so the zero at the end means it was cleared.
    EXPECT_GT(redIn(0, 296, 480, 16), 0);
    Supply6240DrawMenuTile(0, false);
    g_MenuSelection = 1;
    Supply6240DrawMenuTile(1, true);
    EXPECT_EQ(redIn(0, 296, 480, 16), 0);
    g_Language = 0;
}

struct Box {
    int x, y, w, h;
};

// Where a label must not reach: the gaps after the soft keys' faces and the panel's last
// columns beside the menu box, which an English label leaves as the frame drew them.
struct LabelCase {
    const char* what;
    // A plain function pointer: the lambdas in the table capture nothing and convert to it.
    void (*draw)();
    std::vector<Box> outside;
};

TEST(Supply6240FittedText, EveryLanguagesLabelsStayInsideTheirKeys) {
    const LabelCase cases[] = {
        {"Config soft keys",
         [] { Supply6240DrawConfig(0); },
         {{94, 300, 4, 16}, {190, 300, 4, 16}, {286, 300, 4, 16}, {382, 300, 4, 16}, {478, 300, 2, 16}}},
        {"Meter menu box",
         [] {
             PortReadoutState ports;
             MeterDrawLayout(ports);
         },
         {{478, 300, 2, 20}}},
        {"Digits menu box", DigitsDrawLayout, {{478, 292, 2, 24}}},
    };
    for (const LabelCase& c : cases) {
        Harness english;
        c.draw();
        // A copy of the frame, kept while other harnesses draw the same layout in other languages.
        const platform::Canvas expected = english.canvas();
        for (std::uint8_t language = 1; language < supply6240::kLanguageCount; ++language) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << int{language});
            Harness h;
            g_Language = language;
            c.draw();
            // True where a label may differ from the English one. Only pixels in the listed boxes,
            // where this returns false, are held to the expected frame.
            const auto inside = [&c](int x, int y) {
                for (const Box& box : c.outside) {
                    if (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h) return false;
                }
                return true;
            };
            EXPECT_EQ(FrameDifference(h.canvas(), expected, inside), "");
        }
    }
    g_Language = 0;
}

}  // namespace
