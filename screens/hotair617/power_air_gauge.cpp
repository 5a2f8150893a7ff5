/*
 * Draws a curved gauge of eleven segments, power on the left of the panel and air mirrored on the
 * right. Each call paints all the segments, lit or unlit, so a falling value needs no separate
 * clearing.
 */
#include "screens/hotair617/power_air_gauge.h"

#include <algorithm>
#include <cstddef>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"

namespace {

constexpr std::size_t kSegmentCount = 11;
constexpr std::uint16_t kPanelWidth = 480;
constexpr std::uint16_t kSegmentWidth = 24;
constexpr std::uint16_t kLeftOffset = 12;
constexpr std::uint16_t kUnlit = 0xA530;
constexpr std::uint16_t kBlack = 0x0000;
constexpr int kMirrorLeftRight = 2;

// The left set's corners along a curve round the dial, lowest first; the right set mirrors them.
constexpr std::uint16_t kSegmentX[kSegmentCount] = {13, 9, 6, 3, 2, 1, 1, 2, 4, 6, 10};
constexpr std::uint16_t kSegmentY[kSegmentCount] = {232, 219, 206, 193, 180, 166, 153, 140, 127, 114, 100};

const std::uint8_t* const kSegments[kSegmentCount] = {
    g_HotAir617GaugeSegment0, g_HotAir617GaugeSegment1, g_HotAir617GaugeSegment2, g_HotAir617GaugeSegment3,
    g_HotAir617GaugeSegment4, g_HotAir617GaugeSegment5, g_HotAir617GaugeSegment6, g_HotAir617GaugeSegment7,
    g_HotAir617GaugeSegment8, g_HotAir617GaugeSegment9, g_HotAir617GaugeSegment10};

}  // namespace

bool HotAir617GaugeSegmentLit(std::int32_t segment, std::int32_t value) {
    // Segment 0 lights for any value above zero and the others one per full ten: 5 lights only
    // segment 0, 37 lights 0 to 3, and 100 or more lights all eleven.
    const std::int32_t tenths = std::clamp(value, 0, 100) / 10;
    return (segment >= 1 && segment <= tenths) || (segment == 0 && value > 0);
}

void HotAir617PowerAirGauge(HotAir617Gauge gauge, std::int32_t value) {
    const bool air = gauge == HotAir617Gauge::kAir;
    const std::uint16_t lit = air ? 0x0618 : 0xF800;
    for (std::size_t j = 0; j < kSegmentCount; ++j) {
        const std::uint16_t colour = HotAir617GaugeSegmentLit(static_cast<std::int32_t>(j), value) ? lit : kUnlit;
        const auto left = static_cast<std::uint16_t>(kSegmentX[j] + kLeftOffset);
        // Mirrors the left edge across the panel: segment 0 starts at 13 + 12 = 25 on the left and
        // at 480 - 25 - 24 = 431 on the right.
        const std::uint16_t x = air ? static_cast<std::uint16_t>(kPanelWidth - left - kSegmentWidth) : left;
        GfxAlphaIcon565(x, kSegmentY[j], kSegments[j], colour, kBlack, air ? kMirrorLeftRight : 0);
    }
}
