#pragma once

#include <functional>

#include "platform/operation_end.h"
#include "platform/progress_sink.h"
#include "platform/tool_worker.h"
#include "workbench/tools/developer_files.h"
#include "workbench/tools/operation_result.h"

class KestrinBox;

// The welcome page's worker operations.
namespace welcome_operation {
constexpr int kBurn = 1;
constexpr int kBoxUpdate = 3;
constexpr int kFlashCh103 = 4;
constexpr int kFlash030 = 5;
constexpr int kDump = 7;
}  // namespace welcome_operation

enum class DeviceUpdateStart { Nothing, BoxUpdate, Burn };

// Neither the bulk link open nor the HID link up: there is no box to update or burn through.
bool DeviceUpdateHasNoLink(const KestrinBox& box);

// "Device Update", on the window's thread. Nothing while any operation runs: the burn reads
// the image buffer a load would replace. With the bulk link open it starts the box update
// (boxUpdate, operation 3); else, with the HID link up, it loads the image by box type and
// starts the burn (operation 1), whose progress goes to `progress` and whose end the worker
// hands to `burnEnded`. What started; with nothing started, the end says why when there is a
// word for it: no link at all ("Box is not online") or no image to burn.
OperationResult<DeviceUpdateStart> StartDeviceUpdate(KestrinBox& box, platform::ToolWorker& worker,
                                                     const DeveloperFiles& files, ProgressSink& progress,
                                                     std::function<void()> boxUpdate,
                                                     std::function<void(const OperationEnd&)> burnEnded);
