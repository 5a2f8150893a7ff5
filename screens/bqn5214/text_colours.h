#pragma once

#include <cstdint>

// Text state for the program's texts: ASCII font 2 (8 x 16), GBK size 5 (16 x 16), RGB565
// colours.
namespace bqn5214 {

void UseText565(std::uint16_t fore, std::uint16_t back);

}  // namespace bqn5214
