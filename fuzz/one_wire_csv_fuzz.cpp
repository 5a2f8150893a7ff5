#include <cstddef>
#include <cstdint>
#include <string_view>

#include "workbench/developer/one_wire_csv.h"

// Any bytes as an edge list: the decoder ends with its one word on the run, which says whether
// a record was made, and never shows more than one message and one count per kind of line it
// cannot place.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const OneWireDecoding out = DecodeOneWireCsv(std::string_view(reinterpret_cast<const char*>(data), size));
    constexpr std::size_t kMessagesMax = 3 + 3 + 1;
    if (out.messages.empty() || out.messages.size() > kMessagesMax) __builtin_trap();
    if (out.messages.back() != (out.records > 0 ? kOneWireDone : kOneWireNothingDecoded)) __builtin_trap();
    return 0;
}
