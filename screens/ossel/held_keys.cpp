/*
 * Translates a held soft key into a screen's return value; the optional keeps F1's 0 apart from no
 * match.
 */
#include "screens/ossel/held_keys.h"

#include "screens/common/key_codes.h"

namespace ossel {

std::optional<std::int32_t> HeldSoftKeyResult(std::uint8_t key) {
    switch (key) {
        case KEY_F1_HOLD: return 0;
        case KEY_F2_HOLD: return 3;
        case KEY_F3_HOLD: return 4;
        case KEY_F4_HOLD: return 5;
        case KEY_F5_HOLD: return 9;
        default: return std::nullopt;
    }
}

}  // namespace ossel
