#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Lines as a 2048-byte line reader hands them out: through the next '\n' (kept), and a line
// longer than 2047 bytes comes in pieces of 2047.
class CsvLines {
public:
    explicit CsvLines(std::string_view bytes) : rest_(bytes) {}
    std::optional<std::string_view> next();

private:
    std::string_view rest_;
};

// The line without its trailing '\n' and '\r' characters.
std::string_view WithoutLineEnd(std::string_view line);

// A decimal time at the start of the text (blanks before it are skipped), in double; the
// characters it took are dropped from the text. Nothing when no number is there.
std::optional<double> ScanTime(std::string_view& text);
