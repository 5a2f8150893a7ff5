// Pins every generated table, record and text, so a change of a font package or of the
// generator shows here rather than as silently different pixels.
#include <lzo/lzo1x.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "lcd/generated_assets.h"

namespace {

// FNV-1a, 64 bits.
std::uint64_t Fnv1a(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash = 0xCBF29CE484222325ull) {
    // The hash parameter lets a caller carry on from an earlier result, so several pieces can be
    // hashed as one stream. The product wraps modulo 2 to the 64th, as FNV-1a requires.
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return hash;
}

// Hashes a table's bytes directly. A text is an array of pointers whose values vary between
// builds, so its strings are hashed instead, and its size counts lines, not bytes.
std::uint64_t Digest(const GeneratedAsset& asset) {
    if (asset.kind != GeneratedAssetKind::kText) return Fnv1a(static_cast<const std::uint8_t*>(asset.data), asset.size);
    const auto* lines = static_cast<const char* const*>(asset.data);
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < asset.size; ++i) {
        // Including the terminator keeps line boundaries in the digest: "ab", "c" and "a", "bc"
        // give different results.
        hash = Fnv1a(reinterpret_cast<const std::uint8_t*>(lines[i]), std::strlen(lines[i]) + 1, hash);
    }
    return hash;
}

struct Pinned {
    std::size_t size;
    std::uint64_t digest;
};

// Name, size in bytes (lines of a text), digest.
const std::map<std::string, Pinned> kPinned = {
    {"g_Ascii10x20", {3800, 0xAF7B8B63A2239523ull}},
    {"g_Ascii12x24", {4560, 0x2F775481BCFC9EC6ull}},
    {"g_Ascii16x24", {4560, 0xF1292DB2738B1908ull}},
    {"g_Ascii16x32", {6080, 0x0378050193FA401Aull}},
    {"g_Ascii6x12", {1140, 0x4D9F74D207E8BCB9ull}},
    {"g_Ascii8x16", {1520, 0xCA1541F7B191313Dull}},
    {"g_BenchTexts", {1, 0x75D9F5AFC594284Eull}},
    {"g_CornerAlpha16", {155, 0xE5179850A5242BD3ull}},
    {"g_Digits24x28", {1260, 0x995596B1EFFF1BBCull}},
    {"g_Digits32x46", {2576, 0x409CF9E3B1967107ull}},
    {"g_GbkGlyphBits", {224, 0x47413CD658CB8D7Full}},
    {"g_GbkGlyphIndex", {64, 0x44753865CFCF65C8ull}},
    {"g_LevelGaugeBottom", {195, 0x3B4A05406B5D7EFAull}},
    {"g_LevelGaugeTop", {226, 0x8F82B075462F481Full}},
    {"g_LevelSignType1", {236, 0x3A18E01AFE534ED9ull}},
    {"g_LevelSignType2", {200, 0x72BEEC264E909E16ull}},
    {"g_LevelSliceEmpty", {84, 0x21824884B9395B92ull}},
    {"g_LevelSliceLow", {103, 0xC78605A42F79D33Full}},
    {"g_LevelSliceLowTop", {125, 0x66B81B55EC3C3B5Eull}},
    {"g_LevelSliceNormal", {122, 0x4F281014DF00BC12ull}},
    {"g_LevelSliceNormalTop", {122, 0x27E6F8683BCF3069ull}},
    {"g_MonoDot8x8", {12, 0xEDE383C8B32DA84Dull}},
};

// Compares sizes and digests by name. The current values are also printed in the layout of
// kPinned, so after an intended change the failure message supplies the new entries.
TEST(GeneratedAssetsDigest, EveryTableRecordAndTextIsPinned) {
    std::map<std::string, Pinned> actual;
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        actual[kGeneratedAssets[i].name] = {kGeneratedAssets[i].size, Digest(kGeneratedAssets[i])};
    }
    std::string table;
    for (const auto& [name, pinned] : actual) {
        char line[160];
        std::snprintf(line, sizeof line, "    {\"%s\", {%zu, 0x%016llXull}},\n", name.c_str(), pinned.size,
                      static_cast<unsigned long long>(pinned.digest));
        table += line;
    }
    // Equal counts, together with the lookup of each pinned name below, mean that an added asset
    // fails as surely as a removed one.
    ASSERT_EQ(actual.size(), kPinned.size()) << "the generated assets are now:\n" << table;
    for (const auto& [name, pinned] : kPinned) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name << " is no longer generated; the assets are now:\n" << table;
        EXPECT_EQ(found->second.size, pinned.size) << name;
        EXPECT_EQ(found->second.digest, pinned.digest) << name << "; the assets are now:\n" << table;
    }
}

// Size of an unpacked pixel. Zero marks kinds without a packed pixel stream, which the caller
// skips; mono records also give zero but are checked before this is asked.
int BytesPerPixel(GeneratedAssetKind kind) {
    switch (kind) {
        case GeneratedAssetKind::kAlpha: return 1;
        case GeneratedAssetKind::kRgb565: return 2;
        case GeneratedAssetKind::kRgb565Alpha: return 3;
        case GeneratedAssetKind::kArgb: return 4;
        default: return 0;
    }
}

TEST(GeneratedAssetsDigest, EveryRecordExpandsToExactlyItsSize) {
    // LZO has to be initialised successfully before its other functions are used.
    ASSERT_EQ(lzo_init(), LZO_E_OK);
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        const GeneratedAsset& asset = kGeneratedAssets[i];
        const auto* bytes = static_cast<const std::uint8_t*>(asset.data);
        // A mono record is not packed: width and height as little-endian 16-bit values, then one
        // bit per pixel. An 8 x 8 record is 4 + 1 * 8 = 12 bytes. The size formula holds for
        // widths that are a multiple of 8.
        if (asset.kind == GeneratedAssetKind::kMono) {
            EXPECT_EQ(bytes[0] | bytes[1] << 8, asset.width) << asset.name;
            EXPECT_EQ(bytes[2] | bytes[3] << 8, asset.height) << asset.name;
            EXPECT_EQ(asset.size, 4u + asset.width / 8u * asset.height) << asset.name;
            continue;
        }
        const int bpp = BytesPerPixel(asset.kind);
        if (bpp == 0) continue;
        // The six header bytes are width, height and packed length, so a shorter record must not
        // be read further.
        ASSERT_GE(asset.size, 6u) << asset.name;
        EXPECT_EQ(bytes[0] | bytes[1] << 8, asset.width) << asset.name;
        EXPECT_EQ(bytes[2] | bytes[3] << 8, asset.height) << asset.name;
        // The stored length has to cover exactly the rest of the record: a record of 195 bytes
        // must say 189.
        const std::size_t packed = bytes[4] | bytes[5] << 8;
        EXPECT_EQ(packed, asset.size - 6) << asset.name;
        const std::size_t expected = static_cast<std::size_t>(asset.width) * asset.height * bpp;
        std::vector<std::uint8_t> out(expected + 1);  // one spare byte shows a stream that runs long
        // On entry this is the room in the buffer, on return the number of bytes written. A stream
        // one byte too long therefore decodes but reports expected + 1, and a longer one makes the
        // safe decoder return an error.
        lzo_uint length = out.size();
        EXPECT_EQ(lzo1x_decompress_safe(bytes + 6, packed, out.data(), &length, nullptr), LZO_E_OK) << asset.name;
        EXPECT_EQ(length, expected) << asset.name;
    }
}

// Finds a record by name and returns a reference into the generated list. An unknown name throws,
// so a misspelt or removed asset fails the test that asked for it.
const GeneratedAsset& Asset(const char* name) {
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        if (std::strcmp(kGeneratedAssets[i].name, name) == 0) return kGeneratedAssets[i];
    }
    throw std::runtime_error(std::string("no asset ") + name);
}

// Tells whether one glyph pixel is set. The character must occur in font.characters, since the
// strchr result is used without a null check, and x and y must lie inside the cell.
bool Ink(const GeneratedAsset& font, char c, int x, int y) {
    // Rows are padded to whole bytes: 12 pixels take 2 bytes, so a 12 x 24 glyph takes 48.
    const int rowBytes = (font.width + 7) / 8;
    const auto index = static_cast<std::size_t>(std::strchr(font.characters, c) - font.characters);
    const auto* glyph = static_cast<const std::uint8_t*>(font.data) + index * rowBytes * font.height;
    // With the left pixel in the low bit, x = 9 reads bit 1 of the second byte; otherwise it reads
    // bit 6.
    return (glyph[y * rowBytes + x / 8] >> (font.lsbLeft ? x % 8 : 7 - x % 8)) & 1;
}

// The renderers advance less than a cell after "."; ink right of that would be overdrawn.
TEST(GeneratedAssetsDigest, DotsLieWithinTheirAdvance) {
    // Each advance is an exclusive limit: 4 for the 6 x 12 font allows ink in columns 0 to 3.
    const std::pair<const char*, int> cases[] = {{"g_Ascii6x12", 4},   {"g_Ascii10x20", 8}, {"g_Ascii12x24", 8},
                                                 {"g_Ascii16x32", 8},  {"g_Digits24x28", 8}, {"g_Digits32x46", 16}};
    for (const auto& [name, advance] : cases) {
        const GeneratedAsset& font = Asset(name);
        int ink = 0;
        for (int y = 0; y < font.height; ++y) {
            for (int x = 0; x < font.width; ++x) {
                if (!Ink(font, '.', x, y)) continue;
                ++ink;
                EXPECT_LT(x, advance) << name;
            }
        }
        // A blank dot would pass the column check without proving anything.
        EXPECT_GT(ink, 0) << name;
    }
}

// The RGB565 renderer draws 23 of the 24 rows of a 16 x 24 glyph.
TEST(GeneratedAssetsDigest, Ascii16x24LeavesItsLastRowClear) {
    const GeneratedAsset& font = Asset("g_Ascii16x24");
    // Goes through each character the table holds and tests row 23, the one the renderer leaves
    // out.
    for (const char* c = font.characters; *c; ++c) {
        for (int x = 0; x < font.width; ++x) EXPECT_FALSE(Ink(font, *c, x, font.height - 1)) << *c;
    }
}

// Compares addresses, not contents: members of the same pointer type could be swapped and still
// compile.
TEST(GeneratedAssetsDigest, FontTablesPointAtTheGeneratedTables) {
    const FontTables& t = GeneratedFontTables();
    EXPECT_EQ(t.ascii6x12, g_Ascii6x12);
    EXPECT_EQ(t.ascii8x16, g_Ascii8x16);
    EXPECT_EQ(t.ascii10x20, g_Ascii10x20);
    EXPECT_EQ(t.ascii12x24, g_Ascii12x24);
    EXPECT_EQ(t.ascii16x24, g_Ascii16x24);
    EXPECT_EQ(t.ascii16x32, g_Ascii16x32);
    EXPECT_EQ(t.digits24x28, g_Digits24x28);
    EXPECT_EQ(t.digits32x46, g_Digits32x46);
    EXPECT_EQ(t.gbkGlyphIndex, g_GbkGlyphIndex);
    EXPECT_EQ(t.gbkGlyphBits, g_GbkGlyphBits);
    EXPECT_EQ(t.monoDot8x8, g_MonoDot8x8);
    // The first four bytes state 8 x 8, and the other eight are one byte per row.
    const std::uint8_t dot[] = {8, 0, 8, 0, 0x00, 0x18, 0x3C, 0x7E, 0x7E, 0x3C, 0x18, 0x00};
    EXPECT_EQ(std::memcmp(g_MonoDot8x8, dot, sizeof dot), 0);
}

}  // namespace
