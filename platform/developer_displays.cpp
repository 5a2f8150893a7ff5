#include "platform/developer_displays.h"

#include <string>

#include "platform/prompts.h"

namespace {
// The boxes carry no title of their own; the prompt shows the program's.
void show(const std::string& text) { platform::prompts().messageBox(text); }
}  // namespace

void ShowHexBytes(std::span<const std::uint8_t> bytes, bool spaced) { show(HexBytesText(bytes, spaced)); }
void ShowValue(std::int32_t value, bool hex) { show(ValueText(value, hex)); }
void ShowArray(std::span<const std::uint8_t> values) { show(ArrayText(values)); }
void ShowArray(std::span<const std::uint16_t> values) { show(ArrayText(values)); }
void ShowArray(std::span<const std::uint32_t> values) { show(ArrayText(values)); }
void ShowDoubles(std::span<const double> values, bool spaced) { show(DoublesText(values, spaced)); }
void ShowBits(std::span<const std::uint8_t> bytes, BitMarks marks) { show(BitsText(bytes, marks)); }
void ShowWords(std::span<const std::uint16_t> values, bool hex, bool spaced) { show(WordsText(values, hex, spaced)); }
