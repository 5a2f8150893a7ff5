/*
 * Runs the drawing library on in-memory canvases and returns each result with a caption. Every
 * sample goes through drawn(), which points the library's global drawing context and screen size
 * at a new canvas, runs a callback and detaches the context again. The digit fonts are walked from
 * two lists, one per descriptor type, and the gauges, dots and boxes follow in hand-placed groups.
 * Because the target is global, samples have to be drawn one after another.
 */
#include "tools/lcdgen/library_samples.h"

#include <functional>

#include "gfx/digit_font_descriptors.h"
#include "gfx/digit_glyphs.h"
#include "gfx/knob_dot_565.h"
#include "gfx/level_gauge_565.h"
#include "lcd/panel.h"
#include "gfx/ring_gauge_565.h"
#include "gfx/ring_gauge_rgb.h"
#include "gfx/segment_ring_rgb.h"
#include "gfx/shaded_boxes_565.h"
#include "gfx/shaded_boxes_rgb.h"
#include "gfx/soft_dot_rgb.h"

namespace {

// The same three colours are kept in two encodings, because the 565 routines take packed 16-bit
// values and the Rgb ones take a COLORREF.
constexpr std::uint16_t kBlue565 = 0x001F, kWhite565 = 0xFFFF, kGrey565 = 0xC618;
// A COLORREF is laid out as 0x00BBGGRR, so blue is 0x00FF0000 here, while in 565 it is the low
// five bits, 0x001F.
constexpr COLORREF kBlueRgb = 0x00FF0000, kWhiteRgb = 0x00FFFFFF, kGreyRgb = 0x00C0C0C0;

// The drawing routines get no canvas argument; they find it through g_pLcdDC and the two size
// globals, so all three are set before the callback runs. The callback runs inside this call,
// which is why callers may capture locals by reference.
LibrarySample drawn(const std::string& name, int w, int h, const std::function<void()>& draw) {
    LibrarySample sample{name, platform::Canvas(w, h, kWhiteRgb)};
    g_pLcdDC = &sample.pixels;
    g_LcdWidth = static_cast<std::uint32_t>(w);
    g_LcdHeight = static_cast<std::uint32_t>(h);
    draw();
    // The pointer refers to a local canvas, so it is cleared before that object leaves the
    // function.
    g_pLcdDC = nullptr;
    return sample;
}

struct StripSample {
    const char* name;
    // Only a reference is held, so the descriptor must outlive the list entry.
    const StripFontDescriptor& font;
    bool rgb;
};

struct ImageSample {
    const char* name;
    const ImageFontDescriptor& font;
    bool rgb;
};

// Mixes digits, decimal points and spaces, so the spacing of narrow and blank cells shows next to
// full digits. The digits 4, 6 and 7 do not occur in it.
constexpr char kReadout[] = "12.5 0.38 9 ";

}  // namespace

std::vector<LibrarySample> DrawLibrarySamples() {
    std::vector<LibrarySample> samples;
    const DigitGlyphTable& glyphs = GeneratedDigitGlyphs();
    const StripSample strips[] = {
        {"Gfx12x17Digits565", kGfx12x17Digits565, false}, {"Gfx12x17DigitsRgb", kGfx12x17DigitsRgb, true},
        {"Gfx16x23Digits565", kGfx16x23Digits565, false}, {"Gfx16x23DigitsRgb", kGfx16x23DigitsRgb, true},
        {"Gfx24x34Digits565", kGfx24x34Digits565, false}, {"Gfx24x34DigitsRgb", kGfx24x34DigitsRgb, true},
        {"Gfx24x34SplitDigits565", kGfx24x34SplitDigits565, false},
        {"Gfx24x34SplitDigitsRgb", kGfx24x34SplitDigitsRgb, true},
        {"Gfx24x34SplitDigitsOnBack565", kGfx24x34SplitDigitsOnBack565, false},
        {"Gfx12x16Digits565", kGfx12x16Digits565, false}, {"Gfx12x16DigitsRgb", kGfx12x16DigitsRgb, true},
        {"Gfx20x29Digits565", kGfx20x29Digits565, false}, {"Gfx20x29DigitsRgb", kGfx20x29DigitsRgb, true},
    };
    for (const StripSample& s : strips) {
        samples.push_back(drawn(s.name, 420, 40, [&] {
            // The colours have to match the font's pixel format: an rgb flag that disagrees with
            // the descriptor would pass a 16-bit colour where a COLORREF is expected, or the
            // reverse.
            const std::uint32_t fg = s.rgb ? kBlueRgb : kBlue565, bg = s.rgb ? kWhiteRgb : kWhite565;
            DrawStripFont(s.font, glyphs, {4, 2, kReadout, fg, bg});
        }));
    }
    const ImageSample images[] = {
        {"Gfx20x22Digits565", kGfx20x22Digits565, false},       {"Gfx20x22DigitsRgb", kGfx20x22DigitsRgb, true},
        {"Gfx28x30Digits565", kGfx28x30Digits565, false},       {"Gfx28x30DigitsRgb", kGfx28x30DigitsRgb, true},
        {"Gfx32x36Digits565", kGfx32x36Digits565, false},       {"Gfx32x36DigitsRgb", kGfx32x36DigitsRgb, true},
        {"Gfx32x43Digits565", kGfx32x43Digits565, false},       {"Gfx32x43DigitsRgb", kGfx32x43DigitsRgb, true},
        {"Gfx40x45Digits565", kGfx40x45Digits565, false},       {"Gfx40x45DigitsRgb", kGfx40x45DigitsRgb, true},
        {"Gfx52x59Digits565", kGfx52x59Digits565, false},       {"Gfx52x59DigitsRgb", kGfx52x59DigitsRgb, true},
        {"Gfx40x62DigitsSpaced565", kGfx40x62DigitsSpaced565, false},
        {"Gfx40x62DigitsRgb", kGfx40x62DigitsRgb, true},        {"Gfx40x66DigitsRgb", kGfx40x66DigitsRgb, true},
        {"Gfx48x76DigitsRgb", kGfx48x76DigitsRgb, true},
    };
    for (const ImageSample& s : images) {
        samples.push_back(drawn(s.name, 620, 82, [&] {
            const std::uint32_t fg = s.rgb ? kBlueRgb : kBlue565, bg = s.rgb ? kWhiteRgb : kWhite565;
            DrawImageFont(s.font, glyphs, {4, 2, kReadout, fg, bg});
        }));
    }

    samples.push_back(drawn("GfxRingGaugeRgb 0 / 90 / 180, GfxRingGauge565 100, GfxSmallRingGauge565 45", 620, 70, [] {
        // The five gauges start 132 columns apart, at 2, 134, 266, 398 and 530; a wider gauge
        // needs a new step and a wider canvas.
        GfxRingGaugeRgb(2, 2, 0, kBlueRgb, kGreyRgb, kWhiteRgb);
        GfxRingGaugeRgb(134, 2, 90, kBlueRgb, kGreyRgb, kWhiteRgb);
        GfxRingGaugeRgb(266, 2, 180, kBlueRgb, kGreyRgb, kWhiteRgb);
        GfxRingGauge565(398, 2, 100, kBlue565, kGrey565, kWhite565);
        GfxSmallRingGauge565(530, 2, 45, kBlue565, kGrey565, kWhite565);
    }));
    samples.push_back(drawn("GfxSegmentRingRgb, GfxKnobDot565, GfxSoftDotRgb", 420, 160, [] {
        for (int segment = 0; segment < 48; ++segment) {
            // Segments 0 to 29 are blue and 30 to 47 grey, so one ring shows both states and the
            // border between them.
            GfxSegmentRingRgb(80, 80, segment < 30 ? kBlueRgb : kGreyRgb, kWhiteRgb, segment);
        }
        // Twelve dots, from 0 to 330 degrees; stopping before 360 keeps the first one from being
        // drawn twice.
        for (int angle = 0; angle < 360; angle += 30) GfxKnobDot565(240, 80, 60, angle, kBlue565);
        for (int i = 0; i < 4; ++i) GfxSoftDotRgb(static_cast<std::uint16_t>(330 + 12 * i), 76, kBlueRgb, kWhiteRgb);
    }));
    samples.push_back(drawn("GfxBevelBox565, GfxShadedBar565, GfxArrowBar565, GfxGripBar565, GfxShadedBoxRgb, "
                            "GfxBevelBarRgb",
                            620, 60, [] {
                                GfxBevelBox565(2, 2, 90, 50, kGrey565);
                                GfxShadedBar565(100, 2, 90, 24, kBlue565);
                                GfxArrowBar565(200, 2, 90, 24, kBlue565);
                                GfxGripBar565(300, 2, 90, 24, kGrey565);
                                GfxShadedBoxRgb(400, 2, 100, 50, kWhiteRgb, kBlueRgb);
                                GfxBevelBarRgb(510, 2, 100, 30, kBlueRgb, kWhiteRgb);
                            }));
    samples.push_back(drawn("GfxLevelGauge565 at 15 and 70", 330, 152, [] {
        // A reset goes before each gauge call, so the second gauge does not start from what the
        // first one left behind.
        ResetLevelGauge();
        GfxLevelGauge565(0, 15, 1);
        ResetLevelGauge();
        GfxLevelGauge565(1, 70, 2);
    }));
    return samples;
}
