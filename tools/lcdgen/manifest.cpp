/*
 * Turns manifest text into a Manifest, one entry per line. ParseManifest strips comments, splits
 * each line into words and hands them to ManifestBuilder, which picks a handler by the first word
 * and appends a checked entry. The handlers lean on LineParser for numbers, sizes, characters and
 * names, and it throws an LcdgenError carrying source and line at the first fault, so no partial
 * manifest is returned. Line order matters in one place: a sign needs its ascii table to be
 * defined above it.
 */
#include "tools/lcdgen/manifest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "gfx/font_tables.h"
#include "tools/lcdgen/lcdgen_error.h"
#include "tools/lcdgen/strip_source.h"

namespace {

using Tokens = std::vector<std::string>;

// Holds the position of one manifest line, so that each check made through it can report where it
// failed.
class LineParser {
public:
    LineParser(const std::string& sourceName, int line) : sourceName_(sourceName), line_(line) {}

    // Being noreturn, it lets callers go on after a failed check without a dummy return value.
    [[noreturn]] void Fail(const std::string& what) const {
        throw LcdgenError(sourceName_ + ":" + std::to_string(line_) + ": " + what);
    }

    // Accepts decimal, or hex with a 0x prefix, within low..high inclusive. The whole token must
    // be consumed, so "12px" fails, as do an empty token and a number too large for long. The
    // range in the message is printed in decimal even for hex input.
    long Number(const std::string& token, long low, long high, const char* what) const {
        int base = 10;
        std::string_view digits = token;
        // The length test leaves a bare "0x" in base 10, where parsing stops at the x and the
        // token is rejected.
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
            base = 16;
            digits.remove_prefix(2);
        }
        long value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
        if (ec != std::errc() || end != digits.data() + digits.size() || value < low || value > high) {
            Fail(std::string("bad ") + what + " \"" + token + "\" (expected " + std::to_string(low) + ".." +
                 std::to_string(high) + ")");
        }
        return value;
    }

    // Splits at the first x, so "24x34" gives 24 and 34. A hex width cannot be written, since
    // "0x18x34" would be read as width 0 and fail.
    std::pair<int, int> Size(const std::string& token) const {
        const auto x = token.find('x');
        if (x == std::string::npos) Fail("bad size \"" + token + "\" (expected WxH)");
        return {static_cast<int>(Number(token.substr(0, x), 1, 65535, "width")),
                static_cast<int>(Number(token.substr(x + 1), 1, 65535, "height"))};
    }

    char32_t Character(const std::string& token) const {
        if (token.size() < 3 || token.compare(0, 2, "U+") != 0) Fail("bad character \"" + token + "\" (expected U+XXXX)");
        // The digits after U+ are given a 0x prefix to reuse Number: "U+4E2D" becomes "0x4E2D".
        // Values below 0x20 are refused.
        return static_cast<char32_t>(Number("0x" + token.substr(2), 0x20, 0x10FFFF, "character"));
    }

    std::string Identifier(const std::string& token) const {
        const bool ok = !token.empty() && !std::isdigit(static_cast<unsigned char>(token[0])) &&
                        std::all_of(token.begin(), token.end(), [](char c) {
                            // The cast matters: isalnum is undefined for negative values, which a
                            // plain char can hold for bytes above 0x7F.
                            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                        });
        if (!ok) Fail("bad name \"" + token + "\" (expected a C identifier)");
        return token;
    }

    // The expected count includes the keyword itself, so an entry with three arguments passes 4.
    void Count(const Tokens& tokens, std::size_t expected, const char* form) const {
        if (tokens.size() != expected) Fail(std::string("expected: ") + form);
    }

    int line() const { return line_; }

private:
    // A reference, so the parser must not outlive the string; ManifestBuilder passes its own
    // member and drops the parser when the line is done.
    const std::string& sourceName_;
    int line_;
};

// Joins relative names to baseDir, so they do not depend on the directory the tool is started
// from.
std::filesystem::path Resolve(const std::filesystem::path& baseDir, const std::string& token) {
    const std::filesystem::path path(token);
    return path.is_absolute() ? path : baseDir / path;
}

FontSource ParseFontSource(const LineParser& p, const std::filesystem::path& baseDir, const std::string& file,
                           const std::string& size) {
    FontSource source;
    source.file = Resolve(baseDir, file);
    // The word "strike" is stored as size 0. A written size starts at 1, so a number can never be
    // mistaken for it.
    source.pixelSize = size == "strike" ? 0 : static_cast<int>(p.Number(size, 1, 512, "pixel size"));
    return source;
}

// Yields the characters of a table in glyph order, from a named set or an inclusive range:
// "0x30-0x39" gives the ten digits. The named sets are tested first, because they contain no dash.
std::string ParseCharacters(const LineParser& p, const std::string& token) {
    if (token == "kDigits24x28Glyphs") return kDigits24x28Glyphs;
    if (token == "kDigits32x46Glyphs") return kDigits32x46Glyphs;
    const auto dash = token.find('-');
    if (dash == std::string::npos) {
        p.Fail("bad characters \"" + token + "\" (expected 0xFF-0xLL, kDigits24x28Glyphs or kDigits32x46Glyphs)");
    }
    const long first = p.Number(token.substr(0, dash), 0x20, 0x7E, "first character");
    // Using first as the lower limit rejects a reversed range, so the result holds at least one
    // character.
    const long last = p.Number(token.substr(dash + 1), first, 0x7E, "last character");
    std::string characters;
    for (long c = first; c <= last; ++c) characters.push_back(static_cast<char>(c));
    return characters;
}

// Collects entries across lines and keeps what one line alone cannot show: the names already used,
// and the tables and cells that later lines are checked against.
class ManifestBuilder {
public:
    ManifestBuilder(const std::filesystem::path& baseDir, const std::string& sourceName)
        : baseDir_(baseDir), sourceName_(sourceName) {}

    // Needs at least one token, since t[0] is read unchecked; ParseManifest skips empty lines for
    // that reason.
    void Line(int number, const Tokens& t) {
        const LineParser p(sourceName_, number);
        const std::string& keyword = t[0];
        if (keyword == "ascii") return Ascii(p, t);
        if (keyword == "sign") return Sign(p, t);
        if (keyword == "gbkfont") return GbkFont(p, t);
        if (keyword == "record") return Record(p, t);
        if (keyword == "text") return Text(p, t);
        if (keyword == "table") return Table(p, t);
        p.Fail("unknown entry \"" + keyword + "\" (expected ascii, sign, gbkfont, record, text or table)");
    }

    // Moves the result out, so it is to be called once, after the last line.
    Manifest Take() { return std::move(manifest_); }

private:
    // Names of ascii, record, text and table entries share one set, so a record cannot reuse a
    // font's name.
    void Name(const LineParser& p, const std::string& name) {
        if (!names_.insert(p.Identifier(name)).second) p.Fail("\"" + name + "\" is defined twice");
    }

    void Ascii(const LineParser& p, const Tokens& t) {
        p.Count(t, 9, "ascii <name> <W>x<H> <bytes> <lsb|msb> <characters> <font> <strike|size> <dot advance>");
        AsciiFontEntry e;
        e.line = p.line();
        Name(p, t[1]);
        e.name = t[1];
        std::tie(e.cellWidth, e.cellHeight) = p.Size(t[2]);
        const long bytes = p.Number(t[3], 1, 65535, "bytes a glyph");
        // Rows are padded to whole bytes: a 12x17 cell takes (12 + 7) / 8 = 2 bytes a row and 34
        // in all. The stated size is redundant on purpose and must agree.
        if (bytes != static_cast<long>(e.cellHeight) * ((e.cellWidth + 7) / 8)) {
            p.Fail("a " + t[2] + " glyph of whole-byte rows takes " +
                   std::to_string(e.cellHeight * ((e.cellWidth + 7) / 8)) + " bytes, not " + t[3]);
        }
        if (t[4] != "lsb" && t[4] != "msb") p.Fail("bad bit order \"" + t[4] + "\" (expected lsb or msb)");
        e.order = t[4] == "lsb" ? BitOrder::kLsbLeft : BitOrder::kMsbLeft;
        e.characters = ParseCharacters(p, t[5]);
        e.source = ParseFontSource(p, baseDir_, t[6], t[7]);
        e.dotAdvance = static_cast<int>(p.Number(t[8], 1, e.cellWidth, "dot advance"));
        manifest_.asciiFonts.push_back(std::move(e));
    }

    void Sign(const LineParser& p, const Tokens& t) {
        p.Count(t, 4, "sign <table> <code> <U+XXXX>");
        // Only entries read so far are searched, so a sign line placed above its ascii line fails.
        const auto table = std::find_if(manifest_.asciiFonts.begin(), manifest_.asciiFonts.end(),
                                        [&](const AsciiFontEntry& f) { return f.name == t[1]; });
        if (table == manifest_.asciiFonts.end()) p.Fail("sign for \"" + t[1] + "\", which no earlier ascii entry defines");
        const auto code = static_cast<std::uint8_t>(p.Number(t[2], 0x20, 0x7E, "code"));
        // A sign can only stand for a code that the table already has a slot for; it does not
        // extend the character list.
        if (table->characters.find(static_cast<char>(code)) == std::string::npos) {
            p.Fail("code " + t[2] + " has no glyph in " + t[1]);
        }
        table->signs.push_back({code, p.Character(t[3])});
    }

    void GbkFont(const LineParser& p, const Tokens& t) {
        p.Count(t, 5, "gbkfont <cell> <font> <strike|size> <baseline>");
        GbkFontEntry e;
        e.line = p.line();
        e.cell = static_cast<int>(p.Number(t[1], 1, 48, "cell"));
        // The range check above lets through sizes such as 17, so the permitted cells are listed
        // one by one.
        if (e.cell != 16 && e.cell != 20 && e.cell != 24 && e.cell != 32 && e.cell != 40 && e.cell != 48) {
            p.Fail("bad GBK cell " + t[1] + " (expected 16, 20, 24, 32, 40 or 48)");
        }
        for (const GbkFontEntry& other : manifest_.gbkFonts) {
            if (other.cell == e.cell) p.Fail("GBK cell " + t[1] + " has a font already");
        }
        e.source = ParseFontSource(p, baseDir_, t[2], t[3]);
        e.baseline = static_cast<int>(p.Number(t[4], 1, e.cell, "baseline"));
        manifest_.gbkFonts.push_back(std::move(e));
    }

    void Record(const LineParser& p, const Tokens& t) {
        // Six is the smallest valid form, with one word after the source. It also makes t[2] to
        // t[5] readable before the source-specific checks.
        if (t.size() < 6) p.Fail("expected: record <name> <kind> <W>x<H> <draw|hex|glyph|strip> ...");
        RecordEntry e;
        e.line = p.line();
        Name(p, t[1]);
        e.name = t[1];
        static const std::pair<const char*, RecordKind> kKinds[] = {
            {"alpha", RecordKind::kAlpha}, {"rgb565", RecordKind::kRgb565}, {"rgb565a", RecordKind::kRgb565Alpha},
            {"argb", RecordKind::kArgb},   {"mono", RecordKind::kMono}};
        const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const auto& k) { return t[2] == k.first; });
        if (kind == std::end(kKinds)) p.Fail("bad kind \"" + t[2] + "\" (expected alpha, rgb565, rgb565a, argb or mono)");
        e.kind = kind->second;
        std::tie(e.width, e.height) = p.Size(t[3]);
        // Mono rows are counted below as width / 8 bytes, which would lose the remaining pixels of
        // any other width.
        if (e.kind == RecordKind::kMono && e.width % 8 != 0) p.Fail("a mono bitmap's width must be a multiple of 8");
        const std::string& source = t[4];
        if (source == "draw") {
            p.Count(t, 6, "record <name> <kind> <W>x<H> draw <function>");
            e.sourceKind = RecordSourceKind::kDraw;
            e.drawing = p.Identifier(t[5]);
        } else if (source == "hex") {
            e.sourceKind = RecordSourceKind::kHex;
            for (std::size_t i = 5; i < t.size(); ++i) {
                // Bytes are written without a prefix; "FF" becomes "0xFF" and gives 255.
                e.bytes.push_back(static_cast<std::uint8_t>(p.Number("0x" + t[i], 0, 255, "hex byte")));
            }
            // BytesPerPixel is 0 for mono, hence the separate case. A 16x16 mono bitmap needs 2 *
            // 16 = 32 bytes, and a 10x4 rgb565a record 10 * 4 * 3 = 120.
            const std::size_t expected = e.kind == RecordKind::kMono
                                             ? static_cast<std::size_t>(e.width / 8) * e.height
                                             : static_cast<std::size_t>(e.width) * e.height * BytesPerPixel(e.kind);
            if (e.bytes.size() != expected) {
                p.Fail(std::to_string(e.bytes.size()) + " hex bytes for a record of " + std::to_string(expected));
            }
        } else if (source == "glyph") {
            p.Count(t, 8, "record <name> alpha <W>x<H> glyph <font> <size> <U+XXXX>");
            if (e.kind != RecordKind::kAlpha) p.Fail("a glyph record is an alpha record");
            e.sourceKind = RecordSourceKind::kGlyph;
            e.glyphFont = ParseFontSource(p, baseDir_, t[5], t[6]);
            e.glyph = p.Character(t[7]);
        } else if (source == "strip") {
            if (t.size() < 8) p.Fail("expected: record <name> alpha <W>x<H> strip <font> <size> <c>@<x>:<width> ...");
            if (e.kind != RecordKind::kAlpha) p.Fail("a strip record is an alpha record");
            e.sourceKind = RecordSourceKind::kStrip;
            e.glyphFont = ParseFontSource(p, baseDir_, t[5], t[6]);
            try {
                // The cells begin after the seven fixed words, and the record's width is passed
                // along with them.
                e.stripCells = ParseStripCells(Tokens(t.begin() + 7, t.end()), e.width);
            } catch (const LcdgenError& error) {
                // The error caught here is thrown again through Fail, which puts the manifest's
                // source and line in front of its text.
                p.Fail(error.what());
            }
        } else {
            p.Fail("bad source \"" + source + "\" (expected draw, hex, glyph or strip)");
        }
        manifest_.records.push_back(std::move(e));
    }

    void Table(const LineParser& p, const Tokens& t) {
        // Both forms have five words, so one count serves both; the layout then decides whether
        // the fourth word is a size or a count.
        p.Count(t, 5, "table <name> <points|sprites|ticks> <count> <function> or table <name> alpha <W>x<H> <function>");
        TableEntry e;
        e.line = p.line();
        Name(p, t[1]);
        e.name = t[1];
        if (t[2] == "alpha") {
            e.layout = TableLayout::kAlpha;
            std::tie(e.width, e.height) = p.Size(t[3]);
        } else if (t[2] == "points" || t[2] == "sprites" || t[2] == "ticks") {
            e.layout = t[2] == "points" ? TableLayout::kPoints : t[2] == "sprites" ? TableLayout::kSprites : TableLayout::kTicks;
            e.count = static_cast<int>(p.Number(t[3], 1, 65535, "count"));
        } else {
            p.Fail("bad table layout \"" + t[2] + "\" (expected points, sprites, ticks or alpha)");
        }
        e.function = p.Identifier(t[4]);
        manifest_.tables.push_back(std::move(e));
    }

    void Text(const LineParser& p, const Tokens& t) {
        p.Count(t, 4, "text <name> <file> <size codes, comma-separated>");
        TextEntry e;
        e.line = p.line();
        Name(p, t[1]);
        e.name = t[1];
        e.file = Resolve(baseDir_, t[2]);
        std::stringstream codes(t[3]);
        // An empty item, as in "3,,12", reaches Number as an empty string and fails there.
        for (std::string code; std::getline(codes, code, ',');) {
            e.sizeCodes.push_back(static_cast<int>(p.Number(code, 0, 19, "GBK size code")));
        }
        if (e.sizeCodes.empty()) p.Fail("a text needs at least one GBK size code");
        // std::unique drops only adjacent repeats, so the sort has to come first: "12,3,12" ends
        // as 3, 12.
        std::sort(e.sizeCodes.begin(), e.sizeCodes.end());
        e.sizeCodes.erase(std::unique(e.sizeCodes.begin(), e.sizeCodes.end()), e.sizeCodes.end());
        manifest_.texts.push_back(std::move(e));
    }

    std::filesystem::path baseDir_;
    std::string sourceName_;
    std::set<std::string> names_;
    Manifest manifest_;
};

}  // namespace

Manifest ParseManifest(const std::string& text, const std::filesystem::path& baseDir, const std::string& sourceName) {
    ManifestBuilder builder(baseDir, sourceName);
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank and comment lines are dropped, so error messages give the line as
        // an editor shows it.
        ++number;
        // Without a '#', find returns npos and the whole line is kept. There is no escape, so no
        // name or path can contain that character.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        Tokens tokens;
        // Extraction splits on any whitespace, which also removes the carriage return that a
        // binary read leaves on CRLF lines.
        for (std::string word; words >> word;) tokens.push_back(word);
        if (!tokens.empty()) builder.Line(number, tokens);
    }
    return builder.Take();
}

// Relative paths in the manifest are resolved against the folder the file is in. An empty file
// gives an empty manifest, not an error.
Manifest ReadManifestFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LcdgenError("cannot read the manifest " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ParseManifest(text.str(), file.parent_path(), file.string());
}

// Mono gives 0 because eight of its pixels share a byte; callers have to work out that size from
// the width instead.
int BytesPerPixel(RecordKind kind) {
    switch (kind) {
        case RecordKind::kAlpha: return 1;
        case RecordKind::kRgb565: return 2;
        case RecordKind::kRgb565Alpha: return 3;
        case RecordKind::kArgb: return 4;
        case RecordKind::kMono: return 0;
    }
    return 0;
}

const char* RecordKindName(RecordKind kind) {
    // There is no default label, so a compiler can warn when a new kind is added without a name
    // here.
    switch (kind) {
        case RecordKind::kAlpha: return "alpha";
        case RecordKind::kRgb565: return "rgb565";
        case RecordKind::kRgb565Alpha: return "rgb565a";
        case RecordKind::kArgb: return "argb";
        case RecordKind::kMono: return "mono";
    }
    return "";
}
