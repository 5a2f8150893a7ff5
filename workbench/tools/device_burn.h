#pragma once

#include <cstdint>
#include <string>

#include "platform/operation_end.h"
#include "platform/progress_sink.h"
#include "workbench/tools/developer_files.h"

class KestrinBox;

// Loads the image to burn into the box by its box type: the type's developer file (required
// for 0xC100; tried first for 0x102, 0x403, 0x413, 0x433, 0x435 and 0x436), else the built-in
// image. Ends with no text when loaded, else with the error that says why not.
OperationEnd LoadDeviceImage(KestrinBox& box, const DeveloperFiles& files);

// Burns the box's image into the device behind it by box type, the progress and the status
// texts on `progress`, and ends as ReportBurnEnd tells it.
OperationEnd BurnDeviceImage(KestrinBox& box, ProgressSink& progress);

// The 512-byte report burn of box type 0xC100, to target 0x200000, holding the HID channel for
// all its frames. 0, or -1 .. -4 by the step, with the text naming it, or -5 when a stop ended it
// between pages or in the wait for the finish's answer ("Stopped: <step>."); it shows nothing.
OperationEnd BurnReports512(KestrinBox& box, ProgressSink& progress);

// What a burn's end says: its text, else "Burn ok!" for a success and the result for a failure.
std::string BurnEndText(const OperationEnd& result);

// How a burn ended: BurnEndText on `progress`; the end has the result's code and, for a
// failure, that text as an error (a success's bar says all).
OperationEnd ReportBurnEnd(const OperationEnd& result, ProgressSink& progress);
