/*
 * Checks that the state and telemetry records read over the bulk link end up in the right shared
 * g_ globals. Tests place values in the simulated instrument, poll with SysReadScreen and compare
 * the globals; its argument true reads the state record and then the telemetry, false the
 * telemetry alone. The globals and the key queue outlive a test, so the fixture clears the
 * readings and the keys before it opens the link. Replies of a wrong length and the hand-over of
 * key codes are covered at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "tests/link/box_fixture.h"

namespace {

using box_testing::SimulatedBox;

// One row of a table: a value of the given width in bytes is put at an offset in the record and
// looked for in one global. The global is read through a function because its type differs from
// row to row and it must be read after the poll, not when the table is built.
struct Field {
    const char* name;
    std::size_t offset;
    int width;
    std::uint32_t sent;
    std::uint32_t expected;  // differs from sent where the link clamps
    std::function<std::uint32_t()> global;
};

class KestrinBoxRecords : public ::testing::Test {
protected:
    // The link has to be open before the first poll. A failed ASSERT here also keeps the test body
    // from running, so it does not report a string of follow-on errors.
    void SetUp() override {
        g_Readings.reset();
        ClearKeyQueue();
        ASSERT_TRUE(s.box->OpenBulkLink(true));
    }
    SimulatedBox s;
};

TEST_F(KestrinBoxRecords, StateRecordFieldsReachTheirGlobals) {
    namespace r = state_record;
    // Out-of-range values are handled in two ways: a language of 9 becomes the highest, 3, and a
    // channel of 200 becomes 2, but a screen index of 0x1234 falls back to 0. Memory entries are 4
    // bytes apart, so + 12 is entry 3, and their upper half is dropped: 0xFFFF1F40 leaves 0x1F40 =
    // 8000.
    const Field fields[] = {
        {"language", r::kLanguage, 1, 2, 2, [] { return g_Language.load(); }},
        {"language clamped", r::kLanguage, 1, 9, 3, [] { return g_Language.load(); }},
        {"charger channel", r::kChargerChannel, 1, 1, 1, [] { return g_ChargerChannel.load(); }},
        {"charger channel clamped", r::kChargerChannel, 1, 200, 2, [] { return g_ChargerChannel.load(); }},
        {"screen index", r::kScreenIndex, 2, 5, 5, [] { return g_ScreenIndex.load(); }},
        {"screen index past the table selects screen 0", r::kScreenIndex, 2, 0x1234, 0, [] { return g_ScreenIndex.load(); }},
        {"last screen index kept", r::kScreenIndex, 2, 6, 6, [] { return g_ScreenIndex.load(); }},
        {"meter scale", r::kMeterScale, 1, 3, 3, [] { return g_MeterScale.load(); }},
        {"meter channel", r::kMeterChannel, 1, 2, 2, [] { return g_MeterChannel.load(); }},
        {"beep", r::kBeepOn, 1, 0, 0, [] { return g_BeepOn.load(); }},
        {"power mode", r::kPowerMode, 1, 1, 1, [] { return g_PowerMode.load(); }},
        {"set voltage", r::kSetVoltage, 2, 12345, 12345, [] { return g_SetVoltage.load(); }},
        {"set current", r::kSetCurrent, 2, 2500, 2500, [] { return g_SetCurrent.load(); }},
        {"protect voltage", r::kProtectVoltage, 2, 13000, 13000, [] { return g_ProtectVoltage.load(); }},
        {"output on", r::kOutputOn, 2, 0, 0, [] { return g_OutputOn.load(); }},
        {"volt step", r::kVoltKnobStep, 1, 1, 1, [] { return g_VoltKnobStep.load(); }},
        {"curr step", r::kCurrKnobStep, 1, 1, 1, [] { return g_CurrKnobStep.load(); }},
        {"volt lock", r::kVoltKnobLock, 1, 1, 1, [] { return g_VoltKnobLock.load(); }},
        {"curr lock", r::kCurrKnobLock, 1, 1, 1, [] { return g_CurrKnobLock.load(); }},
        {"memory volt 4", r::kMemoryVolt + 12, 4, 0xFFFF1F40, 8000, [] { return g_MemoryVolt[3].load(); }},
        {"memory curr 1", r::kMemoryCurr, 4, 0xABCD0123, 0x0123, [] { return g_MemoryCurr[0].load(); }},
    };
    // Rows share one simulator and run in order, so a field keeps its value until a later row sets
    // it again.
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        s.usb.instrument().setStateField(f.offset, f.width, f.sent);
        ASSERT_EQ(s.box->SysReadScreen(true), 0);
        EXPECT_EQ(f.global(), f.expected);
    }
}

TEST_F(KestrinBoxRecords, TelemetryFieldsReachTheirGlobals) {
    namespace t = telemetry_record;
    // The rows show how the blocks are laid out: voltage at 0, current at 2 and power at 4 for a
    // port, and in the aux blocks two 16-bit words followed by seconds at 4, charge at 8 and
    // energy at 12. The current of 123456 needs all four bytes; two would give 57920.
    const Field fields[] = {
        {"voltage", t::kMeasVoltage, 2, 12001, 12001, [] { return g_MeasVoltage.load(); }},
        {"current", t::kMeasCurrent, 4, 123456, 123456, [] { return g_MeasCurrent.load(); }},
        {"power", t::kMeasPower, 4, 98765, 98765, [] { return g_MeasPower.load(); }},
        {"qc voltage", t::kQc, 2, 9000, 9000, [] { return g_QcVoltage.load(); }},
        {"qc current", t::kQc + 2, 2, 1500, 1500, [] { return g_QcCurrent.load(); }},
        {"qc power", t::kQc + 4, 4, 13500, 13500, [] { return g_QcPower.load(); }},
        {"pd1 voltage", t::kPd1, 2, 20000, 20000, [] { return g_Pd1Voltage.load(); }},
        {"pd1 power", t::kPd1 + 4, 4, 60000, 60000, [] { return g_Pd1Power.load(); }},
        {"pd2 current", t::kPd2 + 2, 2, 3000, 3000, [] { return g_Pd2Current.load(); }},
        {"main seconds", t::kMainTotals, 4, 3600, 3600, [] { return g_MainSeconds.load(); }},
        {"main charge", t::kMainTotals + 4, 4, 7777, 7777, [] { return g_MainCharge.load(); }},
        {"main energy", t::kMainTotals + 8, 4, 8888, 8888, [] { return g_MainEnergy.load(); }},
        {"pd1 aux 1", t::kPd1Aux + 2, 2, 0x5A5A, 0x5A5A, [] { return g_Pd1Aux[1].load(); }},
        {"pd1 energy", t::kPd1Aux + 12, 4, 4242, 4242, [] { return g_Pd1Energy.load(); }},
        {"pd2 seconds", t::kPd2Aux + 4, 4, 77, 77, [] { return g_Pd2Seconds.load(); }},
        {"qc aux 0", t::kQcAux, 2, 0x1111, 0x1111, [] { return g_QcAux[0].load(); }},
        {"qc charge", t::kQcAux + 8, 4, 31337, 31337, [] { return g_QcCharge.load(); }},
        {"indicator 1", t::kIndicator + 2, 2, 0xBEEF, 0xBEEF, [] { return g_TIndicator[1].load(); }},
        {"menu tile", t::kMenuSelection, 2, 4, 4, [] { return g_MenuSelection.load(); }},
        {"menu tile clamped", t::kMenuSelection, 2, 99, 5, [] { return g_MenuSelection.load(); }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        s.usb.instrument().setTelemetryField(f.offset, f.width, f.sent);
        // Polls with the state as well, because the menu tile rows have no effect without it.
        ASSERT_EQ(s.box->SysReadScreen(true), 0);
        EXPECT_EQ(f.global(), f.expected);
    }
}

TEST_F(KestrinBoxRecords, TheMenuTileIsTakenOnlyWithTheState) {
    s.usb.instrument().setTelemetryField(telemetry_record::kMenuSelection, 2, 3);
    // The telemetry record already holds tile 3 in this poll, yet the global stays 0; the same
    // record is taken as soon as the state is read with it.
    s.box->SysReadScreen(false);
    EXPECT_EQ(g_MenuSelection.load(), 0);
    s.box->SysReadScreen(true);
    EXPECT_EQ(g_MenuSelection.load(), 3);
}

// The read asks for 192 bytes: a longer reply fills it and leaves its rest, which the next
// poll takes as a reply of the wrong length and drains; the poll after that is in step.
TEST_F(KestrinBoxRecords, OnlyAReplyOf192BytesIsAppliedAndALongerOneCostsTheNextPoll) {
    const std::pair<std::size_t, bool> cases[] = {{191, false}, {192, true}, {193, true}};
    for (const auto& [length, applied] : cases) {
        SCOPED_TRACE(length);
        g_Readings.reset();
        ClearKeyQueue();
        s.usb.instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, 4321);
        // The key travels in the same reply as the voltage, so both must be taken or both left.
        s.usb.instrument().scriptKey(0, 9);
        s.usb.inject({sim::Fault::WrongLength, kTagSys, sys_command::kTelemetry, false, 0, length});
        // The result is 0 for all three lengths, so it does not tell a caller whether the reply
        // was applied; the globals have to show that.
        EXPECT_EQ(s.box->SysReadScreen(false), 0);
        EXPECT_EQ(g_MeasVoltage.load(), applied ? 4321 : 0);
        EXPECT_EQ(PopKey(), applied ? 9 : 0);
        // A key not delivered stays scripted; take it so the next case starts clean.
        s.box->SysReadScreen(false);
        // Cleared so that the 4321 checked below can come from the last poll alone.
        g_MeasVoltage = 0;
        EXPECT_EQ(s.box->TryReadScreen(), KestrinBox::PollResult::Read);
        EXPECT_EQ(g_MeasVoltage.load(), 4321) << "back in step";
        ClearKeyQueue();
    }
}

TEST_F(KestrinBoxRecords, AStateReplyOfAnotherLengthStopsTheRead) {
    s.usb.instrument().setStateField(state_record::kSetVoltage, 2, 7000);
    s.usb.instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, 6999);
    // The state is read first, and a reply of 127 bytes ends the poll there. Neither the 7000 it
    // would bring nor the 6999 waiting in the telemetry may appear.
    s.usb.inject({sim::Fault::WrongLength, kTagSys, sys_command::kState, false, 0, 127});
    g_SetVoltage = 0;
    s.box->SysReadScreen(true);
    EXPECT_EQ(g_SetVoltage.load(), 0);
    EXPECT_EQ(g_MeasVoltage.load(), 0) << "the telemetry is not read either";
}

TEST_F(KestrinBoxRecords, KeyCodeZeroPushesNothingAndOthersArePushedOnce) {
    s.box->SysReadScreen(false);
    // PopKey gives 0 for an empty queue, which is why a key code of 0 must not be queued.
    EXPECT_EQ(PopKey(), 0);
    s.usb.instrument().scriptKey(0, 9);
    s.box->SysReadScreen(false);
    // The second poll finds no new key, so the 9 comes out once and the queue is empty after it.
    s.box->SysReadScreen(false);
    EXPECT_EQ(PopKey(), 9);
    EXPECT_EQ(PopKey(), 0);
    s.usb.instrument().scriptKey(0, 0x0123);
    s.box->SysReadScreen(false);
    EXPECT_EQ(PopKey(), 0x23) << "the queue keeps the low byte";
}

}  // namespace
