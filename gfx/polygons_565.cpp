/*
 * Outlines and fills polygons using nothing but solid lines. A filled polygon is broken into
 * triangles between its edges and the centre of its bounding box, and a triangle is swept by lines
 * running from one side to the opposite corner. Many pixels are written more than once, which does
 * not show in a solid colour.
 */
#include "gfx/polygons_565.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/lines_565.h"

namespace {

void FillEdgeAndCentre(const PolygonPoint& p, const PolygonPoint& q, const PolygonPoint& c, std::uint16_t colour) {
    // The lines meet at c in the first call, at q in the second and at p in the third, so the gaps
    // between spreading lines fall in different places.
    GfxFillTriangle565(p.x, q.x, c.x, p.y, q.y, c.y, colour);
    GfxFillTriangle565(p.x, c.x, q.x, p.y, c.y, q.y, colour);
    GfxFillTriangle565(c.x, q.x, p.x, c.y, q.y, p.y, colour);
}

}  // namespace

void GfxPolygon565(const PolygonPoint* points, std::uint16_t count, std::uint16_t colour) {
    if (count < 2) return;
    // With exactly two points this closing edge and the loop's one edge are the same line.
    GfxLine565(points[0].x, points[0].y, points[count - 1].x, points[count - 1].y, colour);
    for (int i = 0; i + 1 < count; ++i) {
        GfxLine565(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, colour);
    }
}

void GfxFillPolygon565(const PolygonPoint* points, std::uint16_t count, std::uint16_t colour) {
    if (count < 2) return;
    // At least two points are left here, so the iterators refer to real elements.
    const auto [minX, maxX] = std::minmax_element(points, points + count,
                                                  [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points, points + count,
                                                  [](const auto& a, const auto& b) { return a.y < b.y; });
    // The sums are formed in int: 60000 and 65000 give 62500 instead of wrapping at 16 bits.
    const PolygonPoint centre{static_cast<std::uint16_t>((minX->x + maxX->x) >> 1),
                              static_cast<std::uint16_t>((minY->y + maxY->y) >> 1), 0};
    for (int i = 0; i + 1 < count; ++i) FillEdgeAndCentre(points[i], points[i + 1], centre, colour);
    FillEdgeAndCentre(points[0], points[count - 1], centre, colour);
}

void GfxFillTriangle565(std::uint16_t x0, std::uint16_t x1, std::uint16_t x2, std::uint16_t y0, std::uint16_t y1,
                        std::uint16_t y2, std::uint16_t colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const bool steep = dx < dy;
    const int w = std::max(dx, dy);
    const int t = std::min(dx, dy);
    const int sx = x1 < x0 ? -1 : 1;
    const int sy = y1 < y0 ? -1 : 1;
    // Starting at half of w spreads the diagonal steps evenly: the edge (0,0)-(4,2) visits (0,0),
    // (1,1), (2,1), (3,2), (4,2).
    int acc = w / 2;
    int x = x0;
    int y = y0;
    // The count includes both ends, so an edge of zero length still draws one line.
    for (int i = 0; i <= w; ++i) {
        GfxLine565(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), x2, y2, colour);
        acc += t;
        if (acc >= w) {
            acc -= w;
            x += sx;
            y += sy;
        } else if (steep) {
            y += sy;
        } else {
            x += sx;
        }
    }
}
