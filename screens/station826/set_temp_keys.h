#pragma once

#include <cstdint>

// The keys of the single-iron GUIs: leave, turn the iron off and the set-temperature steps.
namespace station826 {

enum class SetTempKey { kNone, kLeave, kChanged };

// After a change g_SaveDelay is loaded; the caller redraws its readouts.
SetTempKey ActOnSetTempKey(std::uint8_t key);

}  // namespace station826
