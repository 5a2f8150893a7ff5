#pragma once

// Seeds the settings of the power-box and 800 x 480 supply programs and clears every
// reading, history and curve before a page thread starts one of them.
void SetPowerDefaults();
