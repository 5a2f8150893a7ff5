/*
 * Posts toasts and lets the harness drive the wait, then compares pixels, keys and pass counts.
 * ToastPost stores the message, type and countdown in globals; ToastShow draws the box and waits
 * while ticks count down. Running out restores the panel and drops the keys, whereas a stop leaves
 * both as they are. The post must come before the run, since the screen function takes no
 * arguments.
 */
#include "screens/common/toast.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lcd/colour.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "screens/common/centred_text.h"
#include "screens/common/key_codes.h"
#include "tests/support/font_fixture.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::kTick200ms;
using testing_support::ScreenHarness;

LCD_PORT g_port;
bool Present() { return g_port.presentTarget->present(g_port.canvas, 480, 320, {}); }
// Gives ToastShow the signature that the harness can run as a screen.
std::int32_t ShowPostedToast() {
    ToastShow();
    return 0;
}

// A COLORREF holds red in its lowest byte and blue in its third, so 0x0000FF is red and 0x00FFFF
// is yellow.
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kYellow = 0x00FFFF;
constexpr COLORREF kRed = 0x0000FF;

// Every ASCII glyph a solid cell, so a text's ink shows exactly where its cells lie.
class ToastTest : public testing_support::FontFixture {
protected:
    void SetUp() override {
        FontFixture::SetUp();
        for (char c = 0x20; c <= 0x7E; ++c) fonts.fillGlyph(&FontTables::ascii8x16, testing_support::AsciiIndex(c));
    }

    // A panel whose every pixel differs from its neighbours, so a restore shows exactly.
    static void Paint(platform::Canvas& canvas) {
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                // The mask keeps 5 bits of red, 6 of green and 5 of blue, which is what an RGB565
                // pixel can hold. Steps of 37 and 11 are both larger than the 8 values merged by
                // the red mask, so neighbours still differ.
                canvas.setPixel(x, y, static_cast<COLORREF>(x * 37 + y * 11) & 0xF8FCF8u);
            }
        }
    }

    // Leftmost and rightmost x of a colour in row y between x0 and x1, or (-1, -1).
    static std::pair<int, int> Span(const platform::Canvas& c, int y, int x0, int x1, COLORREF colour) {
        // Only the outermost matches are kept, so gaps between them go unnoticed; x1 itself is not
        // looked at.
        int first = -1;
        int last = -1;
        for (int x = x0; x < x1; ++x) {
            if (c.getPixel(x, y) != colour) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }

    static bool Contains(const platform::Canvas& c, int x0, int y0, int x1, int y1, COLORREF colour) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (c.getPixel(x, y) == colour) return true;
            }
        }
        return false;
    }

    // Shows the posted toast for one pass and ends it by dropping the run flag.
    platform::Canvas ShownBox(std::int32_t message, std::int32_t type, std::uint8_t language) {
        ScreenHarness h(g_port, Present, 480, 320);
        g_Language = language;
        ToastPost(message, type);
        // The snapshot is taken before the stop acts, so it holds the box. It is returned by value
        // and outlives the harness.
        h.at(1).snapshot().stopRun();
        h.run(ShowPostedToast);
        return h.snapshots().at(0);
    }
};

TEST_F(ToastTest, ShowsForFiveTicksThenRestoresThePanelExactlyAndDropsTheKeys) {
    ScreenHarness h(g_port, Present, 480, 320);
    Paint(h.canvas());
    // A copy, since the run draws on the harness's own canvas.
    const platform::Canvas before = h.canvas();
    ToastPost(23, 1);
    h.at(1).snapshot().keys({KEY_F1, KEY_KNOB1_PUSH});
    // One tick a pass takes the countdown from 5 to 0. The snapshot of pass 5 shows the panel
    // before that pass's tick, so the box must still be there, while the canvas after the run must
    // be the painted one.
    for (int pass = 1; pass <= 5; ++pass) h.at(pass).ticks(kTick200ms);
    h.at(5).snapshot();
    h.run(ShowPostedToast);
    EXPECT_EQ(h.passes(), 5);
    ASSERT_EQ(h.snapshots().size(), 2u);
    EXPECT_EQ(h.snapshots()[1].getPixel(240, 110), ColorrefAt565Precision(0xFFFFFF))
        << "still shown before the fifth tick";
    EXPECT_EQ(std::vector<COLORREF>(h.canvas().data(), h.canvas().data() + 480 * 320),
              std::vector<COLORREF>(before.data(), before.data() + 480 * 320));
    EXPECT_EQ(PopKey(), 0) << "keys pressed while the box was shown are dropped";
    EXPECT_EQ(g_ToastCountdown, 0);
}

TEST_F(ToastTest, TheBoxCoversOnlyItsRectangle) {
    ScreenHarness h(g_port, Present, 480, 320);
    Paint(h.canvas());
    const platform::Canvas before = h.canvas();
    ToastPost(0, 2);
    h.at(1).snapshot().stopRun();
    h.run(ShowPostedToast);
    const platform::Canvas& shown = h.snapshots().at(0);
    // Both counts are needed: one catches drawing outside the box, the other a hole inside it.
    // Inside the box the pattern runs from 40 * 37 + 100 * 11 = 2580 to 18652 before masking, so
    // no painted pixel there can pass for black, white or yellow.
    int changedOutside = 0;
    int unchangedInside = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 480; ++x) {
            const bool inside = x >= 40 && x < 440 && y >= 100 && y < 220;
            const bool changed = shown.getPixel(x, y) != before.getPixel(x, y);
            changedOutside += !inside && changed;
            unchangedInside += inside && !changed;
        }
    }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(unchangedInside, 0);
}

TEST_F(ToastTest, EachExitLeavesAsTold) {
    const struct {
        const char* name;
        void (*raise)();
        bool restored;
    } cases[] = {
        {"the stop flag", [] { g_port.stopFlag = 1; }, false},
        {"the run flag dropping", [] { g_bScreenRun = 0; }, false},
    };
    for (const auto& c : cases) {
        ScreenHarness h(g_port, Present, 480, 320);
        Paint(h.canvas());
        const COLORREF under = h.canvas().getPixel(240, 110);
        // The countdown is still running when pass 2 raises the flag, so it is the flag that ends
        // the wait. The box then stays on the panel and the queued key is still there.
        ToastPost(5, 3);
        PushKey(KEY_F2);
        h.at(1).ticks(kTick200ms);
        h.at(2).then(c.raise);
        h.run(ShowPostedToast);
        EXPECT_EQ(h.passes(), 2) << c.name << " ends the wait within its pass";
        EXPECT_EQ(h.canvas().getPixel(240, 110) == under, c.restored) << c.name;
        EXPECT_EQ(PopKey(), KEY_F2) << c.name << " leaves the queue alone";
    }
}

TEST_F(ToastTest, PassesWithoutATickOnlyPresentAndWait) {
    ScreenHarness h(g_port, Present, 480, 320);
    ToastPost(1, 1);
    // Passes 1 and 2 bring no tick and must not count down; five ticks from pass 3 on end the wait
    // at pass 7.
    for (int pass = 3; pass <= 7; ++pass) h.at(pass).ticks(kTick200ms);
    h.run(ShowPostedToast);
    EXPECT_EQ(h.passes(), 7) << "one present a pass, the box gone on the fifth tick";
    EXPECT_TRUE(h.sleeper().sleeps().empty()) << "the wait for the next tick is not a sleep";
}

TEST_F(ToastTest, BandsIconAndTitleTakeTheTypesColour) {
    const struct {
        std::int32_t type;
        COLORREF colour;
        int titleLeft;  // -1: no title
        int titleBytes;
    } cases[] = {{0, kGreen, -1, 0}, {1, kGreen, 172, 11}, {2, kYellow, 188, 7}, {3, kRed, 176, 10}};
    // Titles are centred on x = 216 with 8 pixels a byte: 11 bytes start at 216 - 44 = 172 and end
    // at 172 + 88 - 1 = 259. The row is searched from x = 100, right of the icon. The bands take
    // rows 100 to 103 and 216 to 219, checked at opposite corners.
    for (const auto& c : cases) {
        const platform::Canvas box = ShownBox(0, c.type, 0);
        const COLORREF band = ColorrefAt565Precision(c.colour);
        EXPECT_EQ(box.getPixel(40, 100), band) << c.type;
        EXPECT_EQ(box.getPixel(439, 103), band) << c.type;
        EXPECT_EQ(box.getPixel(40, 216), band) << c.type;
        EXPECT_EQ(box.getPixel(439, 219), band) << c.type;
        EXPECT_EQ(box.getPixel(240, 104), ColorrefAt565Precision(0xFFFFFF)) << c.type;
        EXPECT_TRUE(Contains(box, 42, 108, 90, 156, c.colour)) << c.type << ": the icon";
        const auto [left, right] = Span(box, 120, 100, 440, c.colour);
        EXPECT_EQ(left, c.titleLeft) << c.type;
        if (c.titleLeft >= 0) {
            EXPECT_EQ(right, c.titleLeft + 8 * c.titleBytes - 1) << c.type;
        }
    }
}

TEST_F(ToastTest, TheMessageIsBlackInTheLanguageAndOnlyForAMessageOfTheTable) {
    const struct {
        std::int32_t message;
        std::uint8_t language;
        bool firstLine;
        bool secondLine;
    } cases[] = {
        {0, 0, true, false},  // "Voltage regulation is locked!"
        {0, 2, true, true},   // "El ajuste de voltaje\n ha sido bloqueado!"
        {3, 0, true, true},
        {25, 3, true, false},
        {26, 0, false, false},
        {-1, 0, false, false},
    };
    for (const auto& c : cases) {
        const platform::Canvas box = ShownBox(c.message, 1, c.language);
        EXPECT_EQ(box.getPixel(104, 160) == 0, c.firstLine) << c.message << " in " << int{c.language};
        EXPECT_EQ(Contains(box, 104, 176, 440, 192, 0), c.secondLine) << c.message << " in " << int{c.language};
        EXPECT_FALSE(Contains(box, 40, 100, 104, 220, 0)) << c.message << ": no black left of the text";
    }
}

TEST_F(ToastTest, OutsideItsTablesTheBoxDrawsWhatItCan) {
    const platform::Canvas noType = ShownBox(0, 4, 0);
    // This is the harness's own white fill showing through where the band would be; the pixel
    // below belongs to the box, which is still drawn.
    EXPECT_EQ(noType.getPixel(40, 100), 0xFFFFFFu) << "a type above 3 draws no band";
    EXPECT_EQ(noType.getPixel(240, 110), ColorrefAt565Precision(0xFFFFFF));
    const platform::Canvas english = ShownBox(0, 2, 0);
    for (std::uint8_t language : {4, 255}) {
        const platform::Canvas unknown = ShownBox(0, 2, language);
        EXPECT_TRUE(std::equal(unknown.data(), unknown.data() + 480 * 320, english.data())) << "language " << int{language} << " shows English";
    }
}

// Half the text width is taken from the centre: 54 bytes of 8 pixels give 216 - 216 = 0, the last
// exact fit. 100000 bytes of 16 would need 800000 to the left of 240, so the result is held at 0.
TEST(CentredText, StartsAtZeroRatherThanWrapping) {
    EXPECT_EQ(CentredTextLeft(216, 11, 8), 172);
    EXPECT_EQ(CentredTextLeft(216, 0, 8), 216);
    EXPECT_EQ(CentredTextLeft(216, 54, 8), 0);
    EXPECT_EQ(CentredTextLeft(240, 100000, 16), 0);
}

TEST(ToastPost, ASecondPostReplacesTheFirst) {
    ToastPost(3, 1);
    // Stands for a toast already partly counted down; the second post has to start again at 5.
    g_ToastCountdown = 2;
    ToastPost(7, 3);
    EXPECT_EQ(g_ToastMessage, 7);
    EXPECT_EQ(g_ToastType, 3);
    EXPECT_EQ(g_ToastCountdown, 5);
    // The countdown is global, so it is cleared to leave no pending toast for the next test.
    g_ToastCountdown = 0;
}

}  // namespace
