/*
 * Checks the tick marks of the needle dial twice: as the data NeedleDialTicks() returns and as the
 * C++ text the generator writes for them. Each tick owns a run in one shared pixel list, given by
 * its first index and count. The second test therefore expects two arrays from a single manifest
 * line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "tools/lcdgen/asset_generator.h"
#include "tools/lcdgen/manifest.h"
#include "tools/lcdgen/table_functions.h"

namespace {

TEST(LcdgenDialTicks, RunsFollowOneAnotherAndStayBetweenBaseAndTip) {
    const DialTicks dial = NeedleDialTicks();
    ASSERT_EQ(dial.ticks.size(), static_cast<std::size_t>(kNeedleDialTickCount));
    std::uint32_t next = 0;
    for (std::size_t t = 0; t < dial.ticks.size(); ++t) {
        EXPECT_EQ(dial.ticks[t].tick, t);
        // next is the sum of the counts so far, so a gap or an overlap between runs fails here.
        EXPECT_EQ(dial.ticks[t].first, next);
        EXPECT_GT(dial.ticks[t].count, 0u);
        next += dial.ticks[t].count;
    }
    // No pixel is left over after the last run.
    EXPECT_EQ(next, dial.pixels.size());
    // The needle reaches radius 192 around its pivot; numerals stand outside that.
    for (const DIAL_TICK_PIXEL& p : dial.pixels) {
        // Distance is taken from the pixel's centre, hence the added 0.5, to the pivot at (160.5,
        // 192.5).
        const double r = std::hypot(p.x + 0.5 - 160.5, p.y + 0.5 - 192.5);
        EXPECT_GT(r, 160.0);
        EXPECT_LT(r, 192.0);
    }
    // Long ticks have more pixels than short ones.
    EXPECT_GT(dial.ticks[10].count, dial.ticks[5].count);
    EXPECT_GT(dial.ticks[5].count, dial.ticks[1].count);
}

TEST(LcdgenDialTicks, ATicksTableDeclaresItsRecordsAndPixels) {
    const GeneratedFiles generated =
        GenerateAssets(ParseManifest("table g_Ticks ticks 21 needle_dial_ticks\n", "/base", "test.txt"));
    // A file that was not generated reads as an empty string here, and the searches below then
    // fail.
    std::map<std::string, std::string> files(generated.files.begin(), generated.files.end());
    const std::size_t pixels = NeedleDialTicks().pixels.size();
    const std::string pixelArray = "const DIAL_TICK_PIXEL g_TicksPixels[" + std::to_string(pixels) + "]";
    const std::string& header = files["generated_assets.h"];
    EXPECT_NE(header.find("extern const DIAL_TICK g_Ticks[21];"), std::string::npos) << header;
    EXPECT_NE(header.find("extern " + pixelArray + ";"), std::string::npos) << header;
    const std::string& tables = files["generated_tables.cpp"];
    EXPECT_NE(tables.find("const DIAL_TICK g_Ticks[21] = {\n    {0, "), std::string::npos);
    EXPECT_NE(tables.find(pixelArray + " = {\n"), std::string::npos);
    const std::string& catalogue = files["generated_catalogue.cpp"];
    // 252 is the table's size in bytes: 21 records of 12.
    EXPECT_NE(catalogue.find("{\"g_Ticks\", GeneratedAssetKind::kTable, g_Ticks, 252,"), std::string::npos);
    // The size in bytes again, at three bytes for each pixel.
    EXPECT_NE(catalogue.find("{\"g_TicksPixels\", GeneratedAssetKind::kTable, g_TicksPixels, " +
                             std::to_string(3 * pixels) + ","),
              std::string::npos);
}

}  // namespace
