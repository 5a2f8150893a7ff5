/*
 * Checks the gauge's precomputed tables: the ring points, the segment sprites and the two dots.
 * The first tests call the table functions directly and compare counts, order and known values.
 * The later ones follow a manifest line through ParseManifest, BuildTable and GenerateAssets, so
 * they also cover the check of declared sizes against built ones and the C++ text that results. A
 * change in a table's shape has to be made both in the function and in the manifest line that
 * declares it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tools/lcdgen/asset_generator.h"
#include "tools/lcdgen/lcdgen_error.h"
#include "tools/lcdgen/table_functions.h"
#include "tools/lcdgen/tables.h"

namespace {

// Compares all four fields through std::tie.
bool Equal(const RING_POINT& a, const RING_POINT& b) {
    return std::tie(a.x, a.y, a.alpha, a.angle) == std::tie(b.x, b.y, b.alpha, b.angle);
}

// What one ring must look like: its number of points, its largest x or y, how many different
// angles occur, and the exact points at both ends of the list.
struct RingCase {
    const char* name;
    std::vector<RING_POINT> (*build)();
    std::size_t count;
    int maxCoordinate;
    std::size_t angles;
    std::vector<RING_POINT> first;
    std::vector<RING_POINT> last;
};

// The small ring has points at 89 different angles, not 91 as the large one does, so between 0 and
// 90 two degrees have no point.
const RingCase kRings[] = {
    {"128x64", RingPoints128x64, 845, 63, 91,
     {{0, 62, 106, 0}, {0, 63, 110, 0}, {1, 62, 255, 0}, {1, 63, 255, 0}},
     {{63, 7, 255, 90}, {63, 8, 110, 90}}},
    {"64x32", RingPoints64x32, 240, 31, 89,
     {{0, 31, 170, 0}, {1, 31, 255, 0}, {2, 31, 255, 0}, {3, 31, 255, 0}, {4, 31, 74, 0}},
     {{31, 4, 68, 90}}},
};

TEST(LcdgenGaugeTables, RingsHaveTheirCountsOrderAndKnownEndPoints) {
    for (const RingCase& ring : kRings) {
        const std::vector<RING_POINT> points = ring.build();
        // Fatal on a wrong count, because the loops below index from both ends of the list.
        ASSERT_EQ(points.size(), ring.count) << ring.name;
        for (std::size_t i = 0; i < ring.first.size(); ++i) {
            EXPECT_TRUE(Equal(points[i], ring.first[i])) << ring.name << " first point " << i;
        }
        for (std::size_t i = 0; i < ring.last.size(); ++i) {
            // Counts back from the end: with 845 points and two known ones, i = 0 is points[843].
            EXPECT_TRUE(Equal(points[points.size() - ring.last.size() + i], ring.last[i])) << ring.name << " last " << i;
        }
        std::map<int, int> perAngle;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const RING_POINT& p = points[i];
            EXPECT_LE(p.x, ring.maxCoordinate) << ring.name;
            EXPECT_LE(p.y, ring.maxCoordinate) << ring.name;
            EXPECT_LE(p.angle, 90) << ring.name;
            // Fully transparent points are left out of the table.
            EXPECT_GT(p.alpha, 0) << ring.name;
            if (i > 0) {
                const RING_POINT& q = points[i - 1];
                // Strictly ascending by angle, then x, then y. This gives the order and also rules
                // out a point listed twice, since equal neighbours would fail.
                EXPECT_LT(std::tie(q.angle, q.x, q.y), std::tie(p.angle, p.x, p.y)) << ring.name << " at " << i;
            }
            ++perAngle[p.angle];
        }
        // The map has one key for each angle that occurs, so its size is the number of different
        // angles.
        EXPECT_EQ(perAngle.size(), ring.angles) << ring.name;
    }
}

// Holds the density of points along the arc within bounds. Only angles that occur are in the map;
// that all 91 do is checked by the ring test above.
TEST(LcdgenGaugeTables, TheLargeRingHasSixToFifteenPointsADegree) {
    std::map<int, int> perAngle;
    for (const RING_POINT& p : RingPoints128x64()) ++perAngle[p.angle];
    for (const auto& [angle, n] : perAngle) {
        EXPECT_GE(n, 6) << angle;
        EXPECT_LE(n, 15) << angle;
    }
}

// Walks the packed sprites as a reader would: four header bytes (x, y, width, height), then width
// times height alpha bytes, then on by the record size to the next header.
TEST(LcdgenGaugeTables, SegmentSpritesAreWordAlignedSoftBarsInTheirBoxes) {
    // The boxes of the 13 segments in table order, each as x, y, width, height.
    const int places[13][4] = {{73, 0, 4, 13},  {63, 1, 5, 13},  {54, 3, 6, 12},  {45, 6, 7, 12}, {37, 10, 8, 12},
                               {28, 15, 10, 12}, {21, 22, 11, 10}, {15, 29, 11, 9}, {10, 37, 11, 8}, {5, 46, 12, 7},
                               {2, 55, 13, 6},  {0, 64, 13, 5},  {0, 74, 13, 4}};
    const std::vector<std::uint8_t> bytes = SegmentSprites();
    std::size_t at = 0;
    for (const auto& place : places) {
        // The header must lie inside the data before its bytes are read.
        ASSERT_LE(at + 4, bytes.size());
        // Each record starts on a multiple of four. The second sprite is 5 x 13, so header and
        // alpha take 4 + 65 = 69 bytes, and its record size has to include padding for the third
        // to start aligned.
        EXPECT_EQ(at % 4, 0u);
        const int w = bytes[at + 2];
        const int h = bytes[at + 3];
        EXPECT_EQ((std::vector<int>{bytes[at], bytes[at + 1], w, h}),
                  (std::vector<int>{place[0], place[1], place[2], place[3]}));
        const auto alpha = bytes.begin() + static_cast<std::ptrdiff_t>(at + 4);
        const auto end = alpha + w * h;
        // A sprite has at least one fully opaque pixel, so the bar reaches full strength.
        EXPECT_EQ(*std::max_element(alpha, end), 255) << "sprite at " << at;
        EXPECT_TRUE(std::any_of(alpha, end, [](std::uint8_t a) { return a > 0 && a < 255; })) << "soft edges";
        at += SegmentSpriteRecordSize(static_cast<std::size_t>(w), static_cast<std::size_t>(h));
    }
    // The walk must end exactly at the end of the data, with nothing after the 13th sprite.
    EXPECT_EQ(at, bytes.size());
}

// A dot's side length and its exact top and middle rows.
struct DotCase {
    const char* name;
    GreyImage (*build)();
    int size;
    std::vector<std::uint8_t> first;
    std::vector<std::uint8_t> middle;
};

TEST(LcdgenGaugeTables, DotsKeepTheirKnownRowsAndAreDiscs) {
    const DotCase dots[] = {
        {"knob", KnobDotAlpha, 11, {0, 0, 5, 36, 55, 61, 55, 36, 5, 0, 0},
         {87, 174, 251, 255, 255, 255, 255, 255, 251, 174, 87}},
        {"soft", SoftDotAlpha, 7, {0, 8, 47, 81, 73, 29, 3}, {81, 226, 255, 255, 255, 254, 178}},
    };
    for (const DotCase& d : dots) {
        const GreyImage dot = d.build();
        ASSERT_EQ(dot.width, d.size);
        ASSERT_EQ(dot.height, d.size);
        // Copies row y out of the image, whose pixels are stored row after row without gaps.
        const auto row = [&](int y) {
            return std::vector<std::uint8_t>(dot.pixels.begin() + y * d.size, dot.pixels.begin() + (y + 1) * d.size);
        };
        EXPECT_EQ(row(0), d.first) << d.name;
        // Both sizes are odd, so size / 2 is the true middle: row 5 of 11 and row 3 of 7.
        EXPECT_EQ(row(d.size / 2), d.middle) << d.name;
        EXPECT_EQ(dot.at(d.size / 2, d.size / 2), 255) << d.name;
        // The soft dot lies right of centre, so only its left corners are sure to be clear.
        EXPECT_EQ(dot.at(0, 0), 0) << d.name;
        EXPECT_EQ(dot.at(0, d.size - 1), 0) << d.name;
    }
}

// Relative paths in the text would be resolved against "/base", and errors name "test.txt".
Manifest Parse(const std::string& text) { return ParseManifest(text, "/base", "test.txt"); }

// The third word of a table line picks the layout, and the layout decides how the fourth is read:
// as a count or as width x height.
TEST(LcdgenGaugeTables, ManifestTableEntriesNameALayoutAndAFunction) {
    const Manifest m = Parse(
        "table g_Ring points 845 ring_points_128x64\n"
        "table g_Sprites sprites 13 segment_sprites\n"
        "table g_Dot alpha 7x7 soft_dot_7x7\n");
    ASSERT_EQ(m.tables.size(), 3u);
    EXPECT_EQ(m.tables[0].layout, TableLayout::kPoints);
    EXPECT_EQ(m.tables[0].count, 845);
    EXPECT_EQ(m.tables[1].layout, TableLayout::kSprites);
    EXPECT_EQ(m.tables[2].layout, TableLayout::kAlpha);
    EXPECT_EQ(m.tables[2].width, 7);
    EXPECT_EQ(m.tables[2].function, "soft_dot_7x7");

    // Both fail while parsing: the first has an unknown layout word, the second lacks the function
    // name.
    EXPECT_THROW(Parse("table g_X ring 845 ring_points_128x64\n"), LcdgenError);
    EXPECT_THROW(Parse("table g_X points 845\n"), LcdgenError);
}

// These lines parse without error; the mismatch shows only when BuildTable runs the function and
// compares its result with what the line declares.
TEST(LcdgenGaugeTables, ATableMustMatchItsFunction) {
    const auto message = [](const std::string& line) {
        try {
            BuildTable(Parse(line).tables.at(0));
        } catch (const LcdgenError& e) {
            return std::string(e.what());
        }
        // Contains none of the phrases searched for, so a table that builds without complaint
        // fails the test.
        return std::string("no error");
    };
    EXPECT_NE(message("table g_X points 844 ring_points_128x64\n").find("holds 845 points"), std::string::npos);
    EXPECT_NE(message("table g_X alpha 7x7 knob_dot_11x11\n").find("holds 11x11 alpha"), std::string::npos);
    EXPECT_NE(message("table g_X alpha 7x7 no_such_table\n").find("no table function"), std::string::npos);
}

// Each table must turn up in three generated files under the same name: declared in the header,
// defined in the tables file and listed in the catalogue.
TEST(LcdgenGaugeTables, TablesAreDeclaredDefinedAndCatalogued) {
    const GeneratedFiles generated = GenerateAssets(Parse(
        "table g_Ring points 240 ring_points_64x32\n"
        "table g_Sprites sprites 13 segment_sprites\n"
        "table g_Knob alpha 11x11 knob_dot_11x11\n"));
    std::map<std::string, std::string> files(generated.files.begin(), generated.files.end());
    const std::string& header = files["generated_assets.h"];
    EXPECT_NE(header.find("#include \"gfx/gauge_tables.h\""), std::string::npos);
    EXPECT_NE(header.find("extern const RING_POINT g_Ring[240];"), std::string::npos) << header;
    EXPECT_NE(header.find("extern const std::uint8_t g_Knob[11][11];"), std::string::npos) << header;
    const std::string& tables = files["generated_tables.cpp"];
    // The first two points of the 64x32 ring, as in kRings above.
    EXPECT_NE(tables.find("const RING_POINT g_Ring[240] = {\n    {0, 31, 170, 0},\n    {1, 31, 255, 0},"),
              std::string::npos);
    EXPECT_NE(tables.find("alignas(4) const std::uint8_t g_Sprites["), std::string::npos);
    EXPECT_NE(tables.find("{87, 174, 251, 255, 255, 255, 255, 255, 251, 174, 87},"), std::string::npos);
    // 121 bytes, then the width and height: 11 x 11.
    EXPECT_NE(files["generated_catalogue.cpp"].find("{\"g_Knob\", GeneratedAssetKind::kTable, g_Knob, 121, 11, 11,"),
              std::string::npos);
}

}  // namespace
