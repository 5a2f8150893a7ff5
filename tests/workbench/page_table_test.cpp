/*
 * Checks the table of device pages as plain data, with no window opened. DialogToPixels() is
 * pinned first, because the layout checks after it measure panels and keys in the pixels it
 * yields. Two of the tests walk DevicePages(), so a row added there is checked without a change
 * here; the starting screens and the total of knobs are written out by hand and must follow the
 * table.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "workbench/device_pages.h"
#include "workbench/dialog_units.h"
#include "workbench/pages/page_keys.h"

namespace {

TEST(PageTable, DialogUnitsRound) {
    // The pixel values are left, top, right and bottom edges, not a width and height. A unit is
    // 7/4 pixels across and 2 down: {16, 171, 50, 14} gives left 28, top 342, right 66 * 7/4 =
    // 115.5, rounded to 116, and bottom 185 * 2 = 370.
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
        // A fresh set for each page: control ids may repeat between pages, but not within one.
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
        // A value no case expects, so a program that leaves the screen index alone fails even
        // where 0 is right.
        g_ScreenIndex = 99;
        page->program().writeDefaults();
        EXPECT_EQ(g_ScreenIndex, c.screen) << page->name;
        EXPECT_EQ(g_Language, 1) << page->name;
    }
    g_ScreenIndex = 0;
    g_Language = 0;
}

// The wheel over any of a knob's three buttons clicks that knob's own turn buttons, on its
// line on either side of it: up the one on the right, down the one on the left. Over a soft
// key it clicks nothing.
TEST(PageTable, TheWheelOverAKnobsButtonTurnsThatKnob) {
    using page_keys::kKnobLeftImage, page_keys::kKnobPushImage, page_keys::kKnobRightImage;
    int knobs = 0;
    for (const DevicePage& page : DevicePages()) {
        for (const PageKey& key : page.keys) {
            SCOPED_TRACE(std::string(page.name) + " " + std::to_string(key.controlId));
            const PageKey* up = KnobTurnKey(page, key, true);
            const PageKey* down = KnobTurnKey(page, key, false);
            const int image = key.imageId;
            // Only the push button counts, so a knob's three buttons add one: 5 pages * 2 + 1 =
            // 11.
            if (image == kKnobPushImage) ++knobs;
            if (image != kKnobLeftImage && image != kKnobPushImage && image != kKnobRightImage) {
                EXPECT_EQ(up, nullptr);
                EXPECT_EQ(down, nullptr);
                continue;
            }
            ASSERT_NE(up, nullptr);
            ASSERT_NE(down, nullptr);
            // Equality is allowed because over the left arrow the key found is that arrow itself.
            EXPECT_LE(down->place.x, key.place.x) << "the knob's left turn, at its left";
            EXPECT_GE(up->place.x, key.place.x) << "the knob's right turn, at its right";
            EXPECT_NE(up, down);
            for (const PageKey* turn : {up, down}) EXPECT_LE(std::abs(turn->place.y - key.place.y), 2) << "on its line";
        }
    }
    EXPECT_EQ(knobs, 11) << "BQN5214, Ossel, LCD6240, Drell and Pyrrin two each, Brann one";
}

}  // namespace
