#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "workbench/developer/i2c_csv.h"

namespace {

void checkImages(const I2cImages& images) {
    if (images.imageA.size() > kI2cImageASize || images.imageB.size() > kI2cImageBSize) __builtin_trap();
}

}  // namespace

// Any bytes both as an export (through both passes) and as a log of the second pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const I2cLog log = DecodeI2cCsv(input);
    if ((log.transfers == 0) != (log.text.find('\n') == std::string::npos)) __builtin_trap();
    checkImages(RebuildI2cImages(log.text));
    checkImages(RebuildI2cImages(input));
    return 0;
}
