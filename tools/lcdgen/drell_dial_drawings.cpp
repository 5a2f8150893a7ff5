#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The Drell needle dials: the arcs and ticks of the Needle/Wave meter, the NeedleMeter's big
// dial and the QC/PD Test meters, each about its needle's pivot, and the dial's DC mark.

std::vector<std::uint8_t> DrawDrellSmallDial() {
    // Pivot at panel (195, 269), the picture at (24, 30).
    return DrawDialArc(
        {.width = 370, .height = 140, .hubX = 171.0, .hubY = 239.0, .radius = 222.0, .longTick = 14.0, .lastPosition = 200});
}

// The inner arc of the Needle/Wave meter, the picture at (14, 86).
std::vector<std::uint8_t> DrawDrellSmallDialInner() {
    constexpr double hubX = 181.0;
    constexpr double hubY = 183.0;
    constexpr double radius = 140.0;
    return Alpha(300, 84, [](double x, double y) {
        const double dx = x - hubX;
        const double dy = y - hubY;
        const double distance = std::sqrt(dx * dx + dy * dy);
        return dy <= dx && dy <= -dx && distance >= radius - 1.5 && distance <= radius + 1.5;
    });
}

std::vector<std::uint8_t> DrawDrellBigDial() {
    // Pivot at panel (319, 455), the picture at (17, 30).
    return DrawDialArc(
        {.width = 606, .height = 140, .hubX = 302.0, .hubY = 425.0, .radius = 410.0, .longTick = 22.0, .lastPosition = 200});
}

std::vector<std::uint8_t> DrawDrellChargerDial() {
    // Pivot 191.5 rows below the picture's top and 137 columns right of its left edge.
    return DrawDialArc(
        {.width = 280, .height = 90, .hubX = 137.0, .hubY = 191.5, .radius = 164.0, .longTick = 12.0, .lastPosition = 200});
}

// The direct-current sign: a full bar over a dashed one.
std::vector<std::uint8_t> DrawDrellDialDcMark() {
    return Alpha(24, 20, [](double x, double y) {
        if (x < 2 || x >= 22) return false;
        if (y >= 5 && y < 8) return true;
        if (y >= 12 && y < 15) return static_cast<int>(x - 2) % 7 < 5;
        return false;
    });
}
