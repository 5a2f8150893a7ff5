#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kI2cImageASize = 4096;  // the device's memory 0x2000..0x2FFF
inline constexpr std::size_t kI2cImageBSize = 8192;  // 64-byte blocks 0x200..0x27F

// The "_2.bin" and "_3.bin" images, each as long as the largest end a record reached.
struct I2cImages {
    std::vector<std::uint8_t> imageA;
    std::vector<std::uint8_t> imageB;
};

inline constexpr char kI2cNothingDecoded[] = "No I2C transfer in the file!";

// The "_1.txt" text, one line per transaction ("【20】-> 20 10 AA", GBK bytes), and the number
// of transactions it starts; data bytes before the first start are logged but start none.
struct I2cLog {
    std::string text;
    std::size_t transfers = 0;
};

// First pass: the analyser's I2C export as a transaction log.
I2cLog DecodeI2cCsv(std::string_view csv);

// Second pass: the memory images of device 0x20 rebuilt from the log's writes.
I2cImages RebuildI2cImages(std::string_view log);
