/*
 * Looks up, by current range, the places and pictures of the scale labels and the picture of the
 * unit. A range past the table gives null labels but still a unit, so a caller has to check the
 * label pointer before using it.
 */
#include "screens/common/meter_range_labels.h"

#include "gfx/generated_assets.h"

namespace {

// Row r is range r, and entry k is the label at k + 1 fifths of full scale: range 1 reads 50, 100,
// 150, 200, 250.
const std::array<MeterRangeLabels, kMeterRangeCount> kLabels = {{
    {{{44, 22, g_SupplyScaleLabel_10},
      {110, 0, g_SupplyScaleLabel_20},
      {186, 0, g_SupplyScaleLabel_30},
      {256, 22, g_SupplyScaleLabel_40},
      {312, 58, g_SupplyScaleLabel_50}}},
    {{{44, 24, g_SupplyScaleLabel_50},
      {107, 0, g_SupplyScaleLabel_100},
      {182, 0, g_SupplyScaleLabel_150},
      {250, 20, g_SupplyScaleLabel_200},
      {304, 56, g_SupplyScaleLabel_250}}},
    {{{35, 21, g_SupplyScaleLabel_100},
      {106, 0, g_SupplyScaleLabel_200},
      {180, 0, g_SupplyScaleLabel_300},
      {249, 20, g_SupplyScaleLabel_400},
      {304, 54, g_SupplyScaleLabel_500}}},
    {{{40, 19, g_SupplyScaleLabel_0p5},
      {118, 0, g_SupplyScaleLabel_1p0},
      {187, 0, g_SupplyScaleLabel_1p5},
      {259, 24, g_SupplyScaleLabel_2p0},
      {308, 58, g_SupplyScaleLabel_2p5}}},
    {{{46, 22, g_SupplyScaleLabel_1},
      {117, 0, g_SupplyScaleLabel_2},
      {192, 0, g_SupplyScaleLabel_3},
      {260, 22, g_SupplyScaleLabel_4},
      {316, 63, g_SupplyScaleLabel_5}}},
    {{{44, 20, g_SupplyScaleLabel_2},
      {115, 0, g_SupplyScaleLabel_4},
      {191, 0, g_SupplyScaleLabel_6},
      {260, 20, g_SupplyScaleLabel_8},
      {314, 60, g_SupplyScaleLabel_10}}},
}};

// Goes with the order of the rows above: rows 0 to 2 are in mA, 3 to 5 in A.
constexpr std::uint8_t kFirstAmpRange = 3;

}  // namespace

const MeterRangeLabels* MeterLabelsOf(std::uint8_t range) { return range < kLabels.size() ? &kLabels[range] : nullptr; }

const std::uint8_t* MeterUnitOf(std::uint8_t range) {
    return range < kFirstAmpRange ? g_SupplyMeterUnitMilliAmps : g_SupplyMeterUnitAmps;
}
