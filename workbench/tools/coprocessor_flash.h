#pragma once

#include <cstdint>
#include <string>

#include "platform/operation_end.h"
#include "platform/progress_sink.h"
#include "workbench/tools/developer_files.h"

class KestrinBox;

inline constexpr std::uint8_t kCh103Address = 0x35;
inline constexpr std::uint8_t k030Address = 0x25;

// Flashes the CH103 at 0x35 with the image folder's T113_6240_APP.bin, from 0x08004000; only
// with the bulk link open. Ends with "ok!", or -1 and the failing step's word. A stop ends it
// between pages ("Stopped: <step>."); a chip left in IAP mode is told so in that last word.
OperationEnd FlashCh103(KestrinBox& box, const DeveloperFiles& files, ProgressSink& progress);

// Flashes the 030 at 0x25 with its chip id's image; with the bulk link open between
// SysCommand5 (1) and (0), without it only for box type 0x436. Ends as FlashCh103.
OperationEnd Flash030(KestrinBox& box, const DeveloperFiles& files, ProgressSink& progress);
