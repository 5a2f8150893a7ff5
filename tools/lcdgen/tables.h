#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/lcdgen/manifest.h"

// The computed tables a manifest's table entries name, and their C source.

struct TableFunction {
    const char* name;
    TableLayout layout;
    int count;  // kPoints, kSprites
    int width;  // kAlpha
    int height;
    std::vector<std::uint8_t> (*build)();  // the table's bytes as the program holds them
};

// Null when no table function has that name.
const TableFunction* FindTableFunction(std::string_view name);

// The table's bytes; throws LcdgenError naming the manifest line when the function is
// unknown or its layout differs from the entry's.
std::vector<std::uint8_t> BuildTable(const TableEntry& entry);

using BuiltTable = std::pair<const TableEntry*, std::vector<std::uint8_t>>;

void WriteTableDeclarations(std::ostream& out, const std::vector<BuiltTable>& tables);
void WriteTableDefinitions(std::ostream& out, const std::vector<BuiltTable>& tables);
// One kGeneratedAssets line a table.
void WriteTableCatalogue(std::ostream& out, const std::vector<BuiltTable>& tables);
