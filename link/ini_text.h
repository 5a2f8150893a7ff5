#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settings file as text, with private-profile rules: "[section]" headers, "key=value"
// lines, section and key names matched without regard to ASCII case, names and values
// trimmed of blanks and tabs, one pair of matching quotes around a value removed. Every other
// line (comments, blanks, text we do not understand) is kept as it was on a rewrite.

struct IniLine {
    enum class Kind { Section, Key, Other };
    Kind kind = Kind::Other;
    std::string text;   // as read, without its line break
    std::string name;   // section name or key
    std::string value;  // a key's value
};

struct IniDocument {
    std::vector<IniLine> lines;
    std::string lineBreak = "\r\n";  // the break the text used, kept on a rewrite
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
