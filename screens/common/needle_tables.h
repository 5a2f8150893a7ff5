#pragma once

#include <array>
#include <cstdint>
#include <string>

// The needle meter's geometry: for positions 0..89 of the dial's left half, the tip on an arc
// of radius 192 and the column where the needle meets the base line; the right half mirrors
// them. Computed in single precision as the device does, and written out as C source.
constexpr std::size_t kNeedleTablePositions = 90;

struct NeedleTables {
    std::array<std::array<std::uint8_t, 2>, kNeedleTablePositions> pos1{};  // g_BrannA1Pos1: tip {x, y}
    std::array<std::uint8_t, kNeedleTablePositions> pos2{};                 // g_BrannA1Pos2: base x
};

NeedleTables ComputeNeedleTables();

// The Ossel program declares the two tables static; the Brann program does not.
enum class NeedleTableForm { kStatic, kPlain };

// The text of "Angle.txt": 22 CR LF lines, the tips ten a line, then the base columns.
std::string NeedleTableText(const NeedleTables& tables, NeedleTableForm form);

inline constexpr const char* kNeedleTableFile = "Angle.txt";

// Writes the text to kNeedleTableFile in the current folder by rename, so an old file is
// either kept or replaced whole. A failure is told in one line on stderr and the caller goes
// on with its tables. True when the file holds the text.
bool WriteNeedleTableFile(const NeedleTables& tables, NeedleTableForm form);
