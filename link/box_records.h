#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Wire layout of the box's bulk link. All multi-byte fields are little-endian.

// BOX_BULK_PACKET: 64 bytes to endpoint 0x01.
namespace bulk_packet {
constexpr std::size_t kSize = 64;
constexpr std::size_t kTag = 0;
constexpr std::size_t kSubCommand = 4;
constexpr std::size_t kParam1 = 8;
constexpr std::size_t kParam2 = 12;
constexpr std::size_t kLength = 16;
constexpr std::size_t kAddress = 20;  // "sys" 1 only
constexpr std::size_t kValue = 24;  // "sys" 5 only
constexpr std::size_t kData = 28;
constexpr std::size_t kMaxWriteData = kSize - kData;  // 36
constexpr std::size_t kName = 32;  // download header: zero-terminated image name
constexpr std::size_t kMaxName = kSize - kName - 1;
}  // namespace bulk_packet

// The box on the bus: its boot loader answers under a product of its own.
namespace box_usb {
constexpr std::uint16_t kVendorId = 0x2E3C;
constexpr std::uint16_t kApplicationProduct = 0x5780;
constexpr std::uint16_t kBootLoaderProduct = 0x5785;
}  // namespace box_usb

constexpr std::uint32_t kTagSys = 0x00737973;  // "sys\0"
constexpr std::uint32_t kTagI2c = 0x00633269;  // "i2c\0"
constexpr std::uint32_t kTagSwd = 0x00647773;  // "swd\0"

// Sub-commands of each tag.
namespace sys_command {
constexpr std::uint32_t kEnterIap = 0;
constexpr std::uint32_t kReadMemory = 1;  // raw bytes answer it, no status word
constexpr std::uint32_t kDownload = 2;
constexpr std::uint32_t kReset = 3;
constexpr std::uint32_t kInfo = 4;
constexpr std::uint32_t kCommand5 = 5;  // carries a value at 24
constexpr std::uint32_t kState = 6;
constexpr std::uint32_t kTelemetry = 7;
}  // namespace sys_command

namespace i2c_command {
constexpr std::uint32_t kSmbusRegisterRead = 1;
constexpr std::uint32_t kSmbusBlockWrite = 5;
constexpr std::uint32_t kSmbusBlockRead = 6;
constexpr std::uint32_t kWrite = 7;
constexpr std::uint32_t kRead = 8;
}  // namespace i2c_command

namespace swd_command {
constexpr std::uint32_t kCommand0 = 0;
constexpr std::uint32_t kRead = 1;
constexpr std::uint32_t kWrite = 2;
constexpr std::uint32_t kCommand5 = 5;
}  // namespace swd_command

// BOX_BULK_REPLY: from endpoint 0x81.
namespace bulk_reply {
constexpr std::size_t kSize = 64;
constexpr std::size_t kStatus = 0;
constexpr std::size_t kData = 28;
constexpr std::size_t kDataBytes = 32;
constexpr std::size_t kDataWord = 60;  // u16 passed back beside the data
// An SMBus read returns its bytes as the 32 data bytes and the word after them.
constexpr std::size_t kSmbusBytes = kDataBytes + 2;
constexpr std::size_t kStatusBytes = 4;
}  // namespace bulk_reply

constexpr std::uint32_t kReplyOk = 0x00006B6F;   // "ok\0\0"
constexpr std::uint32_t kReplyErr = 0x00727265;  // "err\0"

// BOX_INFO: bytes 32..55 of the "sys" 4 reply.
namespace box_info {
constexpr std::size_t kReplyOffset = 32;
constexpr std::size_t kSize = 24;
constexpr std::size_t kMode = 0;  // a box_mode
constexpr std::size_t kVersion = 1;
constexpr std::size_t kDeviceId = 2;
constexpr std::size_t kBlockSize = 10;
}  // namespace box_info

// What the box says is running: BOX_INFO's mode byte, and the mode of the HID hello.
namespace box_mode {
constexpr std::uint8_t kBootLoader = 0;
constexpr std::uint8_t kApplication = 1;
}  // namespace box_mode

// The box information, kept whole; the accessors decode the named fields.
struct BOX_INFO {
    std::array<std::uint8_t, box_info::kSize> bytes{};

    std::uint8_t Mode() const { return bytes[box_info::kMode]; }
    std::uint8_t Version() const { return bytes[box_info::kVersion]; }
    std::uint16_t DeviceId() const;
    std::uint16_t BlockSize() const;
};

// SUPPLY_STATE_RECORD: the 128-byte reply of "sys" 6.
namespace state_record {
constexpr std::size_t kSize = 128;
constexpr std::size_t kLanguage = 8;
constexpr std::size_t kChargerChannel = 9;
constexpr std::size_t kScreenIndex = 12;
constexpr std::size_t kMeterScale = 20;
constexpr std::size_t kMeterChannel = 21;
constexpr std::size_t kBeepOn = 22;
constexpr std::size_t kPowerMode = 23;
constexpr std::size_t kSetVoltage = 24;      // mV
constexpr std::size_t kSetCurrent = 26;      // mA
constexpr std::size_t kProtectVoltage = 28;  // mV
constexpr std::size_t kOutputOn = 30;
constexpr std::size_t kVoltKnobStep = 32;
constexpr std::size_t kCurrKnobStep = 34;
constexpr std::size_t kVoltKnobLock = 36;
constexpr std::size_t kCurrKnobLock = 38;
constexpr std::size_t kMemoryVolt = 40;  // four u16 in 32-bit slots
constexpr std::size_t kMemoryCurr = 56;
constexpr std::size_t kMemorySlot = 4;
}  // namespace state_record

// SUPPLY_TELEMETRY_RECORD: the 192-byte reply of "sys" 7.
namespace telemetry_record {
constexpr std::size_t kSize = 192;
constexpr std::size_t kApplied = 152;  // bytes 0..151 carry what is applied
constexpr std::size_t kMeasVoltage = 4;  // u16 mV
constexpr std::size_t kMeasCurrent = 8;  // u32, 0.1 mA
constexpr std::size_t kMeasPower = 12;   // u32 mW
constexpr std::size_t kQc = 16;          // u16 mV, u16 mA, u32 mW
constexpr std::size_t kPd1 = 24;
constexpr std::size_t kPd2 = 32;
constexpr std::size_t kMainTotals = 52;  // u32 s, mA*s, mW*s
constexpr std::size_t kPd1Aux = 64;      // two u16, then u32 s, mA*s, mW*s
constexpr std::size_t kPd2Aux = 80;
constexpr std::size_t kQcAux = 96;
constexpr std::size_t kIndicator = 112;  // two u16
constexpr std::size_t kKeyCode = 148;
constexpr std::size_t kMenuSelection = 150;
}  // namespace telemetry_record

// Highest values the screen program can index with; larger ones from the instrument are clamped,
// except a screen index past the table, which selects screen 0 as the screen thread does.
constexpr std::uint8_t kMaxLanguage = 3;
constexpr std::uint16_t kMaxScreenIndex = 6;
constexpr std::uint8_t kMaxChargerChannel = 2;
constexpr std::uint16_t kMaxMenuSelection = 5;

// Builds one BOX_BULK_PACKET; bytes not named stay zero.
struct BulkCommand {
    std::uint32_t tag = kTagSys;
    std::uint32_t subCommand = 0;
    std::uint32_t param1 = 0;
    std::uint32_t param2 = 0;
    std::uint32_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t address = 0;
};
std::array<std::uint8_t, bulk_packet::kSize> BuildBulkPacket(const BulkCommand& command);
// The download header: "sys" 2, total length, the name at 32 (cut to 31 bytes).
std::array<std::uint8_t, bulk_packet::kSize> BuildDownloadHeader(std::string_view name, std::uint32_t length);

// Copies the fields of the records into the shared globals.
void ApplyStateRecord(const std::uint8_t* record);
// withMenu: g_MenuSelection is taken too (the state was read in the same call).
void ApplyTelemetry(const std::uint8_t* record, bool withMenu);
