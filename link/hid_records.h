#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Wire layout of the box's HID report channel.

// The HID boxes on the bus: the vendor's family of products 0x11xx and its boot loader, and
// one product of a second vendor.
namespace hid_usb {
constexpr std::uint16_t kVendorId = 0x03F7;
constexpr std::uint16_t kFamilyProduct = 0x1100;  // the family shares this high byte
constexpr std::uint16_t kBootLoaderProduct = 0x1213;
constexpr std::uint16_t kOtherVendorId = 0x1F3A;
constexpr std::uint16_t kOtherProduct = 0xEFA8;
}  // namespace hid_usb

// BOX_HID_REPORT: the 64-byte output report.
namespace hid_report {
constexpr std::size_t kSize = 64;
constexpr std::size_t kLargeSize = 512;  // second generation
constexpr std::uint8_t kReportId = 4;
constexpr std::size_t kId = 0;
constexpr std::size_t kCommand = 1;
constexpr std::size_t kParam1 = 4;
constexpr std::size_t kParam2 = 8;
constexpr std::size_t kData = 12;
constexpr std::size_t kCommandData = 4;  // HidCommandData: up to 60 bytes
constexpr std::size_t kMaxCommandData = kSize - kCommandData;
// I2C over HID: command, address, length, data, counted from byte 1.
constexpr std::size_t kI2cAddress = 2;
constexpr std::size_t kI2cLength = 3;
constexpr std::size_t kI2cData = 4;
constexpr std::size_t kRawData = 1;  // HidSendRaw: everything after the id
constexpr std::uint8_t kAsyncMarker = 0xA0;
}  // namespace hid_report

// The 63 bytes after an input report's id.
namespace hid_reply {
constexpr std::size_t kSize = 63;
constexpr std::size_t kEcho = 0;
constexpr std::size_t kFlag = 1;
constexpr std::size_t kStatus = 2;
constexpr std::size_t kData = 3;
constexpr std::size_t kDataBytes = kSize - kData;  // 60
constexpr std::size_t kWordBytes = 4;  // a u32 of the data
// A reply shorter than the bytes a step reads is that step's failure: these are its ends.
constexpr std::size_t kThroughEcho = kEcho + 1;
constexpr std::size_t kThroughStatus = kStatus + 1;
constexpr std::size_t kThroughMode = kData + 1;  // the hello's mode byte
constexpr std::size_t kThroughWord = kData + kWordBytes;
}  // namespace hid_reply

// The readings reply: echo 202, then three u32 pairs of voltage (low half) and current (high half).
namespace hid_readings {
constexpr std::size_t kMain = 21;
constexpr std::size_t kQc = 25;
constexpr std::size_t kPd = 29;
}  // namespace hid_readings

namespace hid_command {
constexpr std::uint8_t kHello = 0;  // BOX_CMD_HELLO
constexpr std::uint8_t kErase = 32;  // USB_IAP_Erase
constexpr std::uint8_t kProgram = 33;  // USB_IAP_Program
constexpr std::uint8_t kLoadcode = 34;  // USB_IAP_Loadcode
constexpr std::uint8_t kLoadcodeBoot = 46;  // loadcode below 0x08004000 on F40x targets
constexpr std::uint8_t kQuit = 36;  // BOX_CMD_QUIT
constexpr std::uint8_t kReadMemory = 37;  // 32 bytes at parameter 1
constexpr std::uint8_t kInfo = 38;
constexpr std::uint8_t kInfoMore = 39;
constexpr std::uint8_t kGoIap = 47;  // BOX_CMD_GOIAP, BOX_CMD_KILL
constexpr std::uint8_t kUnlockF40x = 51;
constexpr std::uint8_t kI2cWrite = 119;
constexpr std::uint8_t kI2cRead = 120;
constexpr std::uint8_t kReadLcd = 192;  // BOX_CMD_ReadLCD
constexpr std::uint8_t kReadings = 202;
constexpr std::uint8_t kUnlock = 238;  // BOX_CMD_UNLOCK
}  // namespace hid_command

// Box information replies: reply bytes 0..2 give the type and version, the rest is scrambled.
namespace hid_info {
constexpr std::size_t kBlockSize = 128;
constexpr std::size_t kFirstFrom = 3;
constexpr std::size_t kFirstBytes = 59;  // reply 3..61 into positions 0..58
constexpr std::size_t kSecondFrom = 3;
constexpr std::size_t kSecondBytes = 12;  // into positions 60..71
constexpr std::size_t kSecondAt = 60;
constexpr std::size_t kThirdFrom = 15;
constexpr std::size_t kThirdBytes = 16;  // into positions 72..87
constexpr std::size_t kThirdAt = 72;
}  // namespace hid_info

// The 512-byte hello of the second generation.
namespace hid_large {
constexpr std::array<std::uint8_t, 4> kHelloMagic{0x07, 0x41, 0x4B, 0x53};
constexpr std::size_t kHelloWord = 4;
constexpr std::uint32_t kHelloWordValue = 16;
constexpr std::size_t kInfoOffset = 256;
constexpr std::size_t kInfoBytes = 112;
constexpr std::size_t kMode = 0;  // u32s of the information
constexpr std::size_t kBoxType = 12;
}  // namespace hid_large

// BOX_BURN_REPORT: the 512-byte burn reports of the second generation. A command report
// ("WR_") carries a sub-command and, to write a page, its address and first 256 bytes; the
// rest of the page follows in data reports ("DAT") of 508 bytes, the last of a page shorter.
namespace burn_report {
constexpr std::uint8_t kMarker = 0x07;
constexpr std::size_t kTag = 1;
constexpr std::size_t kTagBytes = 3;
constexpr std::array<std::uint8_t, 3> kCommandTag{'W', 'R', '_'};
constexpr std::array<std::uint8_t, 3> kDataTag{'D', 'A', 'T'};
constexpr std::array<std::uint8_t, 3> kRefusalTag{'E', 'R', 'R'};
constexpr std::size_t kSubCommand = 4;  // two bytes: 0x10, then the operation
constexpr std::uint8_t kSubCommandFamily = 0x10;
constexpr std::uint8_t kWritePage = 0x21;
constexpr std::uint8_t kFinish = 0x24;
constexpr std::uint8_t kRun = 0x32;
constexpr std::size_t kAddress = 20;
constexpr std::size_t kPageHead = 256;
constexpr std::size_t kPageHeadBytes = 256;
constexpr std::size_t kData = 4;
constexpr std::size_t kDataBytes = 508;
constexpr std::size_t kPageBytes = 4096;
constexpr std::size_t kDataReportsPerPage = 8;  // 7 x 508 + 284 after the head
constexpr std::uint32_t kTargetBase = 0x200000;
}  // namespace burn_report

// The 32-byte descrambling key of the box protocol.
extern const std::array<std::uint8_t, 32> kHidInfoKey;

// out[i] = data[i] ^ key[i % 32].
void XorWithKey(std::uint8_t* out, const std::uint8_t* data, std::size_t length);

// Box type from reply bytes 0..1 (u16 a) and 2 (b).
std::uint32_t DecodeBoxType(std::uint16_t a, std::uint8_t b);

// Sectors of an STM32F40x target and their erase codes; -1 when address starts none.
int F40xSectorCode(std::uint32_t address);
