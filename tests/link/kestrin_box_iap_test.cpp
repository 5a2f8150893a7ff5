/*
 * Checks how a new image is written to the box's flash over HID, page by page with HidIapProgram
 * and in 1024-byte steps with HidIapProgramF40x. A session connects and reads the box information
 * first, and faults are injected after that, so they strike the programming sequence and not the
 * connect. The simulator's command list and flash show what reached the box, while the return
 * code, progress calls and status texts show what the caller and user get. A box in application
 * mode has to be switched to the boot loader before anything is erased.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"

namespace {

using box_testing::HidBoxOf;
using box_testing::ReconnectingHidBox;
using sim::HidFault;

// Makes a repeatable pattern instead of a constant fill: 1, 14, 27 and so on, cut to a byte, so
// index 19 gives 248 and index 20 gives 261 - 256 = 5.
std::vector<std::uint8_t> image(std::size_t length) {
    std::vector<std::uint8_t> v(length);
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(i * 13 + 1);
    return v;
}

// The commands start with the hello of the connect.
struct IapSession : ReconnectingHidBox {
    // Either mode is accepted, as the tests start from both. The information is read here because
    // the box type settles the page size used later. EXPECT is used since ASSERT cannot return
    // from a constructor.
    explicit IapSession(sim::SimHidConfig config) : ReconnectingHidBox(config) {
        box->SetProgress(&progress);
        EXPECT_GE(box->HidConnect(), 0);
        EXPECT_TRUE(box->HidGetBoxInfo());
    }
};

TEST(KestrinBoxIap, TwoPagesFromApplicationModeThroughTheBootLoader) {
    IapSession s(HidBoxOf(0x113, box_mode::kApplication));  // 2048-byte pages
    const auto data = image(4096);
    ASSERT_EQ(s.box->HidIapProgram(0x08004000, data.data(), 4096), 0);
    // The first hello is the session's connect, the second opens the programming and finds
    // application mode. After unlock and goiap the box comes back, so the third hello belongs to
    // the new connection, and the unlock is repeated there. Each page is then erased, loaded and
    // programmed before the next is touched, and quit comes last.
    EXPECT_EQ(s.hid.commands(),
              (std::vector<std::string>{"hello", "hello", "unlock", "goiap", "hello", "unlock", "erase 0x8004000 2048",
                                        "loadcode 0x8004000 2048", "program 0x8004000 2048", "erase 0x8004800 2048",
                                        "loadcode 0x8004800 2048", "program 0x8004800 2048", "quit"}));
    // A data report carries 32 bytes, so a 2048-byte page takes 64 and the two pages 128.
    EXPECT_EQ(s.hid.dataReports(), 2u * 2048 / 32);
    const auto flash = s.hid.flash();
    ASSERT_EQ(flash.size(), 2u);
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + 2048, flash.at(0x08004000).begin()));
    EXPECT_TRUE(std::equal(data.begin() + 2048, data.end(), flash.at(0x08004800).begin()));
    // The range counts pages, and the position moves once a page is done. It goes back to 0 before
    // the closing texts.
    EXPECT_EQ(s.progress.calls(),
              (std::vector<std::string>{"text Box return to boot mode!", "text Flashing sectors ...", "range 0..2",
                                        "text Flash Progress...1/2", "pos 1", "text Flash Progress...2/2", "pos 2",
                                        "pos 0", "text Flash sectors success!", "text Flash complete,Reconnecting..."}));
    EXPECT_TRUE(s.prompts.boxes().empty());
    const auto texts = s.events.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Flash Progress...1/2"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Flash Progress...2/2"), texts.end());
    EXPECT_EQ(texts.back(), "Flash complete,Reconnecting...");
}

TEST(KestrinBoxIap, APartPageIsPaddedWithFF) {
    IapSession s(HidBoxOf(0x102, box_mode::kBootLoader));  // 1024-byte pages, already in the boot loader
    const auto data = image(1500);
    ASSERT_EQ(s.box->HidIapProgram(0x08000000, data.data(), 1500), 0);
    const auto flash = s.hid.flash();
    ASSERT_EQ(flash.size(), 2u);
    const auto& second = flash.at(0x08000400);
    EXPECT_TRUE(std::equal(data.begin() + 1024, data.end(), second.begin()));
    // 1500 - 1024 leaves 476 bytes for the second page; the other 548 are filled with 0xFF, the
    // value erased flash reads as.
    EXPECT_TRUE(std::all_of(second.begin() + 476, second.end(), [](std::uint8_t b) { return b == 0xFF; }));
}

TEST(KestrinBoxIap, EachFailingStepGivesItsCodeAndText) {
    struct Case {
        const char* name;
        std::vector<sim::HidInjection> injections;
        int code;
        const char* text;
    };
    const std::uint8_t erase = hid_command::kErase;
    const std::uint8_t load = hid_command::kLoadcode;
    const std::uint8_t program = hid_command::kProgram;
    // Neither code nor text is enough alone to name the step. -7 is both a wrong erase reply and
    // an unsent loadcode, -10 both a silent program and a refused quit, while a silent and a wrong
    // erase reply share one text. Each pair of code and text occurs once.
    const std::vector<Case> cases = {
        {"hello not sent", {{HidFault::WriteFails, hid_command::kHello}}, -1, "Send command <<BOX_CMD_HELLO>> fail!"},
        {"hello refused", {{HidFault::BadReply, hid_command::kHello}}, -2, "Command <<BOX_CMD_HELLO>> response error!"},
        {"unlock refused", {{HidFault::BadReply, hid_command::kUnlock}}, -4, "Command <<BOX_CMD_UNLOCK>> response error!"},
        {"erase not sent", {{HidFault::WriteFails, erase}}, -5, "Send USB_IAP_Erase comand fail!"},
        {"erase silent", {{HidFault::NoReply, erase}}, -6, "Response of USB_IAP_Erase comand error!"},
        {"erase wrong", {{HidFault::BadReply, erase, 1}}, -7, "Response of USB_IAP_Erase comand error!"},
        {"loadcode not sent", {{HidFault::WriteFails, load}}, -7, "Send USB_IAP_Loadcode comand fail!"},
        {"loadcode refused", {{HidFault::BadReply, load}}, -8, "Response of USB_IAP_Load code comand error!"},
        {"program not sent", {{HidFault::WriteFails, program}}, -12, "Send USB_IAP_Program comand fail!"},
        {"program silent", {{HidFault::NoReply, program}}, -10, "Response of BOX_CMD_WRITE comand error!"},
        {"program refused", {{HidFault::BadReply, program}}, -13, "Response of BOX_CMD_WRITE comand error!"},
        {"quit not sent", {{HidFault::WriteFails, hid_command::kQuit}}, -1, "Send command <<BOX_CMD_QUIT>> fail!"},
        {"quit refused", {{HidFault::BadReply, hid_command::kQuit}}, -10, "Response of USB_IAP_Program comand error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting in the boot loader leaves out the switch and its extra hello. The session's own
        // hello is already over, so a hello fault meets the one that opens the programming.
        IapSession s(HidBoxOf(0x113, box_mode::kBootLoader));
        for (const auto& i : c.injections) s.hid.inject(i);
        const auto data = image(4096);
        EXPECT_EQ(s.box->HidIapProgram(0x08004000, data.data(), 4096), c.code);
        ASSERT_FALSE(s.events.texts().empty());
        // The failing step's text has to be the last one, so nothing may be reported after it.
        EXPECT_EQ(s.events.texts().back(), c.text);
    }
}

// The sequence shows no message box: the failing step's text goes to the progress window, and
// the caller shows the outcome.
TEST(KestrinBoxIap, ABoxThatNeverLeavesOrNeverReturnsFailsTheSwitch) {
    // Both faults end in -2, so the text alone tells a box that stayed after goiap from one that
    // left and did not come back.
    const std::pair<HidFault, const char*> cases[] = {
        {HidFault::NeverLeave, "Update box failed when going iap1!"},
        {HidFault::NeverReturn, "Update box failed when going iap2!"},
    };
    for (const auto& [fault, text] : cases) {
        SCOPED_TRACE(text);
        IapSession s(HidBoxOf(0x113, box_mode::kApplication));
        s.hid.inject({fault});
        const auto data = image(2048);
        EXPECT_EQ(s.box->HidIapProgram(0x08004000, data.data(), 2048), -2);
        EXPECT_TRUE(s.prompts.boxes().empty());
        EXPECT_EQ(s.progress.calls().back(), std::string("text ") + text);
        EXPECT_EQ(s.events.texts().back(), "Box return to boot mode!") << "not a status text";
    }
}

TEST(KestrinBoxIapF40x, A32KiBImageErasesSectors0And8AndProgramsThirtyTwoSteps) {
    IapSession s(HidBoxOf(0x401, box_mode::kBootLoader));
    const auto data = image(32 * 1024);
    ASSERT_EQ(s.box->HidIapProgramF40x(0x08000000, data.data(), 32 * 1024).code, 0);
    const auto commands = s.hid.commands();
    std::vector<std::string> erases;
    std::copy_if(commands.begin(), commands.end(), std::back_inserter(erases),
                 [](const std::string& c) { return c.rfind("erase", 0) == 0; });
    // An erase here carries a small number and a length of 0, where the page-wise sequence sends
    // an address and the page length. The filter keeps the order in which they were sent.
    EXPECT_EQ(erases, (std::vector<std::string>{"erase 0x0 0", "erase 0x8 0"}));
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [](const std::string& c) { return c.rfind("loadcode46 ", 0) == 0; }),
              32);
    EXPECT_EQ(s.hid.flash().size(), 32u);
    // Each of the 32 steps holds 1024 bytes, sent as 32 reports of 32 bytes.
    EXPECT_EQ(s.hid.dataReports(), 32u * 32u);
    // Texts are dropped so that the range and the positions can be checked by their place from
    // either end.
    std::vector<std::string> calls;
    for (const auto& c : s.progress.calls()) {
        if (c.rfind("text ", 0) != 0) calls.push_back(c);
    }
    EXPECT_EQ(calls.front(), "range 0..32");
    EXPECT_EQ(calls[calls.size() - 2], "pos 32");
    EXPECT_EQ(calls.back(), "pos 0");
    EXPECT_FALSE(s.box->IsHidConnected()) << "closed after the quit";
}

TEST(KestrinBoxIapF40x, ApplicationStartsOnlyAskForTheBootLoader) {
    IapSession s(HidBoxOf(0x401, box_mode::kApplication));
    const auto data = image(1024);
    // A code of 0 does not mean that the flash was written. The list below ends with unlock51 and
    // holds no erase, loadcode or program, so the image still has to be programmed once the boot
    // loader runs.
    EXPECT_EQ(s.box->HidIapProgramF40x(0x08008000, data.data(), 1024).code, 0);
    EXPECT_EQ(s.hid.commands(), (std::vector<std::string>{"hello", "hello", "unlock51"}));
    EXPECT_EQ(s.events.texts().back(), "Box return to boot mode!");

    IapSession other(HidBoxOf(0x409, box_mode::kApplication));
    // Application mode does not give 0 by itself: this type and start address get -1.
    EXPECT_EQ(other.box->HidIapProgramF40x(0x08010000, data.data(), 1024).code, -1);
}

TEST(KestrinBoxIapF40x, AFailedProgramStepIsAFailure) {
    // An unsent program command is -12 as in HidIapProgram, but a refused one is -10 here and -13
    // there, so callers cannot share one table of codes.
    const std::pair<HidFault, int> cases[] = {{HidFault::WriteFails, -12}, {HidFault::BadReply, -10}};
    for (const auto& [fault, code] : cases) {
        IapSession s(HidBoxOf(0x401, box_mode::kBootLoader));
        s.hid.inject({fault, hid_command::kProgram, 1});
        const auto data = image(4096);
        EXPECT_EQ(s.box->HidIapProgramF40x(0x08000000, data.data(), 4096).code, code);
    }
}

TEST(KestrinBoxIapF40x, AnEraseFailureShowsItsTextWithoutAMessageBox) {
    IapSession s(HidBoxOf(0x401, box_mode::kBootLoader));
    s.hid.inject({HidFault::BadReply, hid_command::kErase});
    const auto data = image(1024);
    EXPECT_EQ(s.box->HidIapProgramF40x(0x08000000, data.data(), 1024).code, -6);
    EXPECT_TRUE(s.prompts.boxes().empty());
    // The status text and the progress text are two different strings, each with its own run of
    // dashes, so a change to one does not carry over to the other.
    EXPECT_EQ(s.events.texts().back(), "Response of USB_IAP_Erase comand error!------");
    EXPECT_EQ(s.progress.calls().back(), "text Erase Flash sector error!-----");
}

}  // namespace
