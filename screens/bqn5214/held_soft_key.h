#pragma once

#include <cstdint>
#include <optional>

// F1..F4 held on the menu, the Config and the charger screens: the screen returns 0..3, and
// the driver runs the same entry again. Empty for every other code.
namespace bqn5214 {

std::optional<std::int32_t> HeldSoftKeyResult(std::uint8_t key);

}  // namespace bqn5214
