#pragma once

#include "app/mirror_window_link.h"
#include "link/kestrin_box.h"
#include "platform/panel_sink.h"

// The mirror window's screen thread: the no-device panel, the boot-loader panel, or the 6240
// program's screens while the box runs its application, until g_bScreenRun drops. `panel`
// is where the program presents.
void RunScreen(KestrinBox& box, MirrorWindowLink& window, platform::PanelSink* panel);

// The thread procedure: RunScreen between clearing and setting g_bScreenThreadDone.
int MirrorThreadProc(KestrinBox& box, MirrorWindowLink& window, platform::PanelSink* panel);
