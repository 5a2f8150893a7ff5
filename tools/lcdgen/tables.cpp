/*
 * Builds the computed tables that manifest entries ask for and writes them out as C++ source.
 * BuildTable finds the function by name, checks that the entry agrees with its shape and returns
 * the result as flat bytes. The three writers then take entries paired with those bytes and emit
 * the extern declarations, the definitions and the catalogue rows. They share the naming and size
 * helpers, so the three outputs agree on array names and lengths. A tick table is one entry but
 * becomes two arrays, split again at an offset worked out from the entry's count.
 */
#include "tools/lcdgen/tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "tools/lcdgen/c_source_writer.h"
#include "tools/lcdgen/lcdgen_error.h"
#include "tools/lcdgen/table_functions.h"

namespace {

// Copies the structs as they lie in memory, so the bytes follow the layout and byte order of the
// machine that runs the tool.
std::vector<std::uint8_t> PointBytes(const std::vector<RING_POINT>& points) {
    std::vector<std::uint8_t> bytes(points.size() * sizeof(RING_POINT));
    std::memcpy(bytes.data(), points.data(), bytes.size());
    return bytes;
}

// The records, then the pixels, as the two arrays hold them.
std::vector<std::uint8_t> DialTickBytes(const DialTicks& dial) {
    // The split point is not stored in the bytes; TickRecordBytes recovers it later from the
    // entry's count, which therefore has to equal the number of ticks here.
    const std::size_t head = dial.ticks.size() * sizeof(DIAL_TICK);
    std::vector<std::uint8_t> bytes(head + dial.pixels.size() * sizeof(DIAL_TICK_PIXEL));
    std::memcpy(bytes.data(), dial.ticks.data(), head);
    std::memcpy(bytes.data() + head, dial.pixels.data(), bytes.size() - head);
    return bytes;
}

std::size_t TickRecordBytes(const TableEntry& e) { return static_cast<std::size_t>(e.count) * sizeof(DIAL_TICK); }

// Whatever follows the tick records is pixels. The size must be at least that of the records, or
// the unsigned subtraction wraps.
std::size_t TickPixelCount(const TableEntry& e, std::size_t size) {
    return (size - TickRecordBytes(e)) / sizeof(DIAL_TICK_PIXEL);
}

std::string TickPixelsName(const TableEntry& e) { return e.name + "Pixels"; }

std::string TickPixelsDeclarator(const TableEntry& e, std::size_t size) {
    return "const DIAL_TICK_PIXEL " + TickPixelsName(e) + "[" + std::to_string(TickPixelCount(e, size)) + "]";
}

// Name, layout, count, width, height and builder. Dimensions that a layout does not use are 0, and
// BuildTable compares these as well, so an alpha entry must have count 0 and a point entry width
// and height 0.
const TableFunction kTables[] = {
    {"ring_points_128x64", TableLayout::kPoints, kRingPointCount, 0, 0, [] { return PointBytes(RingPoints128x64()); }},
    {"ring_points_64x32", TableLayout::kPoints, kSmallRingPointCount, 0, 0, [] { return PointBytes(RingPoints64x32()); }},
    {"segment_sprites", TableLayout::kSprites, kSegmentSpriteCount, 0, 0, SegmentSprites},
    {"knob_dot_11x11", TableLayout::kAlpha, 0, kKnobDotSize, kKnobDotSize, [] { return KnobDotAlpha().pixels; }},
    {"soft_dot_7x7", TableLayout::kAlpha, 0, kSoftDotSize, kSoftDotSize, [] { return SoftDotAlpha().pixels; }},
    {"needle_dial_ticks", TableLayout::kTicks, kNeedleDialTickCount, 0, 0, [] { return DialTickBytes(NeedleDialTicks()); }},
};

// Wording for BuildTable's mismatch error, for example "11x11 alpha" where both sides are 11.
std::string Shape(TableLayout layout, int count, int width, int height) {
    switch (layout) {
        case TableLayout::kPoints: return std::to_string(count) + " points";
        case TableLayout::kSprites: return std::to_string(count) + " sprites";
        case TableLayout::kAlpha: return std::to_string(width) + "x" + std::to_string(height) + " alpha";
        case TableLayout::kTicks: return std::to_string(count) + " ticks";
    }
    return "";
}

std::string Declarator(const TableEntry& e, std::size_t size) {
    switch (e.layout) {
        case TableLayout::kPoints: return "const RING_POINT " + e.name + "[" + std::to_string(e.count) + "]";
        // The length is in bytes, not records, because padding to the 4-byte boundary makes it
        // depend on the built data.
        case TableLayout::kSprites: return "const std::uint8_t " + e.name + "[" + std::to_string(size) + "]";
        case TableLayout::kAlpha:
            // Height comes first, so that the array's rows match the row-by-row order of the
            // pixels.
            return "const std::uint8_t " + e.name + "[" + std::to_string(e.height) + "][" + std::to_string(e.width) + "]";
        case TableLayout::kTicks: return "const DIAL_TICK " + e.name + "[" + std::to_string(e.count) + "]";
    }
    return "";
}

// The bytes must form whole rows, since the inner loop reads a full row without checking the end,
// and rowLength must not be 0, or the outer loop would not advance.
void WriteRows(std::ostream& out, const std::vector<std::uint8_t>& bytes, std::size_t rowLength) {
    out << "{\n";
    for (std::size_t at = 0; at < bytes.size(); at += rowLength) {
        out << "    {";
        // The cast prints a number; a std::uint8_t sent to the stream would come out as a
        // character.
        for (std::size_t i = 0; i < rowLength; ++i) out << (i ? ", " : "") << static_cast<int>(bytes[at + i]);
        out << "},\n";
    }
    out << "}";
}

}  // namespace

// The pointer leads into the static kTables, so it stays valid and the caller does not free it;
// null means that no function has the name.
const TableFunction* FindTableFunction(std::string_view name) {
    const auto found = std::find_if(std::begin(kTables), std::end(kTables),
                                    [&](const TableFunction& t) { return name == t.name; });
    return found == std::end(kTables) ? nullptr : &*found;
}

std::vector<std::uint8_t> BuildTable(const TableEntry& entry) {
    const std::string where = "manifest line " + std::to_string(entry.line) + ": " + entry.name + ": ";
    const TableFunction* function = FindTableFunction(entry.function);
    if (!function) throw LcdgenError(where + "no table function is called \"" + entry.function + "\"");
    // Checked before building, because the writers take array bounds and row lengths from the
    // entry rather than from the function.
    if (function->layout != entry.layout || function->count != entry.count || function->width != entry.width ||
        function->height != entry.height) {
        throw LcdgenError(where + "the table \"" + entry.function + "\" holds " +
                          Shape(function->layout, function->count, function->width, function->height));
    }
    try {
        return function->build();
    } catch (const LcdgenError& e) {
        // Adds the manifest line and entry name to a builder's own message. Other exception types
        // pass through unchanged.
        throw LcdgenError(where + e.what());
    }
}

// Tables have to be built first: sprite and tick pixel lengths come from the byte count. The entry
// is held by pointer and must outlive the list.
void WriteTableDeclarations(std::ostream& out, const std::vector<BuiltTable>& tables) {
    for (const BuiltTable& table : tables) {
        out << "extern " << Declarator(*table.first, table.second.size()) << ";";
        if (table.first->layout == TableLayout::kSprites) {
            out << "  // " << table.first->count << " SEGMENT_SPRITE records, each on a 4-byte boundary";
        }
        out << "\n";
        if (table.first->layout == TableLayout::kTicks) {
            out << "extern " << TickPixelsDeclarator(*table.first, table.second.size()) << ";\n";
        }
    }
}

void WriteTableDefinitions(std::ostream& out, const std::vector<BuiltTable>& tables) {
    for (const auto& [entry, bytes] : tables) {
        switch (entry->layout) {
            case TableLayout::kPoints:
                out << Declarator(*entry, bytes.size()) << " = ";
                // One row per point with a value for each byte, so the members of RING_POINT have
                // to be single bytes for the initialiser to fit.
                WriteRows(out, bytes, sizeof(RING_POINT));
                break;
            case TableLayout::kSprites:
                // A plain byte array has no alignment of its own beyond 1, so the start is aligned
                // here to put the padded records on 4-byte addresses.
                out << "alignas(4) " << Declarator(*entry, bytes.size()) << " = ";
                WriteByteList(out, bytes);
                break;
            case TableLayout::kAlpha:
                out << Declarator(*entry, bytes.size()) << " = ";
                WriteRows(out, bytes, static_cast<std::size_t>(entry->width));
                break;
            case TableLayout::kTicks: {
                const std::size_t head = TickRecordBytes(*entry);
                std::vector<DIAL_TICK> ticks(static_cast<std::size_t>(entry->count));
                // Back into structs, so that each member is printed as one value instead of as its
                // separate bytes.
                std::memcpy(ticks.data(), bytes.data(), head);
                out << Declarator(*entry, bytes.size()) << " = {\n";
                for (const DIAL_TICK& t : ticks) out << "    {" << t.tick << ", " << t.count << ", " << t.first << "},\n";
                // Closes the records' array and opens the pixels' one, which the shared ";" after
                // the switch ends.
                out << "};\n\n" << TickPixelsDeclarator(*entry, bytes.size()) << " = ";
                WriteRows(out, std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(head), bytes.end()),
                          sizeof(DIAL_TICK_PIXEL));
                break;
            }
        }
        out << ";\n\n";
    }
}

void WriteTableCatalogue(std::ostream& out, const std::vector<BuiltTable>& tables) {
    for (const auto& [entry, bytes] : tables) {
        if (entry->layout == TableLayout::kTicks) {
            const std::string pixels = TickPixelsName(*entry);
            // Sizes are in bytes: this row gets the records' share and the next one the remainder,
            // so together they cover the whole built table.
            out << "    {\"" << entry->name << "\", GeneratedAssetKind::kTable, " << entry->name << ", "
                << TickRecordBytes(*entry) << ", 0, 0, false, nullptr},\n";
            out << "    {\"" << pixels << "\", GeneratedAssetKind::kTable, " << pixels << ", "
                << bytes.size() - TickRecordBytes(*entry) << ", 0, 0, false, nullptr},\n";
            continue;
        }
        // Width and height are 0 for points and sprites, as BuildTable requires of their entries;
        // only alpha tables carry real dimensions.
        out << "    {\"" << entry->name << "\", GeneratedAssetKind::kTable, " << entry->name << ", " << bytes.size()
            << ", " << entry->width << ", " << entry->height << ", false, nullptr},\n";
    }
}
