/*
 * Cuts a text into line views without copying, so the text must outlive them, and trims or scans a
 * row's ends.
 */
#include "workbench/developer/internal/csv_lines.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr std::size_t kLineMax = 2047;
}

std::optional<std::string_view> CsvLines::next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = rest_.find('\n');
    const std::size_t whole = end == std::string_view::npos ? rest_.size() : end + 1;
    // A 3000-byte line comes as 2047 bytes, then 953, so a piece may lack a line end.
    const std::size_t take = std::min(whole, kLineMax);
    const std::string_view line = rest_.substr(0, take);
    rest_.remove_prefix(take);
    return line;
}

std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

std::optional<double> ScanTime(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // from_chars refuses a leading plus, and the blanks before it too, so both are skipped here.
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}
