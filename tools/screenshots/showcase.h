#pragma once

#include <cstdint>
#include <span>

#include "screens/common/screen_driver.h"

// One screen program as the screenshot tool shows it: its screens under set readings.
struct Showcase {
    const char* folder;                           // under the output folder
    const ScreenProgram& (*program)();            // the program whose screens are drawn
    std::span<const char* const> screenNames;     // file name of each index drawn, in order
    std::uint8_t languages;                       // drawn in the first of en, zh, es, fr
    void (*applyState)(std::uint8_t language);    // settings and readings over the program's defaults
    void (*advance)(int tick);                    // readings moved on each tick; may be null
    bool runsInItsFolder = false;                 // the folder is the working folder, so files the screens write land there
};

// Every program the tool draws.
std::span<const Showcase> Showcases();
