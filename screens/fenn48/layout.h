#pragma once

#include "gfx/gauge_tables.h"

// The four-channel station's panel: the title bar and the four channel panels.
namespace fenn48 {

constexpr int kChannelCount = 4;  // 0 CH1, 1 CH2, 2 CHA, 3 CHB
constexpr int kCh1 = 0;
constexpr int kCh2 = 1;
constexpr int kCha = 2;
constexpr int kChb = 3;

constexpr bool IsIron(int channel) { return channel == kCh1 || channel == kCh2; }

extern const PANEL_BOX kTitleBar;
// The panel of each channel, by channel.
extern const PANEL_BOX kChannelPanels[kChannelCount];

// The channel's panel with its top rows in the highlight colour, or back in its own fill.
void Fenn48Highlight(int channel, bool selected);

// The whole screen from the settings and readings; writes the layout's fixed actual
// temperatures into the readings.
void Fenn48DrawLayout();

}  // namespace fenn48
