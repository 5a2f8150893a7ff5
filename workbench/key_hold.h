#pragma once

#include <cstdint>

#include "workbench/device_pages.h"

// A page's keys under the mouse: a click pushes the key's click code when the button is
// released over it; a left press on a key starts the repeat timer, whose periods push the
// hold code; any release ends it. A press that pushed a hold code pushes no click on its
// release: the hold was the key's action, and its click would undo it.
class KeyHold {
public:
    explicit KeyHold(KeyRepeat repeat) : repeat_(repeat) {}

    // A left press on `key` (null: off the keys). True when the repeat timer is to start.
    bool pressed(const PageKey* key);
    // A period of the repeat timer: the hold code to push (0 none). `keepTimer` tells whether
    // the timer goes on.
    std::uint8_t periodEnded(bool& keepTimer);
    // Any left release on the page: the timer stops.
    void released();
    // The key's click, by mouse or keyboard: the click code to push, 0 after a hold.
    std::uint8_t clicked(const PageKey& key);

private:
    KeyRepeat repeat_;
    const PageKey* held_ = nullptr;      // under the held left button
    const PageKey* lastPress_ = nullptr;  // the key of the last press
    bool holdPushed_ = false;             // that press pushed a hold code
};
