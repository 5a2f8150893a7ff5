#include <cmath>
#include <string_view>
#include <vector>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The charger screen's gauge faces and the centre image over the needles' feet. A needle runs
// from its tip to a foot on the face's row 69 and is erased in white, so the scale keeps
// beyond the tips: whatever lay under a needle would be wiped with it.

namespace {

constexpr int kFaceWidth = 157;
constexpr int kFaceHeight = 70;
constexpr double kMirror = 155;  // tip x of position p + tip x of position 80 - p

struct Needle {
    Point tip;
    Point foot;
};

// Positions 0, 10, 20, 30 and 40 of the screen's needle table, as pixel centres on the face.
constexpr Needle kLeftNeedles[] = {
    {{16.5, 50.5}, {35.5, 69.5}}, {{29.5, 39.5}, {49.5, 69.5}}, {{45.5, 32.5}, {60.5, 69.5}},
    {{61.5, 27.5}, {68.5, 69.5}}, {{78.0, 25.5}, {78.0, 69.5}},
};

constexpr int kMarkCount = 9;  // every tenth position, 0..80

Needle NeedleAt(int mark) {
    if (mark <= 4) return kLeftNeedles[mark];
    const Needle& left = kLeftNeedles[8 - mark];
    return {{kMirror - left.tip.x, left.tip.y}, {kMirror - left.foot.x, left.foot.y}};
}

// A point `distance` pixels beyond the tip of the needle at the mark.
Point Beyond(int mark, double distance) {
    const Needle n = NeedleAt(mark);
    const double dx = n.tip.x - n.foot.x;
    const double dy = n.tip.y - n.foot.y;
    const double length = std::hypot(dx, dy);
    return {n.tip.x + distance * dx / length, n.tip.y + distance * dy / length};
}

// The scale line through the marks, smoothed (Catmull-Rom) between them.
std::vector<Point> ScaleLine(double distance) {
    std::vector<Point> marks;
    for (int mark = 0; mark < kMarkCount; ++mark) marks.push_back(Beyond(mark, distance));
    constexpr int kSteps = 8;
    std::vector<Point> line;
    for (int i = 0; i + 1 < kMarkCount; ++i) {
        const Point p0 = marks[i == 0 ? 0 : i - 1];
        const Point p1 = marks[i];
        const Point p2 = marks[i + 1];
        const Point p3 = marks[i + 2 < kMarkCount ? i + 2 : i + 1];
        for (int s = 0; s < kSteps; ++s) {
            const double t = static_cast<double>(s) / kSteps;
            const double t2 = t * t;
            const double t3 = t2 * t;
            auto blend = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
            };
            line.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    line.push_back(marks.back());
    return line;
}

// Stroke glyphs in a 4 x 6 cell, y down.
std::vector<std::vector<Point>> GlyphStrokes(char c) {
    switch (c) {
        case '0': return {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}};
        case '1': return {{{1, 1}, {2, 0}, {2, 6}}, {{1, 6}, {3, 6}}};
        case '2': return {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}};
        case '3': return {{{0, 0}, {4, 0}, {2, 2.5}, {3, 2.5}, {4, 3.5}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}};
        case '4': return {{{3, 6}, {3, 0}, {0, 4}, {4, 4}}};
        case '6': return {{{3.5, 0}, {1.5, 0}, {0, 2}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {1, 3}, {0, 4}}};
        case '8':
            return {{{1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}},
                    {{1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}}};
        case 'A': return {{{0, 6}, {2, 0}, {4, 6}}, {{0.7, 4}, {3.3, 4}}};
        case 'V': return {{{0, 0}, {2, 6}, {4, 0}}};
        default: return {};
    }
}

constexpr double kGlyphScale = 1.3;
constexpr double kGlyphGap = 1.6;

// The strokes of a text centred on a point.
void AddText(std::vector<std::vector<Point>>& strokes, std::string_view text, Point centre) {
    const double advance = 4 * kGlyphScale + kGlyphGap;
    const double width = advance * static_cast<double>(text.size()) - kGlyphGap;
    double left = centre.x - width / 2;
    const double top = centre.y - 3 * kGlyphScale;
    for (char c : text) {
        for (std::vector<Point> stroke : GlyphStrokes(c)) {
            for (Point& p : stroke) p = {left + p.x * kGlyphScale, top + p.y * kGlyphScale};
            strokes.push_back(std::move(stroke));
        }
        left += advance;
    }
}

// Scale line 3 px beyond the tips, a tick at every mark (longer at the numbered ones) and the
// numbers of the even marks beyond them; the unit in the top right corner.
std::vector<std::uint8_t> DrawFace(const char* const (&numbers)[5], std::string_view unit) {
    std::vector<std::vector<Point>> strokes{ScaleLine(3)};
    for (int mark = 0; mark < kMarkCount; ++mark) {
        const bool numbered = mark % 2 == 0;
        strokes.push_back({Beyond(mark, 3), Beyond(mark, numbered ? 9 : 6.5)});
        if (numbered) AddText(strokes, numbers[mark / 2], Beyond(mark, 15));
    }
    AddText(strokes, unit, {148, 9});
    return Alpha(kFaceWidth, kFaceHeight, [&](double x, double y) {
        for (const std::vector<Point>& stroke : strokes) {
            if (InsideStroke(stroke, 0.6, x, y)) return true;
        }
        return false;
    });
}

}  // namespace

// 0..4 A: position p shows p x 50 mA.
std::vector<std::uint8_t> DrawSupply6240ChargerCurrentFace() {
    const char* const numbers[5] = {"0", "1", "2", "3", "4"};
    return DrawFace(numbers, "A");
}

// 0..16 V: position p shows p x 200 mV.
std::vector<std::uint8_t> DrawSupply6240ChargerVoltageFace() {
    const char* const numbers[5] = {"0", "4", "8", "12", "16"};
    return DrawFace(numbers, "V");
}

// A pivot cap on the base row, where the middle needles meet it.
std::vector<std::uint8_t> DrawSupply6240ChargerGaugeCentre() {
    return Alpha(14, 20, [](double x, double y) {
        return InsideRing(7, 20, 0, 6.8, x, y) && !InsideRing(7, 20, 0, 2.2, x, y);
    });
}
