#pragma once

#include <string>

#include "base/whole_file.h"
#include "screens/drell/needle_table.h"

// The needle table as the C source table "MV_Angle.txt" in the current folder: the head
// "const float <name>[][2] = {", ten lines of ten "{%7.4f,%7.4f}," entries and "};", each
// line ended by CR LF.
inline constexpr const char* kDrellMeterTableFile = "MV_Angle.txt";

std::string DrellMeterTableText(const char* tableName, const DrellNeedleTable& table);

// Replaces the file as a whole, so a failed write leaves the old one; the screens go on.
[[nodiscard]] FileWriteResult DrellWriteMeterTable(const char* tableName, const DrellNeedleTable& table);
