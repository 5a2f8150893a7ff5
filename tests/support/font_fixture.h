#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/font_tables.h"
#include "platform/canvas.h"
#include "tests/support/panel_fixture.h"

namespace testing_support {

using FontTable = const std::uint8_t* FontTables::*;

// Hand-made font tables: every glyph blank until a test writes its bytes, an empty GBK index,
// and the filled 8 x 8 decimal point.
class SyntheticFonts {
public:
    SyntheticFonts();
    SyntheticFonts(const SyntheticFonts&) = delete;
    SyntheticFonts& operator=(const SyntheticFonts&) = delete;

    const FontTables& tables() const { return tables_; }

    // The bytes of glyph `index` of a table, in the table's own layout.
    std::uint8_t* glyph(FontTable table, std::size_t index);
    // Every byte of the glyph set to 0xFF.
    void fillGlyph(FontTable table, std::size_t index);

    // Appends an index entry whose glyph is `bits`; returns the glyph's offset.
    std::uint32_t addGbkGlyph(std::uint8_t lead, std::uint8_t trail, std::uint16_t sizeCode,
                              const std::vector<std::uint8_t>& bits);

private:
    struct Storage {
        FontTable table;
        std::size_t glyphBytes;
        std::vector<std::uint8_t> bytes;
    };
    Storage& storageOf(FontTable table);

    std::vector<Storage> storage_;
    std::vector<GBK_GLYPH_ENTRY> gbkIndex_;
    std::vector<std::uint8_t> gbkBits_;
    std::vector<std::uint8_t> dot_;
    FontTables tables_{};
};

// The glyph index of an ASCII character in a 0x20..0x7E table.
constexpr std::size_t AsciiIndex(char c) { return static_cast<std::size_t>(c - 0x20); }

// A panel with the synthetic fonts installed and the text state set to font 0, GBK size 0,
// foreground kFore565 and background kBack565; everything is restored afterwards.
class FontFixture : public PanelFixture {
protected:
    static constexpr std::uint16_t kFore565 = 0xF800;
    static constexpr std::uint16_t kBack565 = 0x001F;

    void SetUp() override;
    void TearDown() override;

    // One character a pixel: 'F' fore, 'B' back, '.' untouched (white), '?' anything else.
    std::vector<std::string> picture(int x, int y, int w, int h, COLORREF fore, COLORREF back) const;
    char at(int x, int y, COLORREF fore, COLORREF back) const;

    SyntheticFonts fonts;

private:
    const FontTables* savedFonts_ = nullptr;
    std::uint8_t savedAsciiFont_ = 0;
    std::uint8_t savedGbkSize_ = 0;
    std::uint32_t savedFore_ = 0;
    std::uint32_t savedBack_ = 0;
};

}  // namespace testing_support
