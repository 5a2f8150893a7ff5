#pragma once

#include <cstddef>
#include <cstdint>

// Where a main menu's tile t lies: five a row, tiles 5 and on in row 1 (tile 6 under tile 1).
struct MenuTilePlace {
    std::uint16_t cellX;   // the highlight frame
    std::uint16_t cellY;
    std::uint16_t centreX;  // the icon's centre and the name's
    std::uint16_t centreY;
    std::uint16_t nameY;
};

constexpr std::size_t kMenuTilesPerRow = 5;
constexpr std::uint16_t kMenuCellSize = 64;    // the supplies' highlight frame's side
constexpr std::uint16_t kMenuSquareSize = 56;  // the tile square's side, centred in the cell

// A program's grid of tiles: the cells' pitch and first column, the two rows, the side of a
// cell (the icon centred in it) and how far below a cell's top its name stands.
struct MenuTileGrid {
    std::uint16_t columnPitch;
    std::uint16_t firstCellX;
    std::uint16_t upperCellY;
    std::uint16_t lowerCellY;
    std::uint16_t cellSize;
    std::uint16_t nameBelowCellTop;
};

// The 6240, BQN5214D and Ossel supplies: 89 px a column.
inline constexpr MenuTileGrid kSupplyMenuGrid{89, 29, 56, 156, kMenuCellSize, 68};

constexpr MenuTilePlace MenuTilePlaceOf(std::size_t tile, const MenuTileGrid& grid) {
    const auto column = static_cast<std::uint16_t>(tile % kMenuTilesPerRow);
    const auto cellX = static_cast<std::uint16_t>(grid.columnPitch * column + grid.firstCellX);
    const std::uint16_t cellY = tile >= kMenuTilesPerRow ? grid.lowerCellY : grid.upperCellY;
    return {.cellX = cellX,
            .cellY = cellY,
            .centreX = static_cast<std::uint16_t>(cellX + grid.cellSize / 2),
            .centreY = static_cast<std::uint16_t>(cellY + grid.cellSize / 2),
            .nameY = static_cast<std::uint16_t>(cellY + grid.nameBelowCellTop)};
}

constexpr MenuTilePlace MenuTilePlaceOf(std::size_t tile) { return MenuTilePlaceOf(tile, kSupplyMenuGrid); }
