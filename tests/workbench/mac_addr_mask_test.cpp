/*
 * Tests the editing rules of a masked text field, by default six pairs of hex digits joined by
 * colons. The mask object holds the pattern and the accepted characters, while each call changes a
 * MaskedText passed in, made of the text and its selection. The rule behind most cases is that an
 * edit reaching the end of the text may shorten it, but one inside must keep every later character
 * in its place, so digits there become 0 and separators stay.
 */
#include <gtest/gtest.h>

#include <string>

#include "workbench/widgets/mac_addr_mask.h"

namespace {

// Starts from an empty text and feeds one key at a time, so each key acts on the text and caret
// the one before it left.
MaskedText Typed(const MacAddrMask& mask, const std::string& keys) {
    MaskedText edit;
    for (char c : keys) mask.Char(edit, c);
    return edit;
}

TEST(MacAddrMask, TypingLandsOnTheDigitPlacesAndWritesTheSeparators) {
    const MacAddrMask mask;
    const struct {
        std::string keys;
        std::string text;
        int caret;
    } cases[] = {
        {"12ab", "12:AB", 5},
        {"12g", "12", 2},          // not accepted: nothing
        {"12:", "12:", 3},         // the separator the mask has there
        {"1:", "1", 1},            // a separator where a digit goes
        {"123456789abcdef0123", "12:34:56:78:9A:BC", 17},  // nothing past the mask
    };
    for (const auto& c : cases) {
        const MaskedText edit = Typed(mask, c.keys);
        EXPECT_EQ(edit.text, c.text) << c.keys;
        EXPECT_EQ(edit.start, c.caret) << c.keys;
    }
}

TEST(MacAddrMask, BackspaceDeletesAtTheEndAndZeroesInside) {
    const MacAddrMask mask;
    const struct {
        int start, end;
        std::string text;
        int caret;
    } cases[] = {
        {5, 5, "12:A", 4},   // at the end: deletes the B
        {1, 2, "10:AB", 1},  // the 2 selected: zeroed, caret after the 1
        {3, 3, "12:AB", 2},  // before A: the separator stays
        {0, 5, "", 0},
        {0, 0, "12:AB", 0},
    };
    for (const auto& c : cases) {
        MaskedText edit{"12:AB", c.start, c.end};
        mask.Backspace(edit);
        EXPECT_EQ(edit.text, c.text) << c.start << "-" << c.end;
        EXPECT_EQ(edit.start, c.caret) << c.start << "-" << c.end;
    }
}

TEST(MacAddrMask, CutDeletesAtTheEndAndRestoresTheMaskInside) {
    const MacAddrMask mask;
    // The selection covers "2:A": both digits turn to 0 and the colon stays, giving "10:0B:CD".
    // The second cut reaches the end, so its three characters are removed.
    MaskedText edit{"12:AB:CD", 1, 4};
    mask.Cut(edit);
    EXPECT_EQ(edit.text, "10:0B:CD");
    EXPECT_EQ(edit.start, 1);
    EXPECT_EQ(edit.end, 4) << "the selection is kept";
    edit = {"12:AB:CD", 5, 8};
    mask.Cut(edit);
    EXPECT_EQ(edit.text, "12:AB");
}

TEST(MacAddrMask, PasteWalksTheMaskOneClipboardCharacterAPlace) {
    // In the second case the places at 2, 5, 8 and 11 are separators and swallow the clipboard's
    // 1, 2, 4 and 5, so the digits that land are 00, 12, 33 and 45.
    const MacAddrMask mask;
    const struct {
        MaskedText before;
        std::string clipboard;
        std::string text;
    } cases[] = {
        {{"", 0, 0}, "00:11:22:33:44:55", "00:11:22:33:44:55"},
        {{"", 0, 0}, "001122334455", "00:12:33:45:"},  // separator places use characters up
        {{"", 0, 0}, "zz", "00"},                       // not accepted: 0
        {{"12:AB", 0, 2}, "99", "99:AB"},               // a selection only replaces
        {{"12:AB", 5, 5}, ":cdef", "12:AB:CD:F"},
        {{"12:34:56:78:9A:BC", 0, 0}, "FF", "12:34:56:78:9A:BC"},  // no room left
        {{"12:AB", 0, 0}, "", "12:AB"},
    };
    for (const auto& c : cases) {
        MaskedText edit = c.before;
        mask.Paste(edit, c.clipboard);
        EXPECT_EQ(edit.text, c.text) << c.clipboard;
        EXPECT_LE(edit.end, static_cast<int>(edit.text.size())) << c.clipboard;
    }
}

// A text set by code that is longer than the mask: nothing reads or writes past the mask,
// and places past it are no digit places.
TEST(MacAddrMask, ATextLongerThanTheMaskStaysInsideMaskAndText) {
    const MacAddrMask mask;
    const std::string longText = "12:34:56:78:9A:BC:DE:F0";
    MaskedText edit{longText, 18, 20};
    mask.Backspace(edit);
    EXPECT_EQ(edit.text, longText) << "no digit place there: nothing zeroed";
    // Only places 15 and 16 are digit places of the 17-character mask, so BC becomes 00 and the
    // selected characters behind it are untouched.
    edit = {longText, 15, 21};
    mask.Cut(edit);
    EXPECT_EQ(edit.text, "12:34:56:78:9A:00:DE:F0");
    edit = {longText, 20, 20};
    mask.Paste(edit, "FFFF");
    EXPECT_EQ(edit.text, longText);
    edit = {longText, 19, 19};
    mask.Char(edit, 'A');
    EXPECT_EQ(edit.text, longText);
    edit = {longText, 99, 120};
    mask.Backspace(edit);
    EXPECT_EQ(edit.text, longText.substr(0, longText.size() - 1)) << "a selection past the text is clamped to it";
}

TEST(MacAddrMask, MasksAndCharacterListsAreCheckedBeforeTheyReplace) {
    MacAddrMask mask;
    MaskedText edit{"12:AB", 5, 5};
    // A refused call must leave both the text and the current mask as they were, while an accepted
    // mask empties the text.
    EXPECT_FALSE(mask.SetMask("#", edit));
    EXPECT_FALSE(mask.SetMask("::", edit));
    EXPECT_FALSE(mask.SetMask(std::string(255, '#'), edit));
    EXPECT_FALSE(mask.SetValidChars("", edit));
    EXPECT_EQ(edit.text, "12:AB");
    EXPECT_EQ(mask.GetMask(), "##:##:##:##:##:##");
    ASSERT_TRUE(mask.SetMask("###-###", edit));
    EXPECT_EQ(edit.text, "");
    ASSERT_TRUE(mask.SetValidChars("XY", edit));
    // Typed letters are raised to upper case before they are stored, and the fourth key first
    // brings in the dash at place 3.
    EXPECT_EQ(Typed(mask, "xyyx").text, "XYY-X");
    EXPECT_EQ(Typed(mask, "x1").text, "X");
}

}  // namespace
