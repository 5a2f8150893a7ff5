/*
 * Draws the needle meter and repairs what an erased needle cuts. A current is capped at the
 * range's full scale and turned into one of the positions 0 to 160, which selects table points,
 * ticks and unit alike; labels are found from the current in 32nds of full scale. No needle is
 * remembered here: the caller passes the old current again to erase it. The needle tables must be
 * computed before ticks or needles are drawn.
 */
#include "screens/kaldercable/meter_scale.h"

#include <algorithm>
#include <array>

#include "gfx/aa_lines_565.h"
#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/kaldercable/coordinate_tables.h"

namespace {

constexpr std::uint16_t kHubX = 120;
constexpr std::uint16_t kHubY = 138;
// Positions run from 0 at the left through 80 upright to 160 at the right, so a major tick stands
// every 20 and a minor one every 5.
constexpr std::int32_t kPositions = 160;
constexpr std::int32_t kHalf = 80;
constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kScale = 0xDEFB;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kNeedle = 0xF800;
constexpr int kMirrorLeftRight = 2;
constexpr int kQuarterTurn = 5;
constexpr std::size_t kMajorTicks = 9;
constexpr std::uint8_t kRangeCount = 4;

struct Place {
    std::uint16_t x;
    std::uint16_t y;
};

constexpr Place kTickPlaces[kMajorTicks] = {{3, 135},  {11, 91},  {36, 54},  {73, 30}, {117, 21},
                                            {154, 30}, {183, 54}, {208, 91}, {212, 135}};
const std::uint8_t* const kLeftTicks[4] = {g_KalderCableTick0, g_KalderCableTick1, g_KalderCableTick2,
                                           g_KalderCableTick3};

constexpr Place kLabelPlaces[kMajorTicks] = {{27, 133}, {33, 101}, {54, 71},  {79, 51}, {118, 45},
                                             {144, 51}, {178, 71}, {189, 101}, {204, 133}};
// Ranges 1 to 3 have wider texts here than range 0 (".64" for "2", "1.28" for "4"), so these two
// labels start further left.
constexpr std::uint16_t kNarrowTopLabelX = 112;
constexpr std::uint16_t kNarrowLastLabelX = 198;

constexpr const char* kLabels[kRangeCount][kMajorTicks] = {
    {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4"},
    {"0", ".16", ".32", ".48", ".64", ".80", ".96", "1.12", "1.28"},
    {"0", "80", "160", "240", "320", "400", "480", "560", "640"},
    {"0", "40", "80", "120", "160", "200", "240", "280", "320"},
};

constexpr std::uint16_t kFullScales[kRangeCount] = {4000, 1280, 640, 320};

// The needle positions whose needle crosses the unit picture or the bar under it, in every
// range alike.
constexpr std::int32_t kUnitFirstPosition = 60;
constexpr std::int32_t kUnitLastPosition = 99;

// The left half's minor ticks; multiples of 20 are missing because major ticks stand there.
constexpr std::int32_t kMinorPoints[] = {5, 10, 15, 25, 30, 35, 45, 50, 55, 65, 70, 75};

// A table point on the left or the right half.
Place PointOf(const std::uint8_t (&table)[kNeedleTablePoints][2], std::int32_t point, bool right) {
    const std::uint8_t* xy = table[point];
    const auto x = static_cast<std::uint16_t>(right ? kHubX + xy[0] : kHubX - xy[0]);
    return {x, static_cast<std::uint16_t>(kHubY - xy[1])};
}

// Four pictures serve nine ticks: 0 to 3 as stored, 4 as the level tick turned upright, and 5 to 8
// mirrored, where 5 takes picture 3 and 8 takes picture 0. Red begins at tick 6, three quarters of
// the range.
void DrawMajorTick(std::size_t k) {
    const std::uint16_t colour = k <= 5 ? kWhite : kRed;
    const Place at = kTickPlaces[k];
    if (k < 4) {
        GfxAlphaIcon565(at.x, at.y, kLeftTicks[k], colour, kBlack, 0);
    } else if (k == 4) {
        GfxAlphaIcon565(at.x, at.y, kLeftTicks[0], colour, kBlack, kQuarterTurn);
    } else {
        GfxAlphaIcon565(at.x, at.y, kLeftTicks[kMajorTicks - 1 - k], colour, kBlack, kMirrorLeftRight);
    }
}

// The minor tick at a needle position: red over the upper quarter of the range.
void DrawMinorTick(std::int32_t position) {
    const bool right = position > kHalf;
    const std::int32_t point = right ? kPositions - position : position;
    const Place outer = PointOf(g_A1Pos1, point, right);
    const Place inner = PointOf(g_A1Pos2, point, right);
    // On the right, a point below 40 is a position above 120: 125 gives point 35 and is red, 115
    // gives 45 and is not.
    GfxAaRadialLine565(outer.x, outer.y, inner.x, inner.y, kHubX, kHubY, right && point < 40 ? 0xD800 : kScale);
}

void DrawUnit() {
    GfxAlphaIcon565(108, 78, KalderCableRange() < 2 ? g_KalderCableUnitAmp : g_KalderCableUnitMilliAmp, kWhite, kBlack, 0);
    LcdFill565(110, 98, 20, 2, kWhite);
}

void DrawDcMark() { GfxAlphaIcon565(108, 126, g_KalderCableDcMark, kWhite, kBlack, 0); }

// A major tick's picture reaches further towards the needles beside it than its minor
// ticks do: the needle four positions before the first red one still cuts its corner.
constexpr std::int32_t kMajorReach = 4;
constexpr std::int32_t kMinorReach = 1;

// Finds the nearest major and minor tick for each position and keeps those within reach. Position
// 116 is 4 before major tick 6 (at 120) and 1 past minor tick 115, so it gets both; position 112
// gets neither.
constexpr std::array<MeterMarks, kPositions + 1> BuildMarks() {
    std::array<MeterMarks, kPositions + 1> marks{};
    for (std::int32_t p = 0; p <= kPositions; ++p) {
        MeterMarks& at = marks[static_cast<std::size_t>(p)];
        const std::int32_t major = (p + 10) / 20;
        const std::int32_t minor = (p + 2) / 5 * 5;
        if (p - 20 * major >= -kMajorReach && p - 20 * major <= kMajorReach) at.major = major;
        if (minor % 20 != 0 && p - minor >= -kMinorReach && p - minor <= kMinorReach) at.minor = minor;
    }
    return marks;
}

constexpr std::array<MeterMarks, kPositions + 1> kMarks = BuildMarks();

// Takes a position from 0 to 160, unchecked. The major tick comes before its neighbours because
// its box would cover them; at either end just one neighbour exists.
void RepairMarks(std::int32_t position) {
    const MeterMarks marks = kMarks[static_cast<std::size_t>(position)];
    if (marks.minor != MeterMarks::kNone) DrawMinorTick(marks.minor);
    if (marks.major == MeterMarks::kNone) return;
    DrawMajorTick(static_cast<std::size_t>(marks.major));
    // The tick's picture is a box on black that reaches over the minor ticks beside it.
    for (const std::int32_t minor : {20 * marks.major - 5, 20 * marks.major + 5}) {
        if (minor > 0 && minor < kPositions) DrawMinorTick(minor);
    }
}

// The label near a current; between two labels an erased needle may have crossed either.
void RepairLabels(std::uint16_t milliAmps) {
    if (const std::int32_t label = KalderCableLabelNear(milliAmps); label >= 0) {
        KalderCableScaleLabel(label);
        return;
    }
    // Reached when LabelNear finds the current midway between two labels. In range 0, 1250 mA is
    // step 10, so labels 2 and 3 are redrawn. The highest such step is 30, which keeps below + 1
    // at 8 or less.
    const std::int32_t below = std::min(milliAmps, KalderCableFullScale()) / (KalderCableFullScale() / 32) / 4;
    KalderCableScaleLabel(below);
    KalderCableScaleLabel(below + 1);
}

}  // namespace

// A scale setting outside the table counts as range 0, so the result can index the range tables.
std::uint8_t KalderCableRange() { return g_MeterScale < kRangeCount ? g_MeterScale.load() : 0; }

std::uint16_t KalderCableFullScale() { return kFullScales[KalderCableRange()]; }

std::int32_t KalderCableNeedlePosition(std::uint16_t milliAmps) {
    const std::uint16_t full = KalderCableFullScale();
    // Rounds down: in range 0 a position spans 25 mA, so 1010 mA gives 40 and 4000 mA gives 160.
    return std::min(milliAmps, full) * kPositions / full;
}

MeterMarks KalderCableMarksAt(std::int32_t position) {
    return kMarks[static_cast<std::size_t>(std::clamp(position, 0, kPositions))];
}

// Divides the range into 32 steps, four to a label. A step beside a label belongs to it and the
// middle one to none: in range 0, 1125 mA is step 9 and gives label 2, 1250 mA is step 10 and
// gives -1, and 1375 mA is step 11 and gives label 3.
std::int32_t KalderCableLabelNear(std::uint16_t milliAmps) {
    const std::uint16_t full = KalderCableFullScale();
    const std::int32_t k = std::min(milliAmps, full) / (full / 32);
    switch (k % 4) {
        case 0: return k / 4;
        case 1: return (k - 1) / 4;
        case 3: return (k + 1) / 4;
        default: return -1;
    }
}

// The label must lie in 0..8; it indexes the tables unchecked.
void KalderCableScaleLabel(std::int32_t label) {
    const std::uint8_t range = KalderCableRange();
    Place at = kLabelPlaces[label];
    if (range != 0 && label == 4) at.x = kNarrowTopLabelX;
    if (range != 0 && label == 8) at.x = kNarrowLastLabelX;
    UseText(0, 5, kWhite, g_CableTextBack);
    GfxText565(at.x, at.y, kLabels[range][label]);
}

void KalderCableMeterScale() {
    LcdFill565(0, 20, 240, 130, kBlack);
    // Major ticks come first, since their boxes would cover the minor ticks beside them.
    for (std::size_t k = 0; k < kMajorTicks; ++k) DrawMajorTick(k);
    for (const std::int32_t point : kMinorPoints) {
        DrawMinorTick(point);
        DrawMinorTick(kPositions - point);
    }
    for (std::int32_t label = 0; label < static_cast<std::int32_t>(kMajorTicks); ++label) KalderCableScaleLabel(label);
    DrawUnit();
    DrawDcMark();
}

// To erase, pass the current that was drawn, with the range unchanged; otherwise the black line
// falls elsewhere. After an erase the ticks, the mark by the hub and the labels are repaired;
// after a draw the label nearby is written again over the needle.
void KalderCableNeedle(std::uint16_t milliAmps, bool erase) {
    const std::uint16_t full = KalderCableFullScale();
    const std::uint16_t value = std::min(milliAmps, full);
    const std::int32_t position = KalderCableNeedlePosition(value);
    const bool right = position >= kHalf;
    const std::int32_t point = right ? kPositions - position : position;
    const Place outer = PointOf(g_A1Pos1, point, right);
    const Place inner = PointOf(g_A1Pos3, point, right);
    GfxAaWideLine565(outer.x, outer.y, inner.x, inner.y, erase ? kBlack : kNeedle);
    if (erase) {
        RepairMarks(position);
        // Most needles cross the mark by the hub.
        DrawDcMark();
        RepairLabels(value);
    } else if (const std::int32_t label = KalderCableLabelNear(value); label >= 0) {
        KalderCableScaleLabel(label);
    }
    // Applies to drawing and erasing alike, so the unit stays on top of the needle.
    if (position >= kUnitFirstPosition && position <= kUnitLastPosition) DrawUnit();
}
