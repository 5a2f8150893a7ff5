/*
 * Checks the cross that marks a muted speaker, first as line coordinates and then as pixels on a
 * small panel. The line test covers both cross widths. The panel test draws the same mark with the
 * beep on and off and looks at the ends of the strokes, which must show the picture's ground in
 * the first case and the cross colour in the second.
 */
#include "screens/common/crossed_speaker.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "lcd/colour.h"
#include "lcd/shared_settings.h"
#include "tests/support/packed_record.h"
#include "tests/support/panel_fixture.h"

namespace {

TEST(SpeakerCross, LinesOfTheNarrowAndTheWideCross) {
    const struct {
        std::uint16_t left;
        std::uint16_t top;
        SpeakerCross cross;
        // Each stroke is two lines one column apart, which makes it two pixels wide. The narrow
        // cross spans 8 columns and 16 rows from its corner, the wide one 16 columns and 15 rows.
        std::array<SpeakerCrossLine, 4> lines;
    } cases[] = {
        // Over a speaker at (316, 0): from its x + 8.
        {324, 0, SpeakerCross::kNarrow, {{{324, 0, 330, 15}, {325, 1, 331, 15}, {330, 1, 324, 15}, {331, 1, 325, 15}}}},
        // Over a whole speaker at (450, 8), one row down.
        {450, 9, SpeakerCross::kWide, {{{450, 9, 464, 23}, {451, 9, 465, 23}, {464, 9, 450, 23}, {465, 9, 451, 23}}}},
    };
    for (const auto& c : cases) {
        const std::array<SpeakerCrossLine, 4> lines = SpeakerCrossLines(c.left, c.top, c.cross);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x0, c.lines[i].x0) << "line " << i << " from x " << c.left;
            EXPECT_EQ(lines[i].y0, c.lines[i].y0) << "line " << i << " from x " << c.left;
            EXPECT_EQ(lines[i].x1, c.lines[i].x1) << "line " << i << " from x " << c.left;
            EXPECT_EQ(lines[i].y1, c.lines[i].y1) << "line " << i << " from x " << c.left;
        }
    }
}

class SpeakerMark : public testing_support::PanelFixture {
protected:
    SpeakerMark() : PanelFixture(32, 16) {}
    void TearDown() override {
        // The beep setting is global, so the value saved when the fixture was built is put back
        // even after a failed check.
        g_BeepOn = savedBeep_;
        PanelFixture::TearDown();
    }

    // A speaker picture clear everywhere, so only the ground and the cross show.
    const std::vector<std::uint8_t> clear_ =
        testing_support::PackImageRecord(16, 16, std::vector<std::uint8_t>(256, 0));
    static constexpr std::uint16_t kInk = 0x001F;
    static constexpr std::uint16_t kBack = 0x07E0;
    static constexpr std::uint16_t kCross = 0x8000;

private:
    std::uint8_t savedBeep_ = g_BeepOn;
};

TEST_F(SpeakerMark, CrossedOnlyWhileTheBeepIsOff) {
    for (const std::uint8_t beepOn : {std::uint8_t{1}, std::uint8_t{0}}) {
        g_BeepOn = beepOn;
        DrawSpeakerMark565(4, 0, clear_.data(), kInk, kBack, kCross);
        // The speaker's left half, which no cross covers, shows the picture's ground.
        const COLORREF ground = canvas.getPixel(4, 8);
        // White is the untouched panel. Without this check, a mark that drew nothing would pass
        // the beep-on round, as ground and strokes would both be white.
        EXPECT_NE(ground, 0xFFFFFFu) << "the picture was not drawn";
        const COLORREF strokes = beepOn != 0 ? ground : Rgb565ToColorref(kCross);
        // The speaker stands at x 4, so its narrow cross starts at 4 + 8 = 12. These points are
        // one end of each of its four lines.
        for (const auto& [x, y] : {std::pair{12, 0}, std::pair{18, 15}, std::pair{19, 1}, std::pair{13, 15}}) {
            EXPECT_EQ(canvas.getPixel(x, y), strokes) << "beep " << int{beepOn} << " at " << x << "," << y;
        }
    }
}

}  // namespace
