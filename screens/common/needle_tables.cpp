/*
 * Works out two lookup tables for a dial needle and turns them into C source text that can be
 * saved to disk. ComputeNeedleTables fills a NeedleTables value, NeedleTableText formats it
 * without changing it, and WriteNeedleTableFile formats and stores it in one call. The numbers
 * depend on the exact mix of float, double and truncating casts, so simplifying an expression can
 * shift an entry by one.
 */
#include "screens/common/needle_tables.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "base/whole_file.h"

namespace {

constexpr std::size_t kPerLine = 10;

void AppendLineEnd(std::string& text, std::size_t i) {
    // With ten items a line the break follows items 9, 19 and so on; 90 divides evenly, so the
    // closing brace starts its own line.
    if (i % kPerLine == kPerLine - 1) text += "\r\n";
}

}  // namespace

NeedleTables ComputeNeedleTables() {
    NeedleTables tables;
    std::size_t i = 0;
    // A step of 0.5 is exact in float, so the angle gathers no error and runs from 45 to 89.5 in
    // exactly 90 positions.
    for (float angle = 45.0f; angle < 90.0f && i < kNeedleTablePositions; angle += 0.5f, ++i) {
        const float radiansSingle = angle * 3.1415925f / 180.0f;
        const double radians = radiansSingle;
        const auto t1 = static_cast<int>(static_cast<float>(192.0 * std::cos(radians)));
        const auto t2 = static_cast<std::uint16_t>(static_cast<int>(static_cast<float>(192.0 * std::sin(radians))));
        const auto t3 = static_cast<int>(static_cast<float>(90.0 / std::tan(radians)));
        // Truncation comes before the subtraction. At 45 degrees 192 x cos is 135.76, cut to 135,
        // giving x 25 and y 57; at 89.5 degrees the tip is 159, 1.
        tables.pos1[i][0] = static_cast<std::uint8_t>(160 - t1);
        tables.pos1[i][1] = static_cast<std::uint8_t>(static_cast<int>(192.0f - static_cast<float>(t2)));
        tables.pos2[i] = static_cast<std::uint8_t>(160 - t3);
    }
    return tables;
}

std::string NeedleTableText(const NeedleTables& tables, NeedleTableForm form) {
    const std::string prefix = form == NeedleTableForm::kStatic ? "static " : "";
    std::string text = prefix + "const unsigned char g_BrannA1Pos1[][2] = {\r\n";
    char item[16];
    for (std::size_t i = 0; i < kNeedleTablePositions; ++i) {
        // Three-digit bytes make this ten characters and a terminator, within the 16 of item.
        std::snprintf(item, sizeof item, "{%3d,%3d},", tables.pos1[i][0], tables.pos1[i][1]);
        text += item;
        AppendLineEnd(text, i);
    }
    text += "};\r\n" + prefix + "const unsigned char g_BrannA1Pos2[] = {\r\n";
    for (std::size_t i = 0; i < kNeedleTablePositions; ++i) {
        std::snprintf(item, sizeof item, "%3d,", tables.pos2[i]);
        text += item;
        AppendLineEnd(text, i);
    }
    text += "};\r\n";
    return text;
}

bool WriteNeedleTableFile(const NeedleTables& tables, NeedleTableForm form) {
    const std::string text = NeedleTableText(tables, form);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const FileWriteResult result = WriteFileByRename(kNeedleTableFile, bytes);
    if (!result.ok()) std::fprintf(stderr, "%s\n", FileWriteFailureText(kNeedleTableFile, result).c_str());
    return result.ok();
}
