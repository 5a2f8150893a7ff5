/*
 * Checks the asset generator from end to end. Some tests call GenerateAssets or BuildGbkTables in
 * this process and look for exact pieces of the generated C++ text. Others start the lcdgen
 * program itself through the shell, which covers its exit status and error output as well. The
 * last one runs it twice on the full manifest, so output that depends on anything but the input
 * shows up as a difference.
 */
#include "tools/lcdgen/asset_generator.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tools/lcdgen/gbk_glyphs.h"
#include "tools/lcdgen/gbk_text.h"
#include "tools/lcdgen/lcdgen_error.h"

namespace {

const std::filesystem::path kFixtures = LCDGEN_FIXTURES;

// Reads in binary so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The result refers into `generated`, which must outlive it. A missing name throws, which fails
// the test that asked for it.
const std::string& FileContent(const GeneratedFiles& generated, const std::string& name) {
    const auto file = std::find_if(generated.files.begin(), generated.files.end(),
                                   [&](const auto& f) { return f.first == name; });
    if (file == generated.files.end()) throw std::runtime_error("no " + name);
    return file->second;
}

// Runs the lcdgen program; returns its exit status and fills `messages` with its stderr.
int RunLcdgen(const std::filesystem::path& manifest, const std::filesystem::path& output, std::string& messages) {
    // The log stands beside the output, as "out.log" for "out", so the parent directory must
    // already exist.
    const std::filesystem::path log = output.parent_path() / (output.filename().string() + ".log");
    const std::string command = std::string("'") + LCDGEN_EXECUTABLE + "' '" + manifest.string() + "' '" +
                                output.string() + "' 2>'" + log.string() + "'";
    const int status = std::system(command.c_str());
    messages = ReadFile(log);
    // A program ended by a signal has no exit status; -1 keeps that apart from both success and an
    // ordinary failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Follows one small manifest into the texts, the header and the fonts file. The expected strings
// include their quotes and line breaks, so a change in the layout of the generated code fails here
// too.
TEST(LcdgenGenerator, WritesTextsAsGbkStringsAndIndexesTheirGlyphsAtEachSizeCode) {
    const GeneratedFiles generated = GenerateAssets(ReadManifestFile(kFixtures / "manifest_texts.txt"));
    const std::string& texts = FileContent(generated, "generated_texts.cpp");
    EXPECT_NE(texts.find("const char* const g_FixtureTexts[4] = {"), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"\\xB5\\xE7\\xD1\\xB9\",\n"), std::string::npos) << texts;
    // A digit after a hex escape starts a new piece of the literal.
    EXPECT_NE(texts.find("\"Volt \\xB5\\xE7\\xC1\\xF7 1.5V\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"\\xB5\\xE7\\xD1\\xB9%3d^\""), std::string::npos) << texts;
    const std::string& header = FileContent(generated, "generated_assets.h");
    EXPECT_NE(header.find("extern const char* const g_FixtureTexts[4];"), std::string::npos);
    EXPECT_NE(header.find("extern const std::uint8_t g_FixtureDot[];  // mono 8x2"), std::string::npos);

    // 电 B5E7, 流 C1F7, 压 D1B9: 16 x 16 glyphs (32 bytes) at code 5, then 24 x 24 (72) at 16.
    const std::string& fonts = FileContent(generated, "generated_fonts.cpp");
    // Each entry is lead byte, trail byte, size code and offset into the glyph bytes. Three glyphs
    // of 32 bytes put the first larger one at 96; the next follow at 96 + 72 = 168 and 240. An
    // entry with lead byte 255 closes the index.
    const char* entries[] = {"{181, 231, 5, 0},",    "{193, 247, 5, 32},",   "{209, 185, 5, 64},",
                             "{181, 231, 16, 96},",  "{193, 247, 16, 168},", "{209, 185, 16, 240},",
                             "{255, 0, 0, 0},\n};"};
    std::size_t at = 0;
    for (const char* entry : entries) {
        // Each search starts where the last entry was found, so the entries must appear in this
        // order. After one miss, the later searches fail as well.
        at = fonts.find(entry, at);
        EXPECT_NE(at, std::string::npos) << "missing or out of order: " << entry;
    }
    // The fixture has no ASCII tables; GeneratedFontTables leaves them null.
    EXPECT_NE(fonts.find("static const FontTables tables{\n        nullptr,"), std::string::npos) << fonts;
}

TEST(LcdgenGenerator, GbkGlyphsHaveInkInTheirCells) {
    GbkGlyphSet set;
    AddGbkGlyphs(set, ConvertTextToGbk("\xE7\x94\xB5", "t.txt"), {5, 16});  // 电
    const Manifest fonts = ReadManifestFile(kFixtures / "manifest_texts.txt");
    const GbkTables tables = BuildGbkTables(set, fonts.gbkFonts);
    // One character at two size codes makes two entries, and the closing one makes three.
    ASSERT_EQ(tables.index.size(), 3u);
    EXPECT_EQ(tables.bits.size(), 32u + 72u);
    // Counts the bytes with at least one set bit in [from, to), not the set bits themselves.
    const auto inkIn = [&](std::size_t from, std::size_t to) {
        return std::count_if(tables.bits.begin() + static_cast<std::ptrdiff_t>(from),
                             tables.bits.begin() + static_cast<std::ptrdiff_t>(to), [](std::uint8_t b) { return b != 0; });
    };
    // The first 32 bytes are the 16 x 16 glyph and the next 72 the 24 x 24 one. The limits are
    // loose, so the test asks for a visible shape without fixing the exact outline.
    EXPECT_GT(inkIn(0, 32), 8);
    EXPECT_GT(inkIn(32, 104), 12);
    EXPECT_EQ(tables.index.back().lead, 0xFF);
}

TEST(LcdgenGenerator, FailsWhenATextNeedsACellWithoutAFont) {
    GbkGlyphSet set;
    // Size code 17 needs the 32-pixel cell, and the list of fonts given below is empty.
    AddGbkGlyphs(set, ConvertTextToGbk("\xE7\x94\xB5", "t.txt"), {17});
    EXPECT_THROW(BuildGbkTables(set, {}), LcdgenError);
}

TEST(LcdgenGenerator, TheProgramFailsOnACharacterGbkCannotEncode) {
    const testing_support::TempDir dir;
    std::string messages;
    // The status must be 1 exactly: a crash would give -1, and a shell that cannot find the
    // program gives 127.
    EXPECT_EQ(RunLcdgen(kFixtures / "manifest_bad_text.txt", dir.path() / "out", messages), 1);
    EXPECT_NE(messages.find("bad_text.txt:2: the character U+1F600 cannot be encoded in GBK"), std::string::npos)
        << messages;
}

// Keeps the output reproducible: the same manifest must give the same bytes in every generated
// file.
TEST(LcdgenGenerator, TwoRunsOfTheManifestWriteIdenticalBytes) {
    const testing_support::TempDir dir;
    std::string messages;
    ASSERT_EQ(RunLcdgen(LCDGEN_MANIFEST, dir.path() / "a", messages), 0) << messages;
    ASSERT_EQ(RunLcdgen(LCDGEN_MANIFEST, dir.path() / "b", messages), 0) << messages;
    for (const std::string& name : GeneratedFileNames()) {
        const std::string a = ReadFile(dir.path() / "a" / name);
        // Two files that could not be read would both be empty and so compare equal.
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, ReadFile(dir.path() / "b" / name)) << name;
    }
}

}  // namespace
