#pragma once

#include <cstdint>

// The Config screen's ten options: how each is shown and changed.
constexpr int kDrellConfigItemCount = 10;
constexpr int kDrellConfigFirstPageItems = 7;

// g_DrellState.configItem, with a value past the list taken as the first option.
int DrellConfigSelected();

// The option's value as the list shows it, after bringing it into range (and storing it so);
// empty for the language, which shows both its names.
struct DrellConfigValueText {
    char text[32];
};
DrellConfigValueText DrellConfigValueOf(int item);

// One step of the option, up (F4, lower knob right) or down, from its value brought into range.
void DrellConfigStep(int item, bool up);
