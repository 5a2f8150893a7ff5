#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A .dtsi text as the panel parser searches it: comments ("/* */", and "//" to the end of its
// line) removed, then blanks, line ends and semicolons removed. It remembers where each
// property ended (its ';') and where blanks stood between two characters, so a value is read
// inside its own property and the cells of a "<...>" list stay apart.
class DtsiText {
public:
    explicit DtsiText(std::string_view source);

    std::string_view text() const { return text_; }

    // Where the property holding position `at` ends: the position of its removed ';', or the
    // end of the text when none follows.
    std::size_t propertyEnd(std::size_t at) const;

    // The text between the first `open` at or after `from` and the first `close` after it,
    // both before `end`.
    std::optional<std::string_view> bracketed(std::size_t from, std::size_t end, char open, char close) const;

    // The front of `part` (a view into text()) up to where blanks stood in the source, or all
    // of it; walking a list this way needs no memory, so a parse cannot fail halfway.
    std::string_view firstWord(std::string_view part) const;

private:
    std::string text_;
    std::vector<std::size_t> propertyEnds_;  // ascending
    std::vector<std::size_t> breaks_;        // ascending: blanks stood just before text_[i]
};
