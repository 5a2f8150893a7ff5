#pragma once

// The Brann box's settings as a page thread starts its program: the power-box defaults, then
// the Digits screen first, Chinese, the welder's 10/100/10 ms and the 100..500 temperatures.
void WriteBrannDefaults();
