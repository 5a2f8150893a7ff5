#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/operation_context.h"
#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"

namespace {

using box_testing::HidBoxOf;
using box_testing::ReconnectingHidBox;
using sim::HidFault;

// The last word of a burn that leaves the box in its boot loader.
std::string inBootLoader(const std::string& text) {
    return text + "\nThe device stays in its boot loader: run the update again.";
}

std::vector<std::uint8_t> image(std::size_t length) {
    std::vector<std::uint8_t> v(length);
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(i * 29 + 5);
    return v;
}

// A connected box with its type read and an image loaded; the device-change handling of the
// windows is played in the sleeps of whichever thread sleeps.
struct BurnSession : ReconnectingHidBox {
    explicit BurnSession(sim::SimHidConfig config, std::size_t imageLength = 4096) : ReconnectingHidBox(config) {
        EXPECT_GE(box->HidConnect(), 0);
        EXPECT_TRUE(box->HidGetBoxInfo());
        box->SetFirmwareImage(image(imageLength));
    }
    std::vector<std::string> commandsFrom(const std::string& first) const {
        const auto all = hid.commands();
        return {std::find(all.begin(), all.end(), first), all.end()};
    }
};

TEST(BurnImageByPlan, ASuccessfulBurnShowsEachPageAndEndsWithTheLastText) {
    BurnSession s(HidBoxOf(0x113, box_mode::kApplication));  // 2048-byte pages, from its application
    const OperationEnd result = s.box->BurnImageByPlan(s.progress);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.text, "Flash complete,Reconnecting...");
    EXPECT_EQ(s.progress.calls(),
              (std::vector<std::string>{"text Box return to boot mode!", "text Flashing sectors ...", "range 0..2",
                                        "text Flash Progress...1/2", "pos 1", "text Flash Progress...2/2", "pos 2",
                                        "pos 0", "text Flash sectors success!", "text Flash complete,Reconnecting..."}));
    EXPECT_EQ(s.hid.flash().size(), 2u);
    EXPECT_TRUE(s.prompts.boxes().empty()) << "the caller shows the outcome";
}

TEST(BurnImageByPlan, AFailedBurnNamesTheFailedStep) {
    struct Case {
        const char* name;
        std::uint32_t type;
        std::uint8_t mode;
        sim::HidInjection injection;
        int code;
        const char* text;
        bool staysInBootLoader = true;  // the box stays in its boot loader and the last word says so
    };
    const Case cases[] = {
        {"hello silent", 0x113, box_mode::kApplication, {HidFault::NoReply, hid_command::kHello}, -2,
         "Command <<BOX_CMD_HELLO>> response error!", false},
        {"never leaves", 0x113, box_mode::kApplication, {HidFault::NeverLeave}, -2,
         "Update box failed when going iap1!", false},
        {"never returns", 0x113, box_mode::kApplication, {HidFault::NeverReturn}, -2,
         "Update box failed when going iap2!"},
        {"erase silent", 0x113, box_mode::kBootLoader, {HidFault::NoReply, hid_command::kErase, 1}, -6,
         "Response of USB_IAP_Erase comand error!"},
        {"program refused", 0x113, box_mode::kBootLoader, {HidFault::BadReply, hid_command::kProgram}, -13,
         "Response of BOX_CMD_WRITE comand error!"},
        // Echo and status say done; only the word read back shows the page is not erased.
        {"erase failed", 0x113, box_mode::kBootLoader, {HidFault::EraseFails, hid_command::kErase, 1}, -7,
         "Response of USB_IAP_Erase comand error!"},
        {"F40x erase failed", 0x401, box_mode::kBootLoader, {HidFault::EraseFails, hid_command::kErase}, -6,
         "Erase Flash sector error!-----"},
        {"F40x erase refused", 0x401, box_mode::kBootLoader, {HidFault::BadReply, hid_command::kErase}, -6,
         "Erase Flash sector error!-----"},
        {"F40x quit silent", 0x401, box_mode::kBootLoader, {HidFault::NoReply, hid_command::kQuit}, -10,
         "No answer after IAP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BurnSession s(HidBoxOf(c.type, c.mode));
        s.hid.inject(c.injection);
        const OperationEnd result = s.box->BurnImageByPlan(s.progress);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.text, c.staysInBootLoader ? inBootLoader(c.text) : c.text);
        EXPECT_EQ(s.progress.calls().back(), std::string("text ") + c.text);
        EXPECT_TRUE(s.prompts.boxes().empty());
    }
}

// A stop before the restart leaves the box in its application; one while a page is written
// lets the page end and stops before the next, with the box left in its boot loader.
TEST(BurnImageByPlan, AStopEndsTheBurnAtItsNextSafeStepAndSaysWhere) {
    struct Case {
        const char* stopAt;
        std::uint32_t type;
        const char* text;
        std::vector<std::string> lastCommands;
    };
    const Case cases[] = {
        {"Unlocking the box", 0x113, "Stopped: Unlocking the box.", {"hello", "unlock"}},
        {"Greeting the box", 0x401, "Stopped: Greeting the box.", {"hello"}},
        {"Writing page 0", 0x113, "Stopped: Writing page 0.\nThe device stays in its boot loader: run the update again.",
         {"erase 0x8004000 2048", "loadcode 0x8004000 2048", "program 0x8004000 2048"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        BurnSession s(HidBoxOf(c.type, box_mode::kApplication));
        platform::OperationContext operation;
        const platform::OperationScope scope(operation);
        platform::setStepObserver([&](const char* step) {
            if (std::string(step) == c.stopAt) operation.requestStop();
        });
        const OperationEnd result = s.box->BurnImageByPlan(s.progress);
        platform::setStepObserver({});
        EXPECT_LT(result.code, 0);
        EXPECT_EQ(result.text, c.text);
        const auto commands = s.hid.commands();
        ASSERT_GE(commands.size(), c.lastCommands.size());
        EXPECT_EQ(std::vector<std::string>(commands.end() - static_cast<std::ptrdiff_t>(c.lastCommands.size()), commands.end()),
                  c.lastCommands);
    }
}

// The F40x sequence only sends a target in its application to the boot loader; the burn then
// waits for it there and calls the sequence once more.
TEST(BurnImageByPlan, AnF40xTargetInItsApplicationIsBurntOnceInItsBootLoader) {
    for (const std::uint32_t type : {0x401u, 0x402u, 0x406u, 0x408u}) {
        SCOPED_TRACE(type);
        BurnSession s(HidBoxOf(type, box_mode::kApplication), 2048);
        const OperationEnd result = s.box->BurnImageByPlan(s.progress);
        EXPECT_EQ(result.code, 0);
        EXPECT_EQ(result.text, "Flash complete,Reconnecting...");
        EXPECT_EQ(s.commandsFrom("unlock51"),
                  (std::vector<std::string>{"unlock51", "hello", "hello", "unlock", "erase 0x10 0",
                                            "loadcode 0x8008000 1024", "program 0x8008000 1024",
                                            "loadcode 0x8008400 1024", "program 0x8008400 1024", "quit"}));
        const auto flash = s.hid.flash();
        ASSERT_EQ(flash.size(), 2u);
        const auto& burnt = s.box->FirmwareImage();
        EXPECT_TRUE(std::equal(burnt.begin(), burnt.begin() + 1024, flash.at(0x08008000).begin()));
    }
}

TEST(BurnImageByPlan, AnF40xTargetThatDoesNotComeBackFailsTheBurn) {
    BurnSession s(HidBoxOf(0x401, box_mode::kApplication), 2048);
    s.hid.inject({HidFault::NeverReturn});
    const OperationEnd result = s.box->BurnImageByPlan(s.progress);
    EXPECT_EQ(result.code, -2);
    EXPECT_EQ(result.text, inBootLoader("Update box failed when going iap2!"));
    EXPECT_EQ(s.commandsFrom("unlock51"), std::vector<std::string>{"unlock51"});
    EXPECT_TRUE(s.hid.flash().empty());
}

// The link worker reads the box information whenever the box arrives, also on the arrival the
// burn itself causes; with late reports its commands must never fall inside the burn.
TEST(BurnImageByPlan, AnInformationReadFromAnotherThreadReadsNothingWhileTheBurnRuns) {
    BurnSession s(HidBoxOf(0x113, box_mode::kApplication, 3));
    std::atomic<bool> done{false};
    std::atomic<int> calls{0};
    std::atomic<int> readsInside{0};
    std::atomic<int> wrongTypes{0};
    const auto burnThread = std::this_thread::get_id();
    // The device-change handling runs on the burning thread here; on each arrival it lets the
    // link worker finish a read before the burn goes on.
    s.sleeper.setHook([&] {
        if (std::this_thread::get_id() != burnThread) return;
        s.hid.poll();
        for (const auto& e : s.hid.takeEvents()) {
            if (!e.arrived) {
                s.box->HidClose();
                continue;
            }
            s.box->HidConnect();
            const int seen = calls;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (calls < seen + 2 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        }
    });
    std::thread linkWorker([&] {
        while (!done) {
            const bool before = s.box->HidOperationRuns();
            const bool read = s.box->HidGetBoxInfo();
            const bool after = s.box->HidOperationRuns();
            if (read && before && after) ++readsInside;
            if (read && s.box->BoxType() != 0x113) ++wrongTypes;
            ++calls;
        }
    });
    const OperationEnd result = s.box->BurnImageByPlan(s.progress);
    done = true;
    linkWorker.join();
    EXPECT_EQ(result.code, 0) << result.text;
    EXPECT_EQ(readsInside, 0);
    EXPECT_EQ(wrongTypes, 0);
    EXPECT_EQ(s.box->BoxType(), 0x113u);
    EXPECT_EQ(s.hid.flash().size(), 2u);
}

// Pulled while the box programs a page: the burn fails at the step it waits on, with that
// step's text, and the channel has no box any more.
TEST(BurnImageByPlan, ABoxPulledMidBurnFailsTheNextStep) {
    BurnSession s(HidBoxOf(0x113, box_mode::kBootLoader, 3));
    s.beforeEvents = [&] {
        const auto commands = s.hid.commands();
        if (!commands.empty() && commands.back().rfind("program", 0) == 0) s.hid.unplug();
    };
    const OperationEnd result = s.box->BurnImageByPlan(s.progress);
    EXPECT_EQ(result.code, -10);
    EXPECT_EQ(result.text, inBootLoader("Response of BOX_CMD_WRITE comand error!"));
    EXPECT_FALSE(s.box->IsHidConnected());
    EXPECT_EQ(s.box->HidMode(), -1);
}

}  // namespace
