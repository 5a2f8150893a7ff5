/*
 * Fills the dial tables with points on quarter circles and writes them out as C source text. Each
 * public function lists its tables with their radii and hands them to ComputeAndWrite, which
 * computes them all before it builds the text and touches the file. The tables are shared globals
 * that the dials read directly, so a screen must call its function before drawing from them.
 */
#include "screens/kaldercable/coordinate_tables.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "base/whole_file.h"

std::uint8_t g_A1Pos1[kNeedleTablePoints][2];
std::uint8_t g_A1Pos2[kNeedleTablePoints][2];
std::uint8_t g_A1Pos3[kNeedleTablePoints][2];
std::uint8_t g_BBPos1[kAngleTablePoints][2];
std::uint8_t g_BBPos2[kAngleTablePoints][2];
std::uint8_t g_BBPos3[kAngleTablePoints][2];
std::uint8_t g_BBPos4[kAngleTablePoints][2];
std::uint8_t g_BBPos5[kAngleTablePoints][2];

namespace {

using Point = std::uint8_t[2];

// The span refers to the global array, so Compute writes straight into it.
struct NamedTable {
    const char* name;
    std::span<Point> points;
    double radius;
};

// The firmware's own single-precision pi and steps, so the tables match its bytes.
constexpr float kPi = 3.1415925f;
// 80 steps of 1.125 make exactly 90 degrees; the value has no rounding error in a float, so the
// running sum stays exact.
constexpr float kNeedleStep = 1.125f;
constexpr float kAngleStep = 1.0f;
constexpr std::size_t kPointsPerLine = 10;

// `rounding` is added before the cut to an integer: 0.0 truncates and 0.5 rounds. Radius 110 at 45
// degrees is 77.78, which gives 77 or 78. The radius must stay below 256 to fit a byte.
void Compute(const NamedTable& table, float step, double rounding) {
    float angle = 0.0f;
    for (Point& point : table.points) {
        const float radians = angle * kPi / 180.0f;
        const auto x = static_cast<float>(table.radius * std::cos(static_cast<double>(radians)) + rounding);
        const auto y = static_cast<float>(table.radius * std::sin(static_cast<double>(radians)) + rounding);
        point[0] = static_cast<std::uint8_t>(static_cast<int>(x));
        point[1] = static_cast<std::uint8_t>(static_cast<int>(y));
        angle += step;
    }
}

std::string CSource(std::span<const NamedTable> tables) {
    std::string text;
    for (const NamedTable& table : tables) {
        text += "static const unsigned char ";
        text += table.name;
        text += "[][2] = {\r\n";
        for (std::size_t i = 0; i < table.points.size(); ++i) {
            char point[16];
            std::snprintf(point, sizeof point, "{%3d,%3d},", table.points[i][0], table.points[i][1]);
            text += point;
            // Breaks after every tenth point. Both table sizes leave one point over, which shares
            // its line with the closing brace.
            if (i % kPointsPerLine == kPointsPerLine - 1) text += "\r\n";
        }
        text += "};\r\n";
    }
    return text;
}

bool ComputeAndWrite(const char* path, std::span<const NamedTable> tables, float step, double rounding) {
    for (const NamedTable& table : tables) Compute(table, step, rounding);
    const std::string text = CSource(tables);
    const FileWriteResult result =
        WriteFileByRename(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (result.ok()) return true;
    // No box: the GUIs write on every entry, and the screen goes on from its tables.
    std::fprintf(stderr, "%s\n", FileWriteFailureText(path, result).c_str());
    return false;
}

}  // namespace

bool KalderCableWriteNeedleTable() {
    const NamedTable tables[] = {{"g_A1Pos1", g_A1Pos1, 118}, {"g_A1Pos2", g_A1Pos2, 106}, {"g_A1Pos3", g_A1Pos3, 14}};
    return ComputeAndWrite("PowerCableA1.txt", tables, kNeedleStep, 0.0);
}

bool KalderCableWriteAngleTable() {
    const NamedTable tables[] = {{"g_BBPos1", g_BBPos1, 116},
                                 {"g_BBPos2", g_BBPos2, 110},
                                 {"g_BBPos3", g_BBPos3, 108},
                                 {"g_BBPos4", g_BBPos4, 12},
                                 {"g_BBPos5", g_BBPos5, 88}};
    return ComputeAndWrite("AngleB.txt", tables, kAngleStep, 0.5);
}
