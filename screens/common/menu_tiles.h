#pragma once

#include <cstddef>
#include <cstdint>

// Where a main menu's tile t lies: five a row, tiles 5 and on in row 1 (tile 6 under tile 1).
struct MenuTilePlace {
    std::uint16_t cellX;   // the 64 x 64 highlight frame
    std::uint16_t cellY;
    std::uint16_t centreX;  // the icon's centre and the name's
    std::uint16_t centreY;
    std::uint16_t nameY;
};

constexpr std::size_t kMenuTilesPerRow = 5;
constexpr std::uint16_t kMenuCellSize = 64;    // the highlight frame's side
constexpr std::uint16_t kMenuSquareSize = 56;  // the tile square's side, centred in the cell

// The place of tile `tile`, 89 px a column.
constexpr MenuTilePlace MenuTilePlaceOf(std::size_t tile) {
    const auto column = static_cast<std::uint16_t>(tile % kMenuTilesPerRow);
    const bool lower = tile >= kMenuTilesPerRow;
    return {static_cast<std::uint16_t>(89 * column + 29), static_cast<std::uint16_t>(lower ? 156 : 56),
            static_cast<std::uint16_t>(89 * column + 61), static_cast<std::uint16_t>(lower ? 188 : 88),
            static_cast<std::uint16_t>(lower ? 224 : 124)};
}
