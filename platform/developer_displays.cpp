/*
 * Shows developer values in information boxes: each function passes its arguments to a text
 * builder and the result to showInformation. The layout of the text is decided in the builders, so
 * a change of format belongs there.
 */
#include "platform/developer_displays.h"

#include <string>

#include "platform/prompts.h"

using platform::showInformation;

void ShowHexBytes(std::span<const std::uint8_t> bytes, bool spaced) { showInformation(HexBytesText(bytes, spaced)); }
void ShowValue(std::int32_t value, bool hex) { showInformation(ValueText(value, hex)); }
// The span's element type picks the ArrayText overload here and in the next two.
void ShowArray(std::span<const std::uint8_t> values) { showInformation(ArrayText(values)); }
void ShowArray(std::span<const std::uint16_t> values) { showInformation(ArrayText(values)); }
void ShowArray(std::span<const std::uint32_t> values) { showInformation(ArrayText(values)); }
void ShowDoubles(std::span<const double> values, bool spaced) { showInformation(DoublesText(values, spaced)); }
void ShowBits(std::span<const std::uint8_t> bytes, BitMarks marks) { showInformation(BitsText(bytes, marks)); }
void ShowWords(std::span<const std::uint16_t> values, bool hex, bool spaced) {
    showInformation(WordsText(values, hex, spaced));
}
