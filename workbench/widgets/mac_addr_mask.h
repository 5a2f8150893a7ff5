#pragma once

#include <string>
#include <string_view>

// The text, the selection [start, end) and the caret (at start) of a masked edit.
struct MaskedText {
    std::string text;
    int start = 0;
    int end = 0;
};

// The rules of the masked address edit, apart from any window: "#" places of the mask take
// one accepted character, every other place is a fixed separator written by itself. Places
// past the mask (a longer text set by code) are no "#" places, and no walk leaves the mask or
// the text.
class MacAddrMask {
public:
    // 2 to 254 characters holding a "#": replaces the mask and empties the text.
    bool SetMask(std::string_view mask, MaskedText& edit);
    // A non-empty list replaces the accepted characters and empties the text.
    bool SetValidChars(std::string_view chars, MaskedText& edit);
    const std::string& GetMask() const { return mask_; }

    // A typed character (upper-cased first).
    void Char(MaskedText& edit, char c) const;
    void Backspace(MaskedText& edit) const;
    // Cut and clear: nothing goes to the clipboard.
    void Cut(MaskedText& edit) const;
    void Paste(MaskedText& edit, std::string_view clipboard) const;

private:
    bool IsDigitPlace(int place) const;
    bool Accepts(char c) const;

    std::string mask_ = "##:##:##:##:##:##";
    std::string accepted_ = "0123456789ABCDEF";
};
