#pragma once

#include "workbench/device_pages.h"

// One row per device page, each in its own file.
const DevicePage& Fenn48PageRow();
const DevicePage& BQN5214PageRow();
const DevicePage& OsselPageRow();
const DevicePage& LCD6240PageRow();
const DevicePage& DrellPageRow();
const DevicePage& BrannPageRow();
const DevicePage& PyrrinPageRow();
const DevicePage& KalderCablePageRow();
