#pragma once

#include <cstdint>

#include "workbench/device_pages.h"

// A page's keys under the mouse: a click pushes the key's click code when the button is
// released over it; a left press on a key starts the repeat timer, whose periods push the
// hold code; any release ends it. A press held past the period thus pushes its hold codes
// and then, released over the key, its click.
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

private:
    KeyRepeat repeat_;
    const PageKey* held_ = nullptr;  // under the held left button
};
