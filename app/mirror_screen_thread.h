#pragma once

#include "app/mirror_window_link.h"
#include "link/kestrin_box.h"
#include "platform/panel_sink.h"

// The mirror window's screen thread: the no-device panel, the boot-loader panel, or the 6240
// program's screens while the box runs its application, until g_bScreenRun drops. `panel`
// is where the program presents. The window raises g_bScreenRun before it starts the thread:
// raised by the thread, a close that came first would be lost and the thread would never end.
void RunScreen(KestrinBox& box, MirrorWindowLink& window, platform::PanelSink* panel);

// The thread procedure: RunScreen between clearing and setting g_bScreenThreadDone.
int MirrorThreadProc(KestrinBox& box, MirrorWindowLink& window, platform::PanelSink* panel);
