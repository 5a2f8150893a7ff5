#include "screens/common/menu_tiles.h"

#include <gtest/gtest.h>

namespace {

// The supplies' six tiles (6240), seven (tile 6 beside tile 5) and ten (two full rows) lie on
// one grid of 89 px columns; the Brann box's 320 x 240 menu has 60 px columns and a 60 x 60
// frame from (X + 10, 30 + Y).
TEST(MenuTiles, TilesLieFiveARowOnTheirProgramsGrid) {
    constexpr MenuTileGrid kBrannGrid{60, 10, 30, 110, 60, 60};
    const struct {
        const MenuTileGrid* grid;
        std::size_t tile;
        MenuTilePlace place;
    } cases[] = {
        {&kSupplyMenuGrid, 0, {29, 56, 61, 88, 124}},    {&kSupplyMenuGrid, 4, {385, 56, 417, 88, 124}},
        {&kSupplyMenuGrid, 5, {29, 156, 61, 188, 224}},  {&kSupplyMenuGrid, 6, {118, 156, 150, 188, 224}},
        {&kSupplyMenuGrid, 9, {385, 156, 417, 188, 224}}, {&kBrannGrid, 0, {10, 30, 40, 60, 90}},
        {&kBrannGrid, 4, {250, 30, 280, 60, 90}},         {&kBrannGrid, 5, {10, 110, 40, 140, 170}},
        {&kBrannGrid, 9, {250, 110, 280, 140, 170}},
    };
    for (const auto& c : cases) {
        const MenuTilePlace place = MenuTilePlaceOf(c.tile, *c.grid);
        EXPECT_EQ(place.cellX, c.place.cellX) << "tile " << c.tile;
        EXPECT_EQ(place.cellY, c.place.cellY) << "tile " << c.tile;
        EXPECT_EQ(place.centreX, c.place.centreX) << "tile " << c.tile;
        EXPECT_EQ(place.centreY, c.place.centreY) << "tile " << c.tile;
        EXPECT_EQ(place.nameY, c.place.nameY) << "tile " << c.tile;
    }
    EXPECT_EQ(MenuTilePlaceOf(7).cellX, MenuTilePlaceOf(7, kSupplyMenuGrid).cellX) << "the supplies' grid by default";
}

}  // namespace
