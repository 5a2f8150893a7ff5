/*
 * Edits a text under a fixed mask, working on the MaskedText the caller holds; the object itself
 * keeps just the mask and the accepted characters. Each editing call first clamps the selection,
 * so positions set from outside cannot index past the text. Changes in the middle overwrite places
 * or set them to 0 instead of removing them, which keeps the later characters under their own mask
 * places; text is shortened only at its end.
 */
#include "workbench/widgets/mac_addr_mask.h"

#include <algorithm>

namespace {

constexpr std::size_t kShortestMask = 2;
constexpr std::size_t kLongestMask = 254;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int Length(const std::string& s) { return static_cast<int>(s.size()); }

// Writes c at place, replacing what is there or appending at the end.
void Put(std::string& text, int place, char c) {
    if (place < Length(text)) {
        text[static_cast<std::size_t>(place)] = c;
    } else {
        text.push_back(c);
    }
}

// The selection kept inside the text, its start first.
void Clamp(MaskedText& edit) {
    const int length = Length(edit.text);
    edit.start = std::clamp(edit.start, 0, length);
    edit.end = std::clamp(edit.end, edit.start, length);
}

}  // namespace

bool MacAddrMask::SetMask(std::string_view mask, MaskedText& edit) {
    // A refused mask leaves both the old mask and the text untouched.
    if (mask.size() < kShortestMask || mask.size() > kLongestMask || mask.find('#') == std::string_view::npos) return false;
    mask_ = mask;
    edit = {};
    return true;
}

bool MacAddrMask::SetValidChars(std::string_view chars, MaskedText& edit) {
    if (chars.empty()) return false;
    // Letters belong in this list in upper case, since Char and Paste look up upper-cased ones.
    accepted_ = chars;
    edit = {};
    return true;
}

bool MacAddrMask::IsDigitPlace(int place) const { return place >= 0 && place < Length(mask_) && mask_[static_cast<std::size_t>(place)] == '#'; }

bool MacAddrMask::Accepts(char c) const { return accepted_.find(c) != std::string::npos; }

void MacAddrMask::Char(MaskedText& edit, char c) const {
    Clamp(edit);
    c = Upper(c);
    int start = edit.start;
    if (start >= Length(mask_) || start > Length(edit.text)) return;
    const char atStart = mask_[static_cast<std::size_t>(start)];
    if (Accepts(c)) {
        // A separator due here is written before the character: typing a after "12" gives "12:A"
        // with the caret at 4.
        if (atStart != '#') Put(edit.text, start++, atStart);
        if (IsDigitPlace(start) && start <= Length(edit.text)) Put(edit.text, start++, c);
    } else {
        // A character that is not accepted passes just where it is the separator itself, so typing
        // the colon by hand works too.
        if (atStart == '#' || c != atStart) return;
        Put(edit.text, start++, c);
    }
    edit.start = edit.end = start;
}

void MacAddrMask::Backspace(MaskedText& edit) const {
    Clamp(edit);
    int start = edit.start;
    // Without a selection the character before the caret is the one taken.
    if (start == edit.end && start > 0) --start;
    if (edit.end == Length(edit.text)) {
        edit.text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(edit.end - start));
    } else {
        for (int place = start; place < edit.end; ++place) {
            // In "12:34" with the caret at 2 this gives "10:34" and the caret at 1; a separator
            // stays, and just the caret steps over it.
            if (IsDigitPlace(place)) edit.text[static_cast<std::size_t>(place)] = '0';
        }
    }
    edit.start = edit.end = start;
}

void MacAddrMask::Cut(MaskedText& edit) const {
    Clamp(edit);
    if (edit.start == edit.end) return;
    if (edit.end == Length(edit.text)) {
        edit.text.erase(static_cast<std::size_t>(edit.start), static_cast<std::size_t>(edit.end - edit.start));
        edit.end = edit.start;
        return;
    }
    for (int place = edit.start; place < edit.end; ++place) {
        if (place >= Length(mask_)) break;
        // Cutting places 3 and 4 of "12:34:56" gives "12:00:56", with the selection left as it
        // was.
        edit.text[static_cast<std::size_t>(place)] = IsDigitPlace(place) ? '0' : mask_[static_cast<std::size_t>(place)];
    }
}

void MacAddrMask::Paste(MaskedText& edit, std::string_view clipboard) const {
    Clamp(edit);
    if (clipboard.empty()) return;
    const int oldLength = Length(edit.text);
    const bool selection = edit.start != edit.end;
    // An empty selection may fill the room the mask leaves; a selection only its own places.
    const int last = selection ? edit.end - 1 : Length(mask_) + edit.start - oldLength - 1;
    const int stop = std::min(last, Length(mask_) - 1);
    std::size_t used = 0;
    // A separator place uses up a clipboard character as well, so "12-34" pasted into an empty
    // text becomes "12:34"; a character not accepted at a digit place becomes 0.
    for (int place = edit.start; place <= stop && used < clipboard.size(); ++place, ++used) {
        char c = mask_[static_cast<std::size_t>(place)];
        if (c == '#') {
            const char offered = Upper(clipboard[used]);
            c = Accepts(offered) ? offered : '0';
        }
        Put(edit.text, place, c);
    }
    if (!selection) edit.end = std::clamp(edit.end + Length(mask_) - oldLength - 1, edit.start, Length(edit.text));
}
