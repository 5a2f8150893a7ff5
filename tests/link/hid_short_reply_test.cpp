/*
 * Feeds HID replies of a chosen length to a simulated box and checks that a step passes when its
 * reply brings the bytes it reads and fails when one is gone. A table row names the command whose
 * reply is shortened, the byte count the step reads, the call to make and the two expected
 * outcomes. The loop builds a new box for each run, connects it unless the connect is itself under
 * test, arms the fault and compares strings. Flags, number codes and shown texts are all turned
 * into strings so that one table can hold them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/link/box_fixture.h"

namespace {

using box_testing::HidBoxOf;
using box_testing::ReconnectingHidBox;
using sim::HidFault;

// What a step gave: "ok", "failed" and the text the caller shows, or a code and its text.
using Outcome = std::string;
using Run = std::function<Outcome(ReconnectingHidBox&)>;

// The text counts only on failure. A failure without a text gives "failed " with its trailing
// space, which is what several rows expect.
Outcome okOr(bool ok, const std::string& text = {}) { return ok ? "ok" : "failed " + text; }

// For calls that return just a bool and leave their text in the recorded events. The empty check
// is needed because back() on an empty vector is undefined.
std::string lastText(const ReconnectingHidBox& s) {
    const std::vector<std::string> texts = s.events.texts();
    return texts.empty() ? std::string() : texts.back();
}

// Sets a 4096-byte image, burns it and joins the end code and the first line of its text, so code
// -7 with the erase text becomes "-7 Response of USB_IAP_Erase comand error!". A text without a
// line break is kept whole, since find then gives npos.
Outcome burn(ReconnectingHidBox& s) {
    s.box->SetFirmwareImage(std::vector<std::uint8_t>(4096, 0x5A));
    const OperationEnd end = s.box->BurnImageByPlan(s.progress);
    // The boot-loader note below the step's text is the burn tests' matter.
    return std::to_string(end.code) + " " + end.text.substr(0, end.text.find('\n'));
}

struct Step {
    const char* name;
    sim::SimHidConfig config;
    std::uint8_t command;
    std::size_t reads;  // report bytes up to the last one the step reads, report id included
    Run run;
    Outcome whole;  // for a reply that brings all of them
    Outcome cut;    // for one that ends a byte earlier
    bool connects = false;  // the step is the connect itself
};

// Each step reads its reply's fields only as far as the reply came: one cut before the last
// byte the step reads fails the step with the text it gives for a bad reply, never passes on
// zeros; one that brings all the step reads passes.
TEST(HidShortReply, AReplyCutBeforeTheLastByteAStepReadsFailsThatStep) {
    const sim::SimHidConfig app = HidBoxOf(0x113, box_mode::kApplication);
    const sim::SimHidConfig boot = HidBoxOf(0x113, box_mode::kBootLoader);
    const sim::SimHidConfig f40x = HidBoxOf(0x401, box_mode::kBootLoader);
    const sim::SimHidConfig i2c = HidBoxOf(0x436, box_mode::kApplication);
    sim::SimHidConfig large = HidBoxOf(0xC100, box_mode::kApplication);
    // Must agree with the 512 in the "512-byte connect" row: the whole run brings 512 bytes, the
    // cut one 511.
    large.reportLength = 512;
    const auto lcd = [](ReconnectingHidBox& s) {
        std::array<std::uint32_t, 16> out{};
        const bool ok = s.box->HidReadLcd(0, 0, out);
        return okOr(ok, lastText(s));
    };
    const auto info = [](ReconnectingHidBox& s) {
        OperationEnd end;
        // The failure text comes through end here, not through the events. The two information
        // rows differ in it: a cut first reply leaves a text, a cut later one leaves it empty.
        const bool ok = s.box->HidGetBoxInfo(&end);
        return okOr(ok, end.text);
    };
    const std::string eraseError = "Response of USB_IAP_Erase comand error!";
    // The leading 1 in the byte counts is the report id. In "command data" the 32 data bytes
    // follow at kData, so the cut run brings 31 of them and must fail. Texts are compared letter
    // by letter, so a changed message in the link code needs the same change here.
    const std::vector<Step> steps = {
        {"connect", app, hid_command::kHello, 1 + hid_reply::kThroughMode,
         [](ReconnectingHidBox& s) { return std::to_string(s.box->HidConnect()); }, "1", "-3", true},
        {"512-byte connect", large, hid_command::kHello, 512,
         [](ReconnectingHidBox& s) { return std::to_string(s.box->HidConnect()); }, "1", "-3", true},
        {"box information", app, hid_command::kInfo, 1 + hid_info::kFirstFrom + hid_info::kFirstBytes, info, "ok",
         "failed Get box information failed!"},
        {"more box information", app, hid_command::kInfoMore, 1 + hid_info::kThirdFrom + hid_info::kThirdBytes, info,
         "ok", "failed "},
        {"command and its status", app, hid_command::kUnlock, 1 + hid_reply::kThroughStatus,
         [](ReconnectingHidBox& s) { return okOr(s.box->HidSendCommand(hid_command::kUnlock, 0, 0, true)); }, "ok",
         "failed "},
        {"command data", app, hid_command::kReadMemory, 1 + hid_reply::kData + 32,
         [](ReconnectingHidBox& s) {
             const std::uint8_t address[4] = {0, 0, 0, 0x20};
             std::uint8_t out[32];
             return okOr(s.box->HidCommandData(hid_command::kReadMemory, address, 4, out, sizeof out));
         },
         "ok", "failed "},
        {"LCD read", app, hid_command::kReadLcd, 1 + hid_reply::kData + 32, lcd, "ok",
         "failed Response of BOX_CMD_ReadLCD comand error!"},
        {"readings", app, hid_command::kReadings, 1 + hid_readings::kPd + 4,
         [](ReconnectingHidBox& s) { return okOr(s.box->HidReadTelemetry()); }, "ok", "failed "},
        {"I2C read", i2c, hid_command::kI2cRead, 1 + hid_reply::kData + 5,
         [](ReconnectingHidBox& s) {
             BulkReadData out;
             return std::to_string(s.box->I2cRead(0x16, 5, out));
         },
         "0", "-1"},
        {"I2C write", i2c, hid_command::kI2cWrite, 1 + hid_reply::kThroughEcho,
         [](ReconnectingHidBox& s) {
             const std::uint8_t data[2] = {1, 2};
             return std::to_string(s.box->I2cWrite(0x16, 2, data));
         },
         "0", "-1"},
        {"burn: hello", boot, hid_command::kHello, 1 + hid_reply::kThroughMode, burn,
         "0 Flash complete,Reconnecting...", "-2 Command <<BOX_CMD_HELLO>> response error!"},
        {"burn: unlock", boot, hid_command::kUnlock, 1 + hid_reply::kThroughStatus, burn,
         "0 Flash complete,Reconnecting...", "-4 Command <<BOX_CMD_UNLOCK>> response error!"},
        {"burn: erase", boot, hid_command::kErase, 1 + hid_reply::kThroughWord, burn,
         "0 Flash complete,Reconnecting...", "-7 " + eraseError},
        {"burn: program", boot, hid_command::kProgram, 1 + hid_reply::kThroughEcho, burn,
         "0 Flash complete,Reconnecting...", "-13 Response of BOX_CMD_WRITE comand error!"},
        {"burn: quit", boot, hid_command::kQuit, 1 + hid_reply::kThroughStatus, burn,
         "0 Flash complete,Reconnecting...", "-10 Response of USB_IAP_Program comand error!"},
        {"F40x burn: erase", f40x, hid_command::kErase, 1 + hid_reply::kThroughWord, burn,
         "0 Flash complete,Reconnecting...", "-6 Erase Flash sector error!-----"},
    };
    for (const Step& step : steps) {
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(std::string(step.name) + (cut ? ", cut" : ", whole"));
            sim::SimHidConfig config = step.config;
            // Both runs shorten the reply. The whole one ends exactly at the last byte read, so a
            // step that starts to need a further byte fails there too.
            config.shortReplyBytes = cut ? step.reads - 1 : step.reads;
            // The config goes in through the constructor, so the length has to be set before this.
            // A new box also keeps one run's failure out of the next.
            ReconnectingHidBox s(config);
            s.box->SetProgress(&s.progress);
            // Connect and information run before the fault is armed, so they get full replies.
            // Otherwise "burn: hello" would already fail in this connect, which sends the same
            // command, and never reach the burn's own hello. An ASSERT that fails here ends the
            // whole test, while a wrong outcome below lets the remaining rows run.
            if (!step.connects) {
                ASSERT_GE(s.box->HidConnect(), 0);
                ASSERT_TRUE(s.box->HidGetBoxInfo());
            }
            // The fault is tied to the row's command, so the other commands of a long step such as
            // a burn are answered in full.
            s.hid.inject({HidFault::ShortReply, step.command});
            EXPECT_EQ(step.run(s), cut ? step.cut : step.whole);
        }
    }
}

}  // namespace
