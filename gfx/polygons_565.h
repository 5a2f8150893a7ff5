#pragma once

#include <cstdint>

// Polygons and filled triangles in RGB565, drawn as solid lines.

// A polygon corner; `reserved` is carried along but never read here.
struct PolygonPoint {
    std::uint16_t x;
    std::uint16_t y;
    std::uint32_t reserved;
};

// The closing edge (first to last point) first, then each edge in order; fewer than two
// points draw nothing.
void GfxPolygon565(const PolygonPoint* points, std::uint16_t count, std::uint16_t colour);

// A fan of triangles about the centre of the bounding box, each edge filled in three corner
// orders to close the gaps one fan leaves; exact for shapes star-shaped about that centre.
void GfxFillPolygon565(const PolygonPoint* points, std::uint16_t count, std::uint16_t colour);

// Lines from each point of the edge (x0, y0)-(x1, y1) to (x2, y2). Note the argument order:
// the three x values, then the three y values.
void GfxFillTriangle565(std::uint16_t x0, std::uint16_t x1, std::uint16_t x2, std::uint16_t y0, std::uint16_t y1,
                        std::uint16_t y2, std::uint16_t colour);
