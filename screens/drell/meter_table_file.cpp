/*
 * Builds a needle table as C source text in memory and hands all of it to WriteFileByRename in one
 * call.
 */
#include "screens/drell/meter_table_file.h"

#include <cstdio>
#include <span>

namespace {

constexpr int kEntriesALine = 10;

}  // namespace

std::string DrellMeterTableText(const char* tableName, const DrellNeedleTable& table) {
    std::string text = "const float ";
    text += tableName;
    text += "[][2] = {\r\n";
    int entry = 0;
    for (const NeedlePoint& p : table) {
        char cell[48];
        std::snprintf(cell, sizeof cell, "{%7.4f,%7.4f},", static_cast<double>(p.x), static_cast<double>(p.y));
        text += cell;
        // The count rises before the test, so breaks follow entries 10, 20 and so on; a total that
        // is no multiple of ten would leave "};" on the last entry's line.
        if (++entry % kEntriesALine == 0) text += "\r\n";
    }
    text += "};\r\n";
    return text;
}

FileWriteResult DrellWriteMeterTable(const char* tableName, const DrellNeedleTable& table) {
    const std::string text = DrellMeterTableText(tableName, table);
    return WriteFileByRename(kDrellMeterTableFile,
                             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
