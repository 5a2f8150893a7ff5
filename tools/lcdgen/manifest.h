#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/lcdgen/strip_cell.h"

enum class BitOrder { kLsbLeft, kMsbLeft };

// Where the glyphs of a table come from: a bitmap font's own strike, or an outline font
// rendered at a pixel size.
struct FontSource {
    std::filesystem::path file;
    int pixelSize = 0;  // 0: the font's bitmap strike
};

struct SignEntry {
    std::uint8_t code = 0;
    char32_t character = 0;
};

struct AsciiFontEntry {
    int line = 0;
    std::string name;
    int cellWidth = 0;
    int cellHeight = 0;
    BitOrder order = BitOrder::kMsbLeft;
    std::string characters;  // table order, one glyph a character
    FontSource source;
    int dotAdvance = 0;  // "." is centred within this many columns
    std::vector<SignEntry> signs;
};

struct GbkFontEntry {
    int line = 0;
    int cell = 0;
    FontSource source;
    int baseline = 0;  // row of the baseline within the cell
};

enum class RecordKind { kAlpha, kRgb565, kRgb565Alpha, kArgb, kMono };

enum class RecordSourceKind { kDraw, kHex, kGlyph, kStrip };

struct RecordEntry {
    int line = 0;
    std::string name;
    RecordKind kind = RecordKind::kAlpha;
    int width = 0;
    int height = 0;
    RecordSourceKind sourceKind = RecordSourceKind::kDraw;
    std::string drawing;             // kDraw
    std::vector<std::uint8_t> bytes;  // kHex
    FontSource glyphFont;            // kGlyph, kStrip
    char32_t glyph = 0;              // kGlyph
    std::vector<StripCell> stripCells;  // kStrip
};

struct TextEntry {
    int line = 0;
    std::string name;
    std::filesystem::path file;
    std::vector<int> sizeCodes;
};

// A table that lcdgen computes: ring points, segment sprites, a 2-D alpha array or dial ticks
// (DIAL_TICK records over one array of their pixels).
enum class TableLayout { kPoints, kSprites, kAlpha, kTicks };

struct TableEntry {
    int line = 0;
    std::string name;
    TableLayout layout = TableLayout::kAlpha;
    int count = 0;  // kPoints, kSprites, kTicks (records)
    int width = 0;  // kAlpha
    int height = 0;
    std::string function;
};

struct Manifest {
    std::vector<AsciiFontEntry> asciiFonts;
    std::vector<GbkFontEntry> gbkFonts;
    std::vector<RecordEntry> records;
    std::vector<TextEntry> texts;
    std::vector<TableEntry> tables;
};

// Parses the manifest text; relative paths are taken from baseDir. Throws LcdgenError
// naming the source and line of the first fault.
Manifest ParseManifest(const std::string& text, const std::filesystem::path& baseDir,
                       const std::string& sourceName);

Manifest ReadManifestFile(const std::filesystem::path& file);

int BytesPerPixel(RecordKind kind);
const char* RecordKindName(RecordKind kind);
