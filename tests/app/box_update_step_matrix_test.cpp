// The box update, run by each of its three tools, failed at every step in every way the box
// can fail there, and stopped at every step: each run ends with one word that names the step
// it ended at, or with a real success, and the update works again once the box is back. The
// steps and what the box is sent during each come from a clean run, so a new step or a new
// exchange is covered here without a new case.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "link/box_records.h"
#include "platform/operation_context.h"
#include "tests/app/update_bench.h"
#include "tests/support/watchdog.h"
#include "update/tool_profiles.h"

namespace {

using sim::Fault;
using sim::Injection;
using update_testing::BootLoaderAdvice;
using update_testing::TakeAdvice;
using update_testing::UpdateBench;

struct Profile {
    const char* name;
    const BoxUpdateProfile& profile;
};

const Profile kProfiles[] = {
    {"mirror", kMirrorUpdateProfile},
    {"welcome page", kWelcomeUpdateProfile},
    {"device-update dialog", kDialogUpdateProfile},
};

// The words each step may end with, by the profile's texts where they differ.
std::set<std::string> WordsOf(const std::string& step, const BoxUpdateProfile& p) {
    const std::map<std::string, std::set<std::string>> words = {
        {"Reading the box information", {p.texts.infoUnreadable}},
        {"Loading the firmware image", {"Load source code failed!", "Can't malloc enough memory for code rom,Abort!"}},
        {"Sending the box to its boot loader", {p.texts.enterIapFailed}},
        {"Waiting for the box to leave", {p.texts.neverLeft}},
        {"Waiting for the box to come back", {p.texts.neverReturned}},
        {"Reading the boot loader's information",
         {"Update box failed when going iap3!", "Update box failed when going iap4!"}},
        {"Downloading the firmware", {"Download firmware failed!"}},
        {"Resetting the box", {"Reset box failed!"}},
        {"Waiting for the box to restart", {"Reset box failed!"}},
    };
    const auto it = words.find(step);
    return it == words.end() ? std::set<std::string>{} : it->second;
}

// One step of a clean run and what the box was sent while it ran.
struct Step {
    std::string name;
    std::vector<std::string> sent;  // trace texts
    bool waits = false;             // it slept: a wait for the box
};

// Hears the update's steps on the test's thread, and runs `atStep` as step `index` begins.
class StepHook {
public:
    explicit StepHook(std::function<void(std::size_t index, const std::string& step)> atStep)
        : atStep_(std::move(atStep)) {
        platform::setStepObserver([this](const char* text) {
            steps.emplace_back(text);
            if (atStep_) atStep_(steps.size() - 1, text);
        });
    }
    ~StepHook() { platform::setStepObserver(nullptr); }
    std::vector<std::string> steps;

private:
    std::function<void(std::size_t, const std::string&)> atStep_;
};

std::vector<Step> CleanSteps(const BoxUpdateProfile& profile) {
    UpdateBench b;
    std::vector<Step> steps;
    std::size_t traced = 0;
    std::uint64_t slept = 0;
    const auto closeStep = [&] {
        const auto texts = b.usb.traceTexts();
        if (!steps.empty()) {
            steps.back().sent.assign(texts.begin() + static_cast<long>(traced), texts.end());
            steps.back().waits = b.sleeper.sleptMs() != slept;
        }
        traced = texts.size();
        slept = b.sleeper.sleptMs();
    };
    {
        StepHook hook([&](std::size_t, const std::string& step) {
            closeStep();
            steps.push_back({step, {}});
        });
        EXPECT_EQ(b.run(profile), 0);
        closeStep();
    }
    EXPECT_TRUE(b.prompts.boxes().empty());
    return steps;
}

// How one case is armed as its step begins, and as the step before it begins.
struct Arming {
    std::string name;
    std::function<void(UpdateBench&, platform::OperationContext&)> arm;
    std::function<void(UpdateBench&)> armBefore = nullptr;
};

constexpr std::size_t kShortReply = 2;
// What a stopped update may still sleep: the poll's settle and one step of a wait.
constexpr std::uint64_t kStoppedWithinMs = 200;
constexpr std::uint32_t kOddStatus = 0x5A5A5A5A;

// Every fault the box can give for what it was sent during the step, and the bus's faults.
std::vector<Arming> ArmingsFor(const Step& step, const Step* before) {
    std::vector<Arming> armings;
    const std::pair<Fault, const char*> packetFaults[] = {
        {Fault::TransferError, "transfer error"}, {Fault::Timeout, "no reply"},     {Fault::Err, "err"},
        {Fault::WrongLength, "short reply"},      {Fault::LateReply, "late reply"}, {Fault::StatusWord, "odd status"},
    };
    std::set<std::uint32_t> commands;
    bool data = false;
    for (const std::string& text : step.sent) {
        if (text.rfind("OUT sys ", 0) == 0) commands.insert(static_cast<std::uint32_t>(std::atoi(text.c_str() + 8)));
        if (text == "OUT data") data = true;
    }
    for (const std::uint32_t sub : commands) {
        for (const auto& [fault, name] : packetFaults) {
            const Injection i{fault, kTagSys, sub, false, 0, kShortReply, kOddStatus};
            armings.push_back({std::string(name) + " to sys " + std::to_string(sub),
                               [i](UpdateBench& b, platform::OperationContext&) { b.usb.inject(i); }});
        }
    }
    if (data) {
        for (const int block : {0, 5}) {
            for (const auto& [fault, name] : packetFaults) {
                if (fault == Fault::TransferError) continue;  // the box fails command packets' transfers only
                const Injection i{fault, 0, 0, true, block, kShortReply, kOddStatus};
                armings.push_back({std::string(name) + " to block " + std::to_string(block),
                                   [i](UpdateBench& b, platform::OperationContext&) { b.usb.inject(i); }});
            }
        }
        for (const int packet : {0, 40}) {
            const Injection i{Fault::UnplugInDownload, 0, 0, false, packet};
            armings.push_back({"unplugged at data packet " + std::to_string(packet),
                               [i](UpdateBench& b, platform::OperationContext&) { b.usb.inject(i); }});
        }
    }
    armings.push_back({"the box unplugged", [](UpdateBench& b, platform::OperationContext&) { b.usb.unplug(); }});
    armings.push_back({"never leaving", [](UpdateBench& b, platform::OperationContext&) { b.usb.inject({Fault::NeverLeave}); }});
    armings.push_back({"never returning", [](UpdateBench& b, platform::OperationContext&) { b.usb.inject({Fault::NeverReturn}); }});
    armings.push_back({"a close", [](UpdateBench&, platform::OperationContext& c) { c.requestStop(); }});
    // Only a step that waits for the box after the step before sent it away.
    const auto sentAway = [](const Step& s) {
        return std::any_of(s.sent.begin(), s.sent.end(), [](const std::string& t) { return t.rfind("OUT sys ", 0) == 0; });
    };
    if (!step.waits || before == nullptr || !sentAway(*before)) return armings;
    // A close while the box will not go or come, told to by the step before: the wait must end
    // on the close, not run out.
    const auto stop = [](UpdateBench&, platform::OperationContext& c) { c.requestStop(); };
    armings.push_back({"a close while the box never leaves", stop, [](UpdateBench& b) { b.usb.inject({Fault::NeverLeave}); }});
    armings.push_back({"a close while the box never returns", stop, [](UpdateBench& b) { b.usb.inject({Fault::NeverReturn}); }});
    return armings;
}

// The box got the whole image and left its boot loader after the reset.
void ExpectRealSuccess(const UpdateBench& b) {
    EXPECT_FALSE(b.usb.downloaded().empty());
    EXPECT_TRUE(b.sent("OUT sys 3"));
    EXPECT_NE(b.usb.state(), sim::BusState::BootLoader);
}

// Lets the box finish what it was sent to do, then the user's remedy: the cable pulled and put
// back. A box away comes back in its boot loader once it was sent there and not reset since.
void BringBack(UpdateBench& b, bool sentToBootLoader) {
    b.onDeparture = nullptr;
    b.onArrival = nullptr;
    for (int i = 0; i < 10; ++i) {
        b.clock.advance(100);
        b.deviceChanges();
    }
    const sim::BusState away = sentToBootLoader ? sim::BusState::BootLoader : sim::BusState::Application;
    const sim::BusState state = b.usb.state() == sim::BusState::Absent ? away : b.usb.state();
    b.usb.unplug();
    b.deviceChanges();
    b.usb.plugIn(state);
    b.deviceChanges();
    b.usb.clearTrace();
}

TEST(BoxUpdateStepMatrix, EveryStepFailedOrStoppedEndsWithTheWordOfItsStep) {
    testing_support::Watchdog watchdog("the box update's step matrix", std::chrono::seconds(100));
    int cases = 0;
    for (const Profile& p : kProfiles) {
        const std::vector<Step> steps = CleanSteps(p.profile);
        ASSERT_GE(steps.size(), 6u) << p.name << " names its steps";
        for (std::size_t k = 0; k < steps.size(); ++k) {
            ASSERT_FALSE(WordsOf(steps[k].name, p.profile).empty()) << "no word is known for the step " << steps[k].name;
            for (const Arming& arming : ArmingsFor(steps[k], k > 0 ? &steps[k - 1] : nullptr)) {
                const std::string name = std::string(p.name) + ", " + steps[k].name + " (step " + std::to_string(k) +
                                         "), " + arming.name;
                SCOPED_TRACE(name);
                ++cases;
                UpdateBench b;
                platform::OperationContext context;
                platform::OperationScope scope(context);
                int result = 0;
                std::string last;
                std::uint64_t sleptBeforeArming = 0;
                {
                    StepHook hook([&](std::size_t index, const std::string&) {
                        if (arming.armBefore && index + 1 == k) arming.armBefore(b);
                        if (index != k) return;
                        sleptBeforeArming = b.sleeper.sleptMs();
                        arming.arm(b, context);
                    });
                    result = b.run(p.profile);
                    last = hook.steps.empty() ? std::string() : hook.steps.back();
                }
                const std::vector<std::string> boxes = b.prompts.boxes();
                if (result == 0) {
                    EXPECT_TRUE(boxes.empty()) << "a success says nothing: " << ::testing::PrintToString(boxes);
                    ExpectRealSuccess(b);
                    EXPECT_FALSE(context.stopRequested()) << "a stopped update is no success";
                } else {
                    ASSERT_EQ(boxes.size(), 1u) << "one word: " << ::testing::PrintToString(boxes);
                    std::string word = boxes.front();
                    const BootLoaderAdvice advice = TakeAdvice(word);
                    if (context.stopRequested()) {
                        EXPECT_EQ(word, "Update stopped: " + last + ".");
                        EXPECT_LT(b.sleeper.sleptMs() - sleptBeforeArming, kStoppedWithinMs) << "a wait ran on after the close";
                    } else {
                        EXPECT_EQ(WordsOf(last, p.profile).count(word), 1u) << "'" << word << "' is not a word of " << last;
                    }
                    BringBack(b, b.sent("OUT sys 0") && !b.sent("OUT sys 3"));
                    if (b.usb.state() == sim::BusState::BootLoader) {
                        EXPECT_NE(advice, BootLoaderAdvice::None) << "the box was left in its boot loader, and the word does not say so";
                    }
                    if (advice == BootLoaderAdvice::Left) {
                        EXPECT_NE(b.usb.state(), sim::BusState::Application) << "it says the box stays in its boot loader";
                    }
                    context.reset();
                    EXPECT_EQ(b.run(p.profile), 0) << "the update works again once the box is back";
                    EXPECT_EQ(b.prompts.boxes().size(), 1u) << "and says nothing more";
                    ExpectRealSuccess(b);
                }
            }
        }
    }
    std::printf("the box update's step matrix ran %d cases\n", cases);
}

}  // namespace
