#include "workbench/key_hold.h"

bool KeyHold::pressed(const PageKey* key) {
    held_ = key;
    lastPress_ = key;
    holdPushed_ = false;
    return key != nullptr && repeat_ != KeyRepeat::kNone;
}

std::uint8_t KeyHold::periodEnded(bool& keepTimer) {
    keepTimer = false;
    if (held_ == nullptr) return 0;
    const std::uint8_t code = held_->holdCode;
    if (code != 0) holdPushed_ = true;
    if (repeat_ == KeyRepeat::kOnce) {
        held_ = nullptr;
    } else {
        keepTimer = true;
    }
    return code;
}

void KeyHold::released() { held_ = nullptr; }

std::uint8_t KeyHold::clicked(const PageKey& key) {
    const bool afterHold = holdPushed_ && lastPress_ == &key;
    holdPushed_ = false;
    lastPress_ = nullptr;
    return afterHold ? 0 : key.clickCode;
}
