/*
 * Remembers the one key under the held button and answers each timer period with that key's hold
 * code.
 */
#include "workbench/key_hold.h"

bool KeyHold::pressed(const PageKey* key) {
    held_ = key;
    return key != nullptr && repeat_ != KeyRepeat::kNone;
}

std::uint8_t KeyHold::periodEnded(bool& keepTimer) {
    keepTimer = false;
    if (held_ == nullptr) return 0;
    const std::uint8_t code = held_->holdCode;
    if (repeat_ == KeyRepeat::kOnce) {
        // Forgotten after its first code, so one more period would return 0.
        held_ = nullptr;
    } else {
        keepTimer = true;
    }
    return code;
}

void KeyHold::released() { held_ = nullptr; }
