#include "tools/lcdgen/c_source_writer.h"

#include <cctype>
#include <cstdio>

void WriteByteList(std::ostream& out, const std::vector<std::uint8_t>& bytes) {
    out << "{";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X,", bytes[i]);
        out << (i % 16 == 0 ? "\n    " : " ") << hex;
    }
    out << "\n}";
}

std::string CStringLiteral(const std::string& bytes) {
    std::string literal = "\"";
    bool lastWasHex = false;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool printable = byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?';
        // A hex escape swallows following hex digits, so a literal digit after one starts a new piece.
        if (printable && lastWasHex && std::isxdigit(byte)) literal += "\" \"";
        if (printable) {
            literal += c;
            lastWasHex = false;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            literal += hex;
            lastWasHex = true;
        }
    }
    return literal + "\"";
}
