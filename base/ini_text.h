#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settings file as text, with private-profile rules: "[section]" headers, "key=value"
// lines, section and key names matched without regard to ASCII case, names and values
// trimmed of blanks and tabs, one pair of matching quotes around a value removed. Every other
// line (comments, blanks, text we do not understand) is kept as it was on a rewrite. Lines
// end in CR LF or LF; a leading UTF-8 byte-order mark is not part of the first line.

struct IniLine {
    enum class Kind { Section, Key, Other };
    Kind kind = Kind::Other;
    std::string text;   // as read, without its line break
    std::string name;   // section name or key
    std::string value;  // a key's value
};

// Windows editors start a UTF-8 file with it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct IniDocument {
    std::vector<IniLine> lines;
    std::string lineBreak = "\r\n";  // the break the text used, kept on a rewrite
    bool byteOrderMark = false;      // the text began with one, kept on a rewrite
};

IniDocument ParseIni(std::string_view text);
std::string SerialiseIni(const IniDocument& document);

// The value of the first such key in the first such section.
std::optional<std::string> FindIniValue(const IniDocument& document, std::string_view section, std::string_view key);

// Replaces the key's value, or adds the key at the end of its section, or adds the section at
// the end. False (and nothing changed) for text that would break the file's lines or never be
// found again: an empty name, a line break anywhere, '=' or a leading '[' or ';' in the key,
// ']' in the section, blanks around a name.
bool SetIniValue(IniDocument& document, std::string_view section, std::string_view key, std::string_view value);
