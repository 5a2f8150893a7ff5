/*
 * Parses settings text into lines, looks values up, edits them and writes the text back. Each line
 * carries both its raw text and the name and value read from it; lookups use the parsed parts,
 * while SerialiseIni writes only the raw text. An edit therefore builds the whole line anew
 * through parseLine, which keeps the two in step. Lookup and edit both start from findSection, so
 * they work on the same, first matching section.
 */
#include "base/ini_text.h"

#include <algorithm>
#include <cstddef>

namespace {

std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string_view unquote(std::string_view v) {
    // The length test keeps a lone quote from matching itself as both opening and closing quote.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

IniLine parseLine(std::string_view text) {
    IniLine line;
    line.text = std::string(text);
    const std::string_view body = trim(text);
    if (!body.empty() && body.front() == '[') {
        // The last bracket closes the header, so "[a]b]" names the section "a]b" and anything
        // after that bracket is ignored. Without a closing bracket the line may still count as a
        // key below.
        const std::size_t close = body.find_last_of(']');
        if (close != std::string_view::npos) {
            line.kind = IniLine::Kind::Section;
            line.name = std::string(trim(body.substr(1, close - 1)));
            return line;
        }
    }
    // The first '=' splits the line: "a=b=c" is key "a" with value "b=c".
    const std::size_t equals = body.find('=');
    if (body.empty() || body.front() == ';' || equals == std::string_view::npos) return line;
    line.kind = IniLine::Kind::Key;
    line.name = std::string(trim(body.substr(0, equals)));
    // Trimmed before unquoting, so blanks inside the quotes survive.
    line.value = std::string(unquote(trim(body.substr(equals + 1))));
    return line;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Reading trims names, so one with blanks at its edges could never match again.
bool validName(std::string_view s) { return !s.empty() && trim(s).size() == s.size() && !hasLineBreak(s); }

// Index of the first header of the section, or the number of lines.
std::size_t findSection(const IniDocument& document, std::string_view section) {
    const auto& lines = document.lines;
    const auto it = std::find_if(lines.begin(), lines.end(), [section](const IniLine& l) {
        return l.kind == IniLine::Kind::Section && sameName(l.name, section);
    });
    return static_cast<std::size_t>(it - lines.begin());
}

}  // namespace

IniDocument ParseIni(std::string_view text) {
    IniDocument document;
    if (text.starts_with(kUtf8ByteOrderMark)) {
        document.byteOrderMark = true;
        text.remove_prefix(kUtf8ByteOrderMark.size());
    }
    // The first break decides for the whole document, and text without a break keeps the CR LF
    // default. Mixed breaks come out uniform on a rewrite.
    const std::size_t firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos && (firstBreak == 0 || text[firstBreak - 1] != '\r')) {
        document.lineBreak = "\n";
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        document.lines.push_back(parseLine(line));
        // A break at the very end leaves nothing to parse, so it adds no empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return document;
}

std::string SerialiseIni(const IniDocument& document) {
    std::string text(document.byteOrderMark ? kUtf8ByteOrderMark : std::string_view());
    for (const IniLine& line : document.lines) {
        text += line.text;
        // The last line gets a break even if the text read had none.
        text += document.lineBreak;
    }
    return text;
}

std::optional<std::string> FindIniValue(const IniDocument& document, std::string_view section, std::string_view key) {
    const auto& lines = document.lines;
    // For a missing section findSection returns lines.size(), so the loop starts past the end and
    // does not run.
    for (std::size_t i = findSection(document, section) + 1; i < lines.size(); ++i) {
        if (lines[i].kind == IniLine::Kind::Section) break;
        if (lines[i].kind == IniLine::Kind::Key && sameName(lines[i].name, key)) return lines[i].value;
    }
    return std::nullopt;
}

bool SetIniValue(IniDocument& document, std::string_view section, std::string_view key, std::string_view value) {
    if (!validName(section) || section.find(']') != std::string_view::npos) return false;
    // A key such as "[a" with a value ending in ']' would be read back as a section header, and a
    // leading ';' as a comment.
    if (!validName(key) || key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';') {
        return false;
    }
    if (hasLineBreak(value)) return false;

    auto& lines = document.lines;
    const std::size_t header = findSection(document, section);
    if (header == lines.size()) {
        lines.push_back(parseLine("[" + std::string(section) + "]"));
        lines.push_back(parseLine(std::string(key) + "=" + std::string(value)));
        return true;
    }
    // Ends up just after the section's last key, so blank lines or comments before the next header
    // stay below the new key. With the header at 0, keys at 1 and 2 and a blank at 3, the key goes
    // in at 3.
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1; i < lines.size() && lines[i].kind != IniLine::Kind::Section; ++i) {
        if (lines[i].kind != IniLine::Kind::Key) continue;
        if (sameName(lines[i].name, key)) {
            // The key keeps the spelling it has in the file, while blanks around the '=' and old
            // quotes go.
            lines[i] = parseLine(lines[i].name + "=" + std::string(value));
            return true;
        }
        insertAt = i + 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                 parseLine(std::string(key) + "=" + std::string(value)));
    return true;
}
