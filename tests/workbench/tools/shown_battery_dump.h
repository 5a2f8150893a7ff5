#pragma once

#include "tests/workbench/tools/shown_end.h"
#include "workbench/tools/battery_dumps.h"

namespace tool_testing {

// The save as the battery page runs it on its window's thread: the dump's failure shown, then
// the dialog and the save's end. The save's code.
inline int SaveShownDump(const BatteryDump& dump) {
    platform::ShowOperationEnd(dump.failure);
    return Shown(SaveBatteryDump(dump));
}

}  // namespace tool_testing
