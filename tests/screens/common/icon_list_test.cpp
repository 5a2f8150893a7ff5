/*
 * Checks which entries of an icon list reach the panel. DrawIconList takes an array of entry
 * pointers and a count, and must skip an entry unless both its kind and its shown flag are exactly
 * 1.
 */
#include "screens/common/icon_list.h"

#include <gtest/gtest.h>

#include "lcd/colour.h"
#include "tests/support/packed_record.h"
#include "tests/support/panel_fixture.h"

namespace {

class IconListTest : public testing_support::PanelFixture {
protected:
    IconListTest() : PanelFixture(64, 16) {}
};

TEST_F(IconListTest, DrawsOnlyEntriesWhoseKindAndShownFlagAreOne) {
    const std::vector<std::uint8_t> solid = testing_support::PackImageRecord(2, 2, {255, 255, 255, 255});
    // A shown flag of 2 is not drawn, so the flag is compared with 1 and not merely tested for
    // being nonzero.
    const struct {
        std::uint16_t kind;
        std::uint8_t shown;
        bool drawn;
    } cases[] = {{1, 1, true}, {0, 1, false}, {2, 1, false}, {1, 0, false}, {1, 2, false}};
    std::vector<ICON_ENTRY> entries;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        entries.push_back({cases[i].kind, static_cast<std::uint16_t>(4 + 10 * i), 3, 0x001F, 0xF800, cases[i].shown, 0,
                           solid.data()});
    }
    // Pointers are taken once the entries are complete, because a growing vector may move its
    // elements and leave earlier pointers dangling.
    std::vector<const ICON_ENTRY*> list;
    for (const ICON_ENTRY& e : entries) list.push_back(&e);
    DrawIconList(list.data(), static_cast<int>(list.size()));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const COLORREF expected = cases[i].drawn ? Rgb565ToColorref(0xF800) : 0xFFFFFFu;
        // The icons are 2 x 2 at row 3, so this reads the lower right pixel. A full mask shows the
        // second colour.
        EXPECT_EQ(canvas.getPixel(entries[i].x + 1, 4), expected) << "entry " << i;
    }
}

TEST_F(IconListTest, DrawsNoMoreThanTheCount) {
    const std::vector<std::uint8_t> solid = testing_support::PackImageRecord(1, 1, {255});
    const ICON_ENTRY a{1, 0, 0, 0, 0x07E0, 1, 0, solid.data()};
    const ICON_ENTRY b{1, 5, 0, 0, 0x07E0, 1, 0, solid.data()};
    const ICON_ENTRY* list[] = {&a, &b};
    // The second entry could be drawn as well, so only the count holds it back.
    DrawIconList(list, 1);
    EXPECT_EQ(canvas.getPixel(0, 0), Rgb565ToColorref(0x07E0));
    EXPECT_EQ(canvas.getPixel(5, 0), 0xFFFFFFu);
}

}  // namespace
