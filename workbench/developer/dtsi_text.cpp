#include "workbench/developer/dtsi_text.h"

#include <algorithm>

namespace {

bool isRemoved(char c) { return c == '\t' || c == '\r' || c == '\n' || c == ';' || c == ' '; }

}  // namespace

DtsiText::DtsiText(std::string_view source) {
    text_.reserve(source.size());
    bool inString = false;
    bool escaped = false;
    bool blankBefore = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        // Inside a string "//" and "/*" are text, as the device-tree compiler reads them.
        if (!inString && c == '/' && (next == '*' || next == '/')) {
            const std::size_t end = next == '*' ? source.find("*/", i + 2) : source.find('\n', i + 2);
            if (end == std::string_view::npos) break;  // an unterminated comment drops the rest
            i = next == '*' ? end + 1 : end - 1;      // the line feed ending a "//" is a blank
            blankBefore = true;
            continue;
        }
        if (c == '\n') inString = false;  // a string never runs past its line: a stray quote stays local
        if (isRemoved(c)) {
            if (c == ';' && !inString) propertyEnds_.push_back(text_.size());
            blankBefore = true;
            escaped = false;
            continue;
        }
        if (blankBefore && !text_.empty()) breaks_.push_back(text_.size());
        blankBefore = false;
        if (escaped) {
            escaped = false;
        } else if (inString && c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = !inString;
        }
        text_ += c;
    }
}

std::size_t DtsiText::propertyEnd(std::size_t at) const {
    // A ';' recorded at `at` stood before text_[at]: it ended the property before.
    const auto end = std::upper_bound(propertyEnds_.begin(), propertyEnds_.end(), at);
    return end == propertyEnds_.end() ? text_.size() : *end;
}

std::optional<std::string_view> DtsiText::bracketed(std::size_t from, std::size_t end, char open,
                                                    char close) const {
    const std::string_view scope = std::string_view(text_).substr(0, end);
    const std::size_t first = scope.find(open, from);
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = scope.find(close, first + 1);
    if (last == std::string_view::npos) return std::nullopt;
    return scope.substr(first + 1, last - first - 1);
}

std::string_view DtsiText::firstWord(std::string_view part) const {
    const std::size_t begin = static_cast<std::size_t>(part.data() - text_.data());
    const auto next = std::upper_bound(breaks_.begin(), breaks_.end(), begin);
    return next == breaks_.end() ? part : part.substr(0, *next - begin);
}
