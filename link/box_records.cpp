/*
 * Translates between the box's byte layouts and the program's values. One side packs commands into
 * 64-byte bulk packets; the other unpacks state and telemetry records into the shared globals. The
 * unpackers take a bare pointer and check no length, so the caller must supply a record that is
 * long enough. Fields are stored one after another, not as one joint update.
 */
#include "link/box_records.h"

#include <algorithm>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "base/byte_order.h"

std::uint16_t BOX_INFO::DeviceId() const { return ReadU16Le(&bytes[box_info::kDeviceId]); }
std::uint16_t BOX_INFO::BlockSize() const { return ReadU16Le(&bytes[box_info::kBlockSize]); }

std::array<std::uint8_t, bulk_packet::kSize> BuildBulkPacket(const BulkCommand& command) {
    // Zeroed first, so the bytes from 28 on, which no field here fills, go out as 0.
    std::array<std::uint8_t, bulk_packet::kSize> p{};
    WriteU32Le(&p[bulk_packet::kTag], command.tag);
    WriteU32Le(&p[bulk_packet::kSubCommand], command.subCommand);
    WriteU32Le(&p[bulk_packet::kParam1], command.param1);
    WriteU32Le(&p[bulk_packet::kParam2], command.param2);
    WriteU32Le(&p[bulk_packet::kLength], command.length);
    WriteU32Le(&p[bulk_packet::kAddress], command.address);
    WriteU32Le(&p[bulk_packet::kValue], command.value);
    return p;
}

std::array<std::uint8_t, bulk_packet::kSize> BuildDownloadHeader(std::string_view name, std::uint32_t length) {
    // The values go by member order: length is the fifth, followed by value, and address keeps its
    // default of 0.
    auto p = BuildBulkPacket({kTagSys, sys_command::kDownload, 0, 0, length, 0});
    // A cut name fills bytes 32 to 62 at most, so byte 63 stays 0 and ends it.
    const std::size_t n = std::min(name.size(), bulk_packet::kMaxName);
    std::copy_n(name.begin(), n, p.begin() + bulk_packet::kName);
    return p;
}

// Reads up to byte 69, the high byte of the last memory current, so the record must have at least
// 70 bytes.
void ApplyStateRecord(const std::uint8_t* r) {
    namespace s = state_record;
    // Clamped to the nearest valid index, so 7 becomes 3, whereas a screen index of 9 below
    // becomes 0 instead of 6.
    g_Language = std::min(r[s::kLanguage], kMaxLanguage);
    g_ChargerChannel = std::min(r[s::kChargerChannel], kMaxChargerChannel);
    const std::uint16_t screen = ReadU16Le(r + s::kScreenIndex);
    g_ScreenIndex = screen <= kMaxScreenIndex ? screen : 0;
    g_MeterScale = r[s::kMeterScale];
    g_MeterChannel = r[s::kMeterChannel];
    g_BeepOn = r[s::kBeepOn];
    g_PowerMode = r[s::kPowerMode];
    g_SetVoltage = ReadU16Le(r + s::kSetVoltage);
    g_SetCurrent = ReadU16Le(r + s::kSetCurrent);
    g_ProtectVoltage = ReadU16Le(r + s::kProtectVoltage);
    g_OutputOn = ReadU16Le(r + s::kOutputOn);
    g_VoltKnobStep = r[s::kVoltKnobStep];
    g_CurrKnobStep = r[s::kCurrKnobStep];
    g_VoltKnobLock = r[s::kVoltKnobLock];
    g_CurrKnobLock = r[s::kCurrKnobLock];
    // Slots are four bytes apart but only the low two are read: voltages at 40, 44, 48 and 52,
    // currents at 56, 60, 64 and 68.
    for (std::size_t i = 0; i < 4; ++i) {
        g_MemoryVolt[i] = ReadU16Le(r + s::kMemoryVolt + i * s::kMemorySlot);
        g_MemoryCurr[i] = ReadU16Le(r + s::kMemoryCurr + i * s::kMemorySlot);
    }
}

namespace {

// A port's u16 voltage, u16 current and u32 power.
void applyPort(const std::uint8_t* p, platform::SharedValue<std::uint16_t>& voltage,
               platform::SharedValue<std::uint16_t>& current, platform::SharedValue<std::uint32_t>& power) {
    voltage = ReadU16Le(p);
    current = ReadU16Le(p + 2);
    power = ReadU32Le(p + 4);
}

void applyTotals(const std::uint8_t* p, platform::SharedValue<std::uint32_t>& seconds,
                 platform::SharedValue<std::uint32_t>& charge, platform::SharedValue<std::uint32_t>& energy) {
    seconds = ReadU32Le(p);
    charge = ReadU32Le(p + 4);
    energy = ReadU32Le(p + 8);
}

void applyPair(const std::uint8_t* p, platform::SharedValue<std::uint16_t> (&pair)[2]) {
    pair[0] = ReadU16Le(p);
    pair[1] = ReadU16Le(p + 2);
}

}  // namespace

// Needs 116 bytes without the menu and 152 with it, as the menu selection sits at bytes 150 and
// 151.
void ApplyTelemetry(const std::uint8_t* r, bool withMenu) {
    namespace t = telemetry_record;
    g_MeasVoltage = ReadU16Le(r + t::kMeasVoltage);
    g_MeasCurrent = ReadU32Le(r + t::kMeasCurrent);
    g_MeasPower = ReadU32Le(r + t::kMeasPower);
    applyPort(r + t::kQc, g_QcVoltage, g_QcCurrent, g_QcPower);
    applyPort(r + t::kPd1, g_Pd1Voltage, g_Pd1Current, g_Pd1Power);
    applyPort(r + t::kPd2, g_Pd2Voltage, g_Pd2Current, g_Pd2Power);
    applyTotals(r + t::kMainTotals, g_MainSeconds, g_MainCharge, g_MainEnergy);
    applyPair(r + t::kPd1Aux, g_Pd1Aux);
    // The totals start after the four bytes of the pair: for kPd1Aux at 64 they take 68 to 79, and
    // kPd2Aux follows at 80.
    applyTotals(r + t::kPd1Aux + 4, g_Pd1Seconds, g_Pd1Charge, g_Pd1Energy);
    applyPair(r + t::kPd2Aux, g_Pd2Aux);
    applyTotals(r + t::kPd2Aux + 4, g_Pd2Seconds, g_Pd2Charge, g_Pd2Energy);
    applyPair(r + t::kQcAux, g_QcAux);
    applyTotals(r + t::kQcAux + 4, g_QcSeconds, g_QcCharge, g_QcEnergy);
    applyPair(r + t::kIndicator, g_TIndicator);
    // Without withMenu the selection keeps its earlier value; with it, one above 5 is stored as 5.
    if (withMenu) g_MenuSelection = std::min(ReadU16Le(r + t::kMenuSelection), kMaxMenuSelection);
}
