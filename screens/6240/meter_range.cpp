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
    {{{.x = 44, .y = 22, .image = g_Supply6240ScaleLabel_10},
      {.x = 110, .y = 0, .image = g_Supply6240ScaleLabel_20},
      {.x = 186, .y = 0, .image = g_Supply6240ScaleLabel_30},
      {.x = 256, .y = 22, .image = g_Supply6240ScaleLabel_40},
      {.x = 312, .y = 58, .image = g_Supply6240ScaleLabel_50}}},
    {{{.x = 44, .y = 24, .image = g_Supply6240ScaleLabel_50},
      {.x = 107, .y = 0, .image = g_Supply6240ScaleLabel_100},
      {.x = 182, .y = 0, .image = g_Supply6240ScaleLabel_150},
      {.x = 250, .y = 20, .image = g_Supply6240ScaleLabel_200},
      {.x = 304, .y = 56, .image = g_Supply6240ScaleLabel_250}}},
    {{{.x = 35, .y = 21, .image = g_Supply6240ScaleLabel_100},
      {.x = 106, .y = 0, .image = g_Supply6240ScaleLabel_200},
      {.x = 180, .y = 0, .image = g_Supply6240ScaleLabel_300},
      {.x = 249, .y = 20, .image = g_Supply6240ScaleLabel_400},
      {.x = 304, .y = 54, .image = g_Supply6240ScaleLabel_500}}},
    {{{.x = 40, .y = 19, .image = g_Supply6240ScaleLabel_0p5},
      {.x = 118, .y = 0, .image = g_Supply6240ScaleLabel_1p0},
      {.x = 187, .y = 0, .image = g_Supply6240ScaleLabel_1p5},
      {.x = 259, .y = 24, .image = g_Supply6240ScaleLabel_2p0},
      {.x = 308, .y = 58, .image = g_Supply6240ScaleLabel_2p5}}},
    {{{.x = 46, .y = 22, .image = g_Supply6240ScaleLabel_1},
      {.x = 117, .y = 0, .image = g_Supply6240ScaleLabel_2},
      {.x = 192, .y = 0, .image = g_Supply6240ScaleLabel_3},
      {.x = 260, .y = 22, .image = g_Supply6240ScaleLabel_4},
      {.x = 316, .y = 63, .image = g_Supply6240ScaleLabel_5}}},
    {{{.x = 44, .y = 20, .image = g_Supply6240ScaleLabel_2},
      {.x = 115, .y = 0, .image = g_Supply6240ScaleLabel_4},
      {.x = 191, .y = 0, .image = g_Supply6240ScaleLabel_6},
      {.x = 260, .y = 20, .image = g_Supply6240ScaleLabel_8},
      {.x = 314, .y = 60, .image = g_Supply6240ScaleLabel_10}}},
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
