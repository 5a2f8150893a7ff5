/*
 * Maps the four hold codes to their results; F1 gives 0, so 0 can't mean "no held key" and the
 * empty optional does.
 */
#include "screens/bqn5214/held_soft_key.h"

#include "screens/common/key_codes.h"

namespace bqn5214 {

std::optional<std::int32_t> HeldSoftKeyResult(std::uint8_t key) {
    switch (key) {
        case KEY_F1_HOLD: return 0;
        case KEY_F2_HOLD: return 1;
        case KEY_F3_HOLD: return 2;
        case KEY_F4_HOLD: return 3;
        default: return std::nullopt;
    }
}

}  // namespace bqn5214
