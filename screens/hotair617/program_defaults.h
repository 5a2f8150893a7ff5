#pragma once

// What the hot-air page writes each time its program starts: beep on, 350 degrees at 50 %
// air, Chinese, the standard screen, presets M1..M3, the status sign off.
void HotAir617WriteDefaults();
