/*
 * Walks the bytes of each listed text and looks up its two-byte GBK characters at each size code
 * given for that table, so a character without a generated glyph fails here with its table, line
 * and byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "gfx/font_tables.h"
#include "gfx/gbk_glyph_index.h"
#include "gfx/generated_assets.h"

namespace {

struct TextUse {
    const char* name;
    const char* const* lines;
    std::size_t count;
    std::initializer_list<std::uint8_t> sizeCodes;  // the GBK sizes its program draws it with
};

// Every text table with the GBK size codes its drawing code uses; each program adds its own.
const TextUse kTextUses[] = {
    {"g_BenchTexts", g_BenchTexts, std::size(g_BenchTexts), {5}},
    {"g_ToastMessages", g_ToastMessages, std::size(g_ToastMessages), {5}},
    {"g_ToastTitles", g_ToastTitles, std::size(g_ToastTitles), {5}},
    {"g_Supply6240Texts", g_Supply6240Texts, std::size(g_Supply6240Texts), {5}},
    {"g_DrellTexts", g_DrellTexts, std::size(g_DrellTexts), {5, 12, 16, 17}},
};

TEST(TextGlyphCoverage, EveryCharacterOfEveryTextIsInTheIndexAtItsSizes) {
    // GbkFindGlyph is handed no table, so the global must point at the generated ones first.
    ASSERT_EQ(g_pLcdFonts, &GeneratedFontTables());
    for (const TextUse& use : kTextUses) {
        for (std::size_t line = 0; line < use.count; ++line) {
            const auto* text = reinterpret_cast<const std::uint8_t*>(use.lines[line]);
            for (std::size_t i = 0; text[i] != 0; ++i) {
                if (text[i] < 0xA1 || text[i] > 0xF7) continue;
                // Stops before the index could step over the terminator.
                ASSERT_NE(text[i + 1], 0) << use.name << " line " << line << " ends in a lead byte";
                for (std::uint8_t size : use.sizeCodes) {
                    EXPECT_NE(GbkFindGlyph(text[i], text[i + 1], size), nullptr)
                        << use.name << " line " << line << " byte " << i << " size " << int{size};
                }
                // Skips the trail byte, which can itself look like a lead: 0xA1 in B0 A1 would
                // otherwise start a false pair.
                ++i;
            }
        }
    }
}

}  // namespace
