#include "tools/lcdgen/drawings.h"

#include <algorithm>
#include <iterator>

#include "tools/lcdgen/bit_packing.h"
#include "tools/lcdgen/drawing_functions.h"

namespace {

const Drawing kDrawings[] = {
    {"corner_alpha_16", RecordKind::kAlpha, 16, 16, DrawCornerAlpha16},
    {"level_gauge_top", RecordKind::kRgb565, 60, 11, DrawLevelGaugeTop},
    {"level_gauge_bottom", RecordKind::kRgb565, 60, 6, DrawLevelGaugeBottom},
    {"level_slice_empty", RecordKind::kRgb565, 60, 1, DrawLevelSliceEmpty},
    {"level_slice_low", RecordKind::kRgb565, 60, 1, DrawLevelSliceLow},
    {"level_slice_low_top", RecordKind::kRgb565, 60, 1, DrawLevelSliceLowTop},
    {"level_slice_normal", RecordKind::kRgb565, 60, 1, DrawLevelSliceNormal},
    {"level_slice_normal_top", RecordKind::kRgb565, 60, 1, DrawLevelSliceNormalTop},
    {"lightning_bolt_32x58", RecordKind::kMono, 32, 58, DrawLightningBolt32x58},
    {"mains_plug_32x49", RecordKind::kMono, 32, 49, DrawMainsPlug32x49},
    {"dot_8x8", RecordKind::kAlpha, 8, 8, DrawDot8x8},
    {"dot_12x12", RecordKind::kAlpha, 12, 12, DrawDot12x12},
    {"dot_16x16", RecordKind::kAlpha, 16, 16, DrawDot16x16},
    {"dot_20x20", RecordKind::kAlpha, 20, 20, DrawDot20x20},
    {"dot_16x32", RecordKind::kAlpha, 16, 32, DrawDot16x32},
};

}  // namespace

const Drawing* FindDrawing(std::string_view name) {
    const auto found = std::find_if(std::begin(kDrawings), std::end(kDrawings),
                                    [&](const Drawing& d) { return name == d.name; });
    return found == std::end(kDrawings) ? nullptr : &*found;
}

std::vector<std::uint8_t> MonoRows(const GreyImage& coverage) { return PackGlyphRows(coverage, BitOrder::kMsbLeft); }
