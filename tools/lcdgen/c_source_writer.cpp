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
        // A hex escape swallows following hex digits, so a digit right after one is written as a
        // three-digit octal escape, which ends by itself (and no compiler warns of it as it
        // would of two literals side by side).
        if (printable && lastWasHex && std::isxdigit(byte)) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            literal += octal;
            lastWasHex = false;
        } else if (printable) {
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
