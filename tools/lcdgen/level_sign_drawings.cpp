/*
 * Each drawing is an inside test in pixel coordinates, which Supersample samples over the picture
 * and MonoRows turns into the returned bytes.
 */
#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/supersample.h"

std::vector<std::uint8_t> DrawLightningBolt32x58() {
    const std::vector<Point> bolt{{19, 1}, {31, 1}, {20.5, 24}, {29.5, 24}, {6, 57}, {12.5, 31}, {2.5, 31}};
    return MonoRows(Supersample(32, 58, kSupersample, [&](double x, double y) { return InsidePolygon(bolt, x, y); }));
}

std::vector<std::uint8_t> DrawMainsPlug32x49() {
    const std::vector<Point> neck{{6, 32}, {26, 32}, {20, 41}, {12, 41}};
    const Shape plug = [&](double x, double y) {
        // Neighbouring parts overlap, so no gap shows: prongs end at 14 inside the body from 12,
        // and the cable starts at 38 inside the neck.
        return InsideRoundedRect(8, 0, 12.5, 14, 2, x, y) || InsideRoundedRect(19.5, 0, 24, 14, 2, x, y) ||
               InsideRoundedRect(2, 12, 30, 34, 5, x, y) || InsidePolygon(neck, x, y) ||
               InsideRoundedRect(13.5, 38, 18.5, 49, 1, x, y);
    };
    return MonoRows(Supersample(32, 49, kSupersample, plug));
}
