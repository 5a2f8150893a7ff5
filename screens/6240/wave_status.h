#pragma once

// The Wave OSC screen under its chart: the ground with its two grey rule rows, the status row
// of marks and the bottom bar of key labels. Each mark redraws its whole cell.

void DrawWaveLowerArea();  // ground, rule rows, every mark of the status row

void DrawWaveProtectionMark();
void DrawWaveOutputMark();
void DrawWaveVoltageKnobCell();
void DrawWaveCurrentKnobCell();

// The range, pause and return keys; the pause key names what it does next.
void DrawWaveBottomBar(bool paused);
