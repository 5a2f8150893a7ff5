#include "screens/6240/meter_range.h"

#include <array>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "screens/6240/meter_needle.h"

namespace {

constexpr std::size_t kLabelsPerRange = 5;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

struct Label {
    std::uint16_t x;
    std::uint16_t y;
    const std::uint8_t* image;
};

using RangeLabels = std::array<Label, kLabelsPerRange>;

// One fifth of full scale apart, at positions 40, 80, 120, 160 and 200.
const std::array<RangeLabels, kMeterRangeCount> kLabels = {{
    {{{44, 22, g_Supply6240ScaleLabel_10},
      {110, 0, g_Supply6240ScaleLabel_20},
      {186, 0, g_Supply6240ScaleLabel_30},
      {256, 22, g_Supply6240ScaleLabel_40},
      {312, 58, g_Supply6240ScaleLabel_50}}},
    {{{44, 24, g_Supply6240ScaleLabel_50},
      {107, 0, g_Supply6240ScaleLabel_100},
      {182, 0, g_Supply6240ScaleLabel_150},
      {250, 20, g_Supply6240ScaleLabel_200},
      {304, 56, g_Supply6240ScaleLabel_250}}},
    {{{35, 21, g_Supply6240ScaleLabel_100},
      {106, 0, g_Supply6240ScaleLabel_200},
      {180, 0, g_Supply6240ScaleLabel_300},
      {249, 20, g_Supply6240ScaleLabel_400},
      {304, 54, g_Supply6240ScaleLabel_500}}},
    {{{40, 19, g_Supply6240ScaleLabel_0p5},
      {118, 0, g_Supply6240ScaleLabel_1p0},
      {187, 0, g_Supply6240ScaleLabel_1p5},
      {259, 24, g_Supply6240ScaleLabel_2p0},
      {308, 58, g_Supply6240ScaleLabel_2p5}}},
    {{{46, 22, g_Supply6240ScaleLabel_1},
      {117, 0, g_Supply6240ScaleLabel_2},
      {192, 0, g_Supply6240ScaleLabel_3},
      {260, 22, g_Supply6240ScaleLabel_4},
      {316, 63, g_Supply6240ScaleLabel_5}}},
    {{{44, 20, g_Supply6240ScaleLabel_2},
      {115, 0, g_Supply6240ScaleLabel_4},
      {191, 0, g_Supply6240ScaleLabel_6},
      {260, 20, g_Supply6240ScaleLabel_8},
      {314, 60, g_Supply6240ScaleLabel_10}}},
}};

constexpr std::uint8_t kFirstAmpRange = 3;

}  // namespace

void Supply6240DrawRangeMarks(std::uint8_t range) {
    if (range >= kLabels.size()) return;
    for (const Label& label : kLabels[range]) GfxAlphaMaskRgb(label.x, label.y, label.image, kBlack, 0);
    const std::uint8_t* unit = range < kFirstAmpRange ? g_Supply6240MeterUnitMilliAmps : g_Supply6240MeterUnitAmps;
    GfxAlphaIconRgb(148, 80, unit, kBlack, kWhite, 0);
    LcdFillRgb(148, 100, 24, 4, kBlack);
}

void Supply6240RemoveRangeLabels(std::uint8_t range) {
    if (range >= kLabels.size()) return;
    for (const Label& label : kLabels[range]) {
        const ImageRecordHeader header = ReadImageRecordHeader(label.image);
        LcdFillRgb(label.x, label.y, header.width, header.height, kWhite);
    }
}
