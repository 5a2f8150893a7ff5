#include "screens/common/menu_tiles.h"

#include <gtest/gtest.h>

namespace {

// Six tiles (6240), seven (tile 6 beside tile 5) and ten (two full rows) all lie on one grid.
TEST(MenuTiles, TilesLieFiveARowOn89PixelColumns) {
    const struct {
        std::size_t tile;
        MenuTilePlace place;
    } cases[] = {
        {0, {29, 56, 61, 88, 124}},    {4, {385, 56, 417, 88, 124}},    {5, {29, 156, 61, 188, 224}},
        {6, {118, 156, 150, 188, 224}}, {9, {385, 156, 417, 188, 224}},
    };
    for (const auto& c : cases) {
        const MenuTilePlace place = MenuTilePlaceOf(c.tile);
        EXPECT_EQ(place.cellX, c.place.cellX) << "tile " << c.tile;
        EXPECT_EQ(place.cellY, c.place.cellY) << "tile " << c.tile;
        EXPECT_EQ(place.centreX, c.place.centreX) << "tile " << c.tile;
        EXPECT_EQ(place.centreY, c.place.centreY) << "tile " << c.tile;
        EXPECT_EQ(place.nameY, c.place.nameY) << "tile " << c.tile;
        // The 56 x 56 square sits in the middle of the 64 x 64 cell, around the icon's centre.
        EXPECT_EQ(place.cellX + kMenuCellSize / 2, place.centreX) << "tile " << c.tile;
        EXPECT_EQ(place.cellY + kMenuCellSize / 2, place.centreY) << "tile " << c.tile;
    }
}

}  // namespace
