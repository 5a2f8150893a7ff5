#include <gtest/gtest.h>

#include <set>

#include "workbench/device_pages.h"
#include "workbench/dialog_units.h"

namespace {

TEST(PageTable, DialogUnitsRound) {
    const struct {
        DialogRect units;
        PixelRect pixels;
    } cases[] = {
        {{16, 171, 50, 14}, {28, 342, 116, 370}},
        {{5, 4, 220, 148}, {9, 8, 394, 304}},
        {{0, 0, 540, 288}, {0, 0, 945, 576}},
        {{1, 1, 1, 1}, {2, 2, 4, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(DialogToPixels(c.units), c.pixels) << c.units.x << "," << c.units.y;
}

TEST(PageTable, RowsHaveTheirProgramsPanelsAndDistinctKeys) {
    std::set<int> indexes;
    for (const DevicePage& page : DevicePages()) {
        EXPECT_TRUE(indexes.insert(page.index).second) << page.name;
        EXPECT_EQ(DevicePageAt(page.index), &page);
        const ScreenProgram& program = page.program();
        const PixelRect client = DialogToPixels(page.templateSize);
        EXPECT_LE(page.panelX + program.panelWidth, client.right) << page.name;
        EXPECT_LE(page.panelY + program.panelHeight, client.bottom) << page.name;
        std::set<int> ids;
        for (const PageKey& key : page.keys) {
            EXPECT_TRUE(ids.insert(key.controlId).second) << page.name << " " << key.controlId;
            EXPECT_LE(DialogToPixels(key.place).bottom, client.bottom) << page.name << " " << key.controlId;
        }
    }
    EXPECT_EQ(DevicePageAt(0), nullptr) << "the welcome page is no device page";
    EXPECT_EQ(DevicePageAt(6), nullptr) << "nor the battery page";
}

TEST(PageTable, ThePagesStartTheirProgramsAtTheirOwnScreens) {
    const struct {
        int index;
        std::uint16_t screen;
    } cases[] = {{1, 0}, {2, 0}, {3, 4}, {4, 0}, {5, 1}, {7, 0}, {8, 6}, {9, 0}};
    for (const auto& c : cases) {
        const DevicePage* page = DevicePageAt(c.index);
        ASSERT_NE(page, nullptr) << c.index;
        g_ScreenIndex = 99;
        page->program().writeDefaults();
        EXPECT_EQ(g_ScreenIndex, c.screen) << page->name;
        EXPECT_EQ(g_Language, 1) << page->name;
    }
    g_ScreenIndex = 0;
    g_Language = 0;
}

}  // namespace
