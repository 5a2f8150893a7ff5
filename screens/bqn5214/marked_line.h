#pragma once

#include <cstdint>

// A line of text centred on the panel between two red "◆" marks (16 px before its start and
// at its end), on a white row 16 high that is cleared first: the menu's tile description and
// the Config screen's help line.
namespace bqn5214 {

void DrawMarkedLine(std::uint16_t y, const char* text, std::uint16_t colour);

}  // namespace bqn5214
