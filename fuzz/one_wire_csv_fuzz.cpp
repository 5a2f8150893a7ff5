#include <cstddef>
#include <cstdint>
#include <string_view>

#include "workbench/developer/one_wire_csv.h"

// Any bytes as an edge list: the decoder ends with its "okla" whatever it read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const OneWireDecoding out = DecodeOneWireCsv(std::string_view(reinterpret_cast<const char*>(data), size));
    if (out.messages.empty() || out.messages.back() != "okla") __builtin_trap();
    return 0;
}
