#pragma once

// The panels the mirror shows instead of the instrument's screen.
void DrawNoDevicePanel();    // "No device or no connection!"
void DrawBootLoaderPanel();  // "IAP mode,Please press <<Update>>!"
