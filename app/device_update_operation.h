#pragma once

#include <cstdint>

#include "link/kestrin_box.h"
#include "platform/operation_end.h"
#include "platform/progress_sink.h"

// The device-update dialog's worker operations; 0 while none runs.
namespace device_update_op {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kBurn = 1;       // the built-in device image through the HID link
constexpr std::uint32_t kBoxUpdate = 3;  // the box's own firmware through the bulk link
}  // namespace device_update_op

// The Update button's choice, on the UI thread while no operation runs. Without the bulk link
// the built-in image is loaded first; none when there is no link ("Box is not online"), or no
// image (after its error box).
std::uint32_t ChooseDeviceUpdate(KestrinBox& box);

// One operation, on the worker thread. A burn ends with its text on `progress` and, when it
// failed, an end naming the step, for the dialog to show; the box update shows its own end.
OperationEnd RunDeviceUpdateOperation(std::uint32_t operation, KestrinBox& box, ProgressSink& progress);
