/*
 * Draws the GUI of both irons in two layouts with one set of field functions, which take their
 * coordinates from a StatusGeometry. Drawing a layout paints the fixed picture, resets g_Cache and
 * draws the fields. From then on Update redraws what a changed setting, a tick or a new iron state
 * calls for. Both layouts share g_Cache, so a layout has to be drawn before its fields or its
 * update are used.
 */
#include "screens/station826/status_fields.h"

#include <cstdio>
#include <cstring>

#include "gfx/aa_arc_565.h"
#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/segment_ring_565.h"
#include "gfx/shaded_lines_565.h"
#include "gfx/text_565.h"
#include "gfx/text_state.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"
#include "screens/common/temperature_ring.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/readout_texts.h"
#include "screens/station826/set_temperature.h"
#include "screens/station826/status_frame.h"

namespace station826 {

namespace {

constexpr std::uint16_t k245Colour = 0x051F;
constexpr std::uint16_t k210Colour = 0x87F0;
constexpr std::uint16_t kTrough = 0x3A4B;
constexpr std::uint16_t kDashColour = 0xFFE0;
constexpr int kNoPosition = -1;
constexpr int kDarkRing = -1;  // a level below step 0: no step lit
// Matches neither 1 (lit) nor 0 (dark), so ForgetRingFromFirstChange stops its scan at a step that
// holds it.
constexpr std::uint8_t kRingStepUnknown = 0xFF;

// Where one layout puts its fields; index 0 is the first iron, 1 the second.
struct StatusGeometry {
    // Picks more than the rings: the digit font of the temperature and the font, colour and suffix
    // of the set temperature depend on it too.
    bool rings;
    std::uint16_t tempX[2];
    std::uint16_t tempY;
    std::uint16_t setTempX[2];
    std::uint16_t setTempY;
    std::uint16_t presetY;
    std::uint16_t underlineY;
    std::uint16_t sliderTop;
    std::uint16_t sliderTextY;
    std::uint16_t scaleY;
    std::uint16_t scaleMinX[2];
    std::uint16_t scaleMaxX[2];
    // The mode mark stands at one of these two heights while the other is cleared. They lie 20
    // rows apart in both layouts, more than the 16-row box, so clearing one leaves the other
    // whole.
    std::uint16_t presetArrowY;
    std::uint16_t sliderArrowY;
    std::uint16_t clockColour;
    // The box cleared before the dashes are drawn. In both layouts it starts at the same corner as
    // the temperature digits.
    std::uint16_t blankX[2];
    std::uint16_t blankY;
    std::uint16_t blankWidth;
    std::uint16_t blankHeight;
    std::uint16_t dashX[2];
    std::uint16_t dashY;
};

constexpr StatusGeometry kRingLayout = {
    .rings = true, .tempX = {22, 182}, .tempY = 90, .setTempX = {48, 208}, .setTempY = 132, .presetY = 200,
    .underlineY = 212, .sliderTop = 180, .sliderTextY = 181, .scaleY = 168, .scaleMinX = {10, 170},
    .scaleMaxX = {130, 290}, .presetArrowY = 201, .sliderArrowY = 181, .clockColour = 0xFFF0, .blankX = {22, 182},
    .blankY = 90, .blankWidth = 116, .blankHeight = 36, .dashX = {60, 220}, .dashY = 90,
};

constexpr StatusGeometry kDigitLayout = {
    .rings = false, .tempX = {10, 170}, .tempY = 56, .setTempX = {70, 170}, .setTempY = 116, .presetY = 194,
    .underlineY = 206, .sliderTop = 169, .sliderTextY = 170, .scaleY = 157, .scaleMinX = {14, 174},
    .scaleMaxX = {134, 294}, .presetArrowY = 189, .sliderArrowY = 169, .clockColour = kWhite, .blankX = {10, 170},
    .blankY = 56, .blankWidth = 140, .blankHeight = 45, .dashX = {60, 220}, .dashY = 59,
};

constexpr int kSliderRows = 17;
// Pixels taken off both ends of each row, which rounds the shape. At a length of 36 the first row
// is 36 - 12 = 24 pixels wide and the seventh the full 36. A length below 12 would wrap round in
// the unsigned width.
constexpr int kSliderInset[kSliderRows] = {6, 4, 3, 2, 1, 1, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 6};

// The settings the fields showed when drawn: the control side or a stored set may change them
// while the GUI runs.
struct ShownSettings {
    std::uint16_t minTemp;
    std::uint16_t maxTemp;
    std::uint16_t setTemp[2];
    std::uint16_t presetIndex[2];
    std::uint16_t presets[2][4];
    // A new member joins this comparison by itself, but FollowSettings must also be told which
    // fields to redraw for it.
    bool operator==(const ShownSettings&) const = default;
};

ShownSettings SettingsNow() {
    // g_SetTemp belongs to the first iron and g_IronSetTemp to the second. The empty braces zero
    // the presets until the loop fills them.
    ShownSettings s{g_MinTemp, g_MaxTemp, {g_SetTemp, g_IronSetTemp}, {g_PresetIndex, g_PresetIndex2}, {}};
    for (int p = 0; p < 4; ++p) {
        s.presets[0][p] = g_Presets1[p];
        s.presets[1][p] = g_Presets2[p];
    }
    return s;
}

// What the GUI keeps between passes; reset with its layout.
struct StatusCache {
    // 1 for a step drawn lit, 0 for one drawn dark, kRingStepUnknown for one that has to be drawn
    // again.
    std::uint8_t ringDrawn[2][kTemperatureRingSteps];
    // The marker's offset from the left end of its trough, or kNoPosition until the first draw
    // after a layout.
    int sliderPosition[2];
    ShownSettings settings;
};
StatusCache g_Cache;

// Holds references, not copies: each use reads the shared value as it is at that moment.
struct Iron {
    SharedValue<std::uint16_t>& temp;
    SharedValue<std::int32_t>& alarm;
    SharedValue<std::uint32_t>& state;
    SharedValue<std::uint16_t>& setTemp;
    SharedValue<std::uint16_t>* presets;
    SharedValue<std::uint16_t>& presetIndex;
    std::uint16_t ringX;
};

// An index other than 0 gives the second iron. The ring centres, 80 and 240, are the middles of
// the two 160-pixel halves.
Iron IronOf(int i) {
    if (i == 0) return {g_IronTemp, g_IronAlarm, g_IronState, g_SetTemp, g_Presets1, g_PresetIndex, 80};
    return {g_Iron2Temp, g_Iron2Alarm, g_Iron2State, g_IronSetTemp, g_Presets2, g_PresetIndex2, 240};
}

// A segment's sprite fills its whole box, over the edges of the segments beside it, so a ring
// drawn step by step shows each edge as the later step draws it. Redrawing every step from the
// first that changes keeps that order, as the first draw has it.
void ForgetRingFromFirstChange(std::uint8_t (&drawn)[kTemperatureRingSteps], int level) {
    // Going from level 2 to level 4, steps 0 to 2 still match, the scan stops at step 3, and that
    // step and the later ones are forgotten. When nothing changed the scan runs to the end and
    // forgets nothing. At kDarkRing the expected value is 0 for each step.
    int step = 0;
    while (step < kTemperatureRingSteps && drawn[step] == (level >= step ? 1 : 0)) ++step;
    for (; step < kTemperatureRingSteps; ++step) drawn[step] = kRingStepUnknown;
}

// The ring and the digits, or for a state that shows no temperature the ring dark and two
// dashes in the digits' place.
void DrawTemperature(const StatusGeometry& g, int i) {
    const Iron iron = IronOf(i);
    const bool shown = !ShowsNoTemperature(iron.state);
    if (g.rings) {
        const int level = shown ? TemperatureRingLevel(iron.temp, g_MinTemp, g_MaxTemp) : kDarkRing;
        // Has to come before UpdateTemperatureRing, which is given the same record and would
        // otherwise still find the later steps marked as drawn.
        ForgetRingFromFirstChange(g_Cache.ringDrawn[i], level);
        UpdateTemperatureRing(g_Cache.ringDrawn[i], level, [&](int segment, bool lit) {
            GfxSegmentRing565(iron.ringX, 104, lit ? kRed : 0x4208, segment);
        });
    }
    // The digits may still stand here from the state before, so the box is cleared before the
    // narrower pair of dashes goes in.
    if (!shown) {
        LcdFill565(g.blankX[i], g.blankY, g.blankWidth, g.blankHeight, kBlack);
        GfxAlphaIconCut565(g.dashX[i], g.dashY, g_Station826Dash, kDashColour, kBlack, kAsStored);
        GfxAlphaIconCut565(static_cast<std::uint16_t>(g.dashX[i] + 20), g.dashY, g_Station826Dash, kDashColour, kBlack,
                           kMirrored);
        return;
    }
    char text[16];
    // The width of 3 keeps the digits in their columns: 95 becomes a space followed by 95C.
    std::snprintf(text, sizeof text, "%3uC", ShownTemp(iron.temp));
    // Only the alarm value 2 turns the digits red; with other values they stay white.
    const std::uint16_t colour = iron.alarm == 2 ? kRed : kWhite;
    g_BackColor = kBlack;  // the digits stand on black
    if (g.rings) {
        Gfx32x36DigitsOnBack565(g.tempX[i], g.tempY, text, colour);
    } else {
        Gfx40x45DigitsOnBack565(g.tempX[i], g.tempY, text, colour);
    }
}

void DrawSetTemp(const StatusGeometry& g, int i) {
    char text[16];
    if (g.rings) {
        // The cast takes a plain number out of the SharedValue, since the variadic arguments of
        // snprintf get no conversion from their format.
        std::snprintf(text, sizeof text, "%3u\x60", static_cast<unsigned>(IronOf(i).setTemp));
        UseText(6, 5, 0x8410, kBlack);
        GfxText565(g.setTempX[i], g.setTempY, text);
    } else {
        std::snprintf(text, sizeof text, "%3uC", static_cast<unsigned>(IronOf(i).setTemp));
        g_BackColor = kBlack;  // the digits stand on black, whatever was drawn before them
        Gfx20x29DigitsFromStrip565(g.setTempX[i], g.setTempY, text, g_DigitStrip20x29, 0xFFF0);
    }
}

void DrawPresets(const StatusGeometry& g, int i) {
    const Iron iron = IronOf(i);
    const int left = 160 * i;
    for (int p = 0; p < 4; ++p) {
        // With a stored index above 3 none of the four is marked as selected.
        const bool selected = p == iron.presetIndex;
        char text[16];
        std::snprintf(text, sizeof text, "%3u@", static_cast<unsigned>(iron.presets[p]));
        UseText(0, 5, selected ? kWhite : kLightGrey, kBlack);
        GfxText565(static_cast<std::uint16_t>(left + 24 + 36 * p), g.presetY, text);
        // The underlines are 32 wide at a pitch of 36. For the second iron's last preset x is 160
        // + 20 + 108 = 288, so the line ends at 319, the last column of the panel; the first
        // iron's ends at 159, inside its own half.
        const auto x = static_cast<std::uint16_t>(left + 20 + 36 * p);
        for (int row = 0; row < 2; ++row) {
            // Unselected presets get a black line rather than none, which removes the underline of
            // the one selected before.
            LcdHLine565(x, static_cast<std::uint16_t>(g.underlineY + row), 32, selected ? 0x8400 : kBlack);
        }
    }
}

// The slider's 17-row shape of `length` at its widest from x.
void DrawSliderShape(const StatusGeometry& g, int x, int length, std::uint16_t colour) {
    for (int row = 0; row < kSliderRows; ++row) {
        LcdHLine565(static_cast<std::uint16_t>(x + kSliderInset[row]), static_cast<std::uint16_t>(g.sliderTop + row),
                    static_cast<std::uint16_t>(length - 2 * kSliderInset[row]), colour);
    }
}

void DrawSlider(const StatusGeometry& g, int i) {
    const int left = 20 + 160 * i;
    // The span of 100 is the trough's 136 pixels less the marker's 36: at offset 100 the marker
    // ends flush with the trough.
    const int p = LimitedPosition(IronOf(i).setTemp, 100);
    int& stored = g_Cache.sliderPosition[i];
    // The first draw paints the whole trough. Later ones paint only the old marker's place back to
    // the trough's colour, and must do so before the new marker is drawn, because the two places
    // may overlap.
    if (stored == kNoPosition) {
        DrawSliderShape(g, left, 136, kTrough);
    } else {
        DrawSliderShape(g, left + stored, 36, kTrough);
    }
    DrawSliderShape(g, left + p, 36, kBrandBlue);
    stored = p;
    char text[16];
    std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(IronOf(i).setTemp));
    // The text's ground is the marker's colour, as the number is written on the marker and moves
    // with it.
    UseText(2, 5, kRed, kBrandBlue);
    GfxText565(static_cast<std::uint16_t>(left + p + 6), g.sliderTextY, text);
}

void DrawScaleEnds(const StatusGeometry& g) {
    char low[16];
    char high[16];
    std::snprintf(low, sizeof low, "%3u@", static_cast<unsigned>(g_MinTemp));
    std::snprintf(high, sizeof high, "%3u@", static_cast<unsigned>(g_MaxTemp));
    UseText(0, 5, kLightGrey, kBlack);
    // Both irons share one pair of limits, so the same two texts serve both halves.
    for (int i = 0; i < 2; ++i) {
        GfxText565(g.scaleMinX[i], g.scaleY, low);
        GfxText565(g.scaleMaxX[i], g.scaleY, high);
    }
}

void DrawModeMarks(const StatusGeometry& g) {
    const bool presets = g_PresetMode != 0;
    const std::uint16_t markY = presets ? g.presetArrowY : g.sliderArrowY;
    const std::uint16_t clearY = presets ? g.sliderArrowY : g.presetArrowY;
    for (const std::uint16_t x : {2, 162}) {
        LcdFill565(x, clearY, 16, 16, kBlack);
        GfxAlphaIconCut565(x, markY, g_Station826Arrow, kWhite, kBlack, kAsStored);
    }
}

void DrawField(const StatusGeometry& g, int field) {
    switch (field) {
        case kFieldTemp1: DrawTemperature(g, 0); break;
        case kFieldTemp2: DrawTemperature(g, 1); break;
        case kFieldSetTemp1: DrawSetTemp(g, 0); break;
        case kFieldSetTemp2: DrawSetTemp(g, 1); break;
        case kFieldPresets1: DrawPresets(g, 0); break;
        case kFieldPresets2: DrawPresets(g, 1); break;
        case kFieldSlider1: DrawSlider(g, 0); break;
        case kFieldSlider2: DrawSlider(g, 1); break;
        case kFieldSound: DrawStatusSoundMark(); break;
        case kFieldClock: DrawStatusClock(g.clockColour); break;
        case kFieldScale: DrawScaleEnds(g); break;
        case kFieldModeMarks: DrawModeMarks(g); break;
        // Numbers 2 and 3 belong to no field; the loop in DrawLayout passes them too, and they end
        // here.
        default: break;
    }
}

void DrawRingPicture() {
    DrawStatusFrame(k245Colour, k210Colour);
    const struct {
        std::uint16_t cx;
        std::uint16_t colour;
        std::uint16_t captionX;
        const char* caption;
    } rings[] = {{80, k245Colour, 48, "C245"}, {240, k210Colour, 208, "C210"}};
    for (const auto& ring : rings) {
        // The three arcs meet at 40 and 140 and together run from -60 to 240, which leaves the
        // ring open over the remaining 60.
        GfxAaArc565(ring.cx, 104, 79, -60, 40, ring.colour, 5);
        GfxAaArc565(ring.cx, 104, 79, 140, 240, ring.colour, 5);
        GfxAaArc565(ring.cx, 104, 79, 40, 140, ring.colour, 6);
        UseText(6, 5, ring.colour, kBlack);
        GfxText565(ring.captionX, 62, ring.caption);
    }
    // The gradient lines below take no colour argument, so the shared colour is set ahead of them,
    // after the captions have used theirs.
    g_ForeColor = kLightGrey;
    for (const std::uint16_t x : {22, 182}) {
        GfxGradientHLine565(x, 85, 116, 0);
        GfxGradientHLine565(x, 128, 116, 0);
    }
}

void DrawDigitPicture() {
    DrawStatusFrame(kWhite, kWhite);
    LcdFill565(115, 23, 90, 4, kTopBarGrey);
    // The rows shrink by 14 pixels at each end and stay centred on column 160: 88 wide from 116,
    // 60 from 130, 32 from 144.
    for (int row = 0; row < 3; ++row) {
        LcdHLine565(static_cast<std::uint16_t>(116 + 14 * row), static_cast<std::uint16_t>(27 + row),
                    static_cast<std::uint16_t>(88 - 28 * row), kTopBarGrey);
    }
    LcdVLine565(160, 33, 179, kTopBarGrey);
    // A foot that widens by 12 pixels to each side per row, from 9 to 81, centred on the dividing
    // line. That line ends at row 211, just above the foot's first row.
    for (int row = 0; row < 4; ++row) {
        LcdHLine565(static_cast<std::uint16_t>(156 - 12 * row), static_cast<std::uint16_t>(212 + row),
                    static_cast<std::uint16_t>(9 + 24 * row), kTopBarGrey);
    }
    GfxAlphaIconCut565(4, 110, g_Station826Handle, kLightGrey, kBlack, kAsStored);
    GfxAlphaIconCut565(256, 110, g_Station826Handle, kLightGrey, kBlack, kMirrored);
    UseText(6, 5, 0x0149, kBlack);
    GfxText565(2, 28, "C245");
    UseText(6, 5, 0x2244, kBlack);
    GfxText565(254, 28, "C210");
}

void DrawLayout(const StatusGeometry& g) {
    if (g.rings) {
        DrawRingPicture();
    } else {
        DrawDigitPicture();
    }
    // The picture above has painted over the rings and markers, so the cache must forget them
    // before the fields are drawn; otherwise unchanged ring steps would be skipped and stay
    // missing.
    std::memset(g_Cache.ringDrawn, kRingStepUnknown, sizeof g_Cache.ringDrawn);
    g_Cache.sliderPosition[0] = g_Cache.sliderPosition[1] = kNoPosition;
    // Taken before the fields are drawn, so that a setting changed during the drawing still
    // differs at the next FollowSettings.
    g_Cache.settings = SettingsNow();
    for (int field = 0; field < kFieldCount; ++field) DrawField(g, field);
}

// Draws again what shows a setting that changed since it was drawn.
void FollowSettings(const StatusGeometry& g) {
    const ShownSettings now = SettingsNow();
    // A reference into the cache, not a copy: the cache may be overwritten only after the last
    // comparison.
    const ShownSettings& was = g_Cache.settings;
    if (now == was) return;
    const bool limits = now.minTemp != was.minTemp || now.maxTemp != was.maxTemp;
    for (int i = 0; i < 2; ++i) {
        // New limits move the marker even when the set temperature is the same, so they redraw the
        // slider as well.
        if (limits || now.setTemp[i] != was.setTemp[i]) {
            // Adding i relies on the second iron's field number following directly on the first's
            // in StatusField.
            DrawField(g, kFieldSetTemp1 + i);
            DrawField(g, kFieldSlider1 + i);
        }
        const bool presets = std::memcmp(now.presets[i], was.presets[i], sizeof now.presets[i]) != 0;
        if (presets || now.presetIndex[i] != was.presetIndex[i]) {
            DrawField(g, kFieldPresets1 + i);
        }
        // The ring's level is worked out from the limits, so the same temperature may light a
        // different number of steps.
        if (limits) DrawField(g, kFieldTemp1 + i);
    }
    if (limits) DrawField(g, kFieldScale);
    // Stores the snapshot that was compared, not a fresh reading, so a change made during the
    // redraw is found on the next pass.
    g_Cache.settings = now;
}

void Update(const StatusGeometry& g) {
    FollowSettings(g);
    if (TakeTick(g_Tick200ms)) {
        // An iron that shows dashes has nothing that moves with the tick. The switch between
        // dashes and digits comes with the state change handled below.
        if (!ShowsNoTemperature(g_IronState)) DrawField(g, kFieldTemp1);
        if (!ShowsNoTemperature(g_Iron2State)) DrawField(g, kFieldTemp2);
    }
    if (TakeTick(g_SecondTick)) {
        DrawField(g, kFieldClock);
        DrawStandSleepSeconds();
    }
    // A new frame also leads past this return: it resets the recorded states, so StateNamesStale
    // reports true and the names are drawn on the first update.
    if (g_StateRedraw == 0 && !StateNamesStale()) return;
    // Cleared before the drawing, so that a request raised meanwhile is kept for the next pass.
    g_StateRedraw = 0;
    DrawStateNames();
    // A new state may swap digits for dashes or back, so both temperatures are drawn without
    // waiting for the tick.
    DrawField(g, kFieldTemp1);
    DrawField(g, kFieldTemp2);
}

}  // namespace

void Station826DrawStatusLayout() { DrawLayout(kRingLayout); }
void Station826DrawStatusLayoutB() { DrawLayout(kDigitLayout); }
void Station826DrawStatusField(int field) { DrawField(kRingLayout, field); }
void Station826DrawStatusFieldB(int field) { DrawField(kDigitLayout, field); }
void Station826StatusUpdate() { Update(kRingLayout); }
void Station826StatusUpdateB() { Update(kDigitLayout); }

}  // namespace station826
