/*
 * Runs the box update cleanly to learn its steps, then again for each step with each fault that
 * fits it, and checks how the run ends. CleanSteps hears the steps through the step observer and
 * notes what the box was sent and whether the update slept; ArmingsFor turns that into faults and
 * closes; CheckCase arms one as step k begins and judges the result, the message and the box;
 * RunMatrix loops over them. WordsOf and IsUncut look steps up by their exact text, so a renamed
 * step has to be renamed there too.
 */
#include "tests/app/box_update_step_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "link/box_records.h"
#include "tests/app/update_bench.h"
#include "update/tool_profiles.h"

namespace update_matrix {

using sim::Fault;
using sim::Injection;
using update_testing::BootLoaderAdvice;
using update_testing::TakeAdvice;

const Profile kProfiles[3] = {
    {"mirror", kMirrorUpdateProfile},
    {"welcome page", kWelcomeUpdateProfile},
    {"device-update dialog", kDialogUpdateProfile},
};

// Compares whole trace texts, and finds only what was traced since the trace was last cleared.
bool Bench::sent(const std::string& text) {
    const auto texts = usb().traceTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

namespace {

constexpr std::size_t kShortReply = 2;
// What a stopped update may still sleep: the poll's settle and one step of a wait.
constexpr std::uint64_t kStoppedWithinMs = 200;
constexpr std::uint32_t kOddStatus = 0x5A5A5A5A;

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
    // An unlisted step gives an empty set: RunMatrix reports it, and a failure ending there
    // matches no word.
    const auto it = words.find(step);
    return it == words.end() ? std::set<std::string>{} : it->second;
}

// Once the whole image is in the box, the reset and the wait for the restart run to their end:
// a close there waits for them.
bool IsUncut(const std::string& step) { return step == "Resetting the box" || step == "Waiting for the box to restart"; }

// Hears the update's steps on the test's thread, and runs `atStep` as step `index` begins.
class StepHook {
public:
    explicit StepHook(std::function<void(std::size_t index, const std::string& step)> atStep)
        : atStep_(std::move(atStep)) {
        // The observer holds this, which is why the hook cannot be copied and takes the observer
        // away when it goes.
        platform::setStepObserver([this](const char* text) {
            steps.emplace_back(text);
            // The step is stored first, so the first one gets index 0 and the callback can already
            // find it in steps.
            if (atStep_) atStep_(steps.size() - 1, text);
        });
    }
    ~StepHook() { platform::setStepObserver(nullptr); }
    StepHook(const StepHook&) = delete;
    StepHook& operator=(const StepHook&) = delete;
    std::vector<std::string> steps;

private:
    std::function<void(std::size_t, const std::string&)> atStep_;
};

// The box got the whole image and left its boot loader after the reset.
void ExpectRealSuccess(Bench& b) {
    EXPECT_FALSE(b.usb().downloaded().empty());
    EXPECT_TRUE(b.sent("OUT sys 3"));
    // Not being in the boot loader is enough; the box need not be back in its application yet.
    EXPECT_NE(b.usb().state(), sim::BusState::BootLoader);
}

}  // namespace

std::vector<Step> CleanSteps(const BenchFactory& make, const BoxUpdateProfile& profile) {
    const std::unique_ptr<Bench> b = make();
    std::vector<Step> steps;
    std::size_t traced = 0;
    std::uint64_t slept = 0;
    // Books the trace and the sleep since the last call to the step that has just ended. With 3
    // texts traced when a step begins and 5 when the next one does, the step gets the texts at 3
    // and 4. Before the first step it only sets the starting marks.
    const auto closeStep = [&] {
        const auto texts = b->usb().traceTexts();
        if (!steps.empty()) {
            steps.back().sent.assign(texts.begin() + static_cast<long>(traced), texts.end());
            steps.back().waits = b->sleptMs() != slept;
        }
        traced = texts.size();
        slept = b->sleptMs();
    };
    {
        StepHook hook([&](std::size_t, const std::string& step) {
            closeStep();
            steps.push_back({step, {}});
        });
        EXPECT_EQ(b->run(profile), 0);
        // No step follows the last one to close it.
        closeStep();
    }
    EXPECT_TRUE(b->boxes().empty());
    return steps;
}

// A step that sent one command and no data gets 6 packet faults and 4 general armings; one that
// sent only data gets 2 * 5 + 2 + 4 = 16. The two closes with armBefore are added just for a wait.
std::vector<Arming> ArmingsFor(const Step& step, const Step* before) {
    std::vector<Arming> armings;
    struct PacketFault {
        Fault fault;
        const char* name;
        const char* kind;
    };
    // The box fails a command packet's transfer as a bus error, which the kernel gives as EIO.
    const PacketFault packetFaults[] = {
        {Fault::TransferError, "transfer error", kind::kIo}, {Fault::Timeout, "no reply", kind::kTimeout},
        {Fault::Err, "err", "err"},                          {Fault::WrongLength, "short reply", kind::kShortReply},
        {Fault::LateReply, "late reply", "late reply"},      {Fault::StatusWord, "odd status", "odd status"},
    };
    std::set<std::uint32_t> commands;
    bool data = false;
    for (const std::string& text : step.sent) {
        // The number starts after the 8 characters of "OUT sys ", so "OUT sys 3" gives 3. The set
        // keeps a command sent repeatedly from being armed more than once.
        if (text.rfind("OUT sys ", 0) == 0) commands.insert(static_cast<std::uint32_t>(std::atoi(text.c_str() + 8)));
        if (text == "OUT data") data = true;
    }
    // Each arming keeps its own copy of the injection, since it is run after this function has
    // returned.
    const auto inject = [](Injection i) { return [i](Bench& b, platform::OperationContext&) { b.usb().inject(i); }; };
    for (const std::uint32_t sub : commands) {
        for (const auto& f : packetFaults) {
            armings.push_back({std::string(f.name) + " to sys " + std::to_string(sub), f.kind,
                               inject({f.fault, kTagSys, sub, false, 0, kShortReply, kOddStatus})});
        }
    }
    if (data) {
        for (const int block : {0, 5}) {
            for (const auto& f : packetFaults) {
                if (f.fault == Fault::TransferError) continue;  // the box fails command packets' transfers only
                armings.push_back({std::string(f.name) + " to block " + std::to_string(block), f.kind,
                                   inject({f.fault, 0, 0, true, block, kShortReply, kOddStatus})});
            }
        }
        for (const int packet : {0, 40}) {
            armings.push_back({"unplugged at data packet " + std::to_string(packet), kind::kNodeGone,
                               inject({Fault::UnplugInDownload, 0, 0, false, packet})});
        }
    }
    armings.push_back({"the box unplugged", kind::kNodeGone, [](Bench& b, platform::OperationContext&) { b.usb().unplug(); }});
    // At a step after which the box no longer leaves, this may have nothing to act on; if the run
    // then succeeds, CheckCase checks it as a success.
    armings.push_back({"never leaving", "never leaving", inject({Fault::NeverLeave})});
    armings.push_back({"never returning", "never returning", inject({Fault::NeverReturn})});
    armings.push_back({"a close", kind::kClose, [](Bench&, platform::OperationContext& c) { c.requestStop(); }});
    // Only a step that waits for the box after the step before sent it away.
    const auto sentAway = [](const Step& s) {
        return std::any_of(s.sent.begin(), s.sent.end(), [](const std::string& t) { return t.rfind("OUT sys ", 0) == 0; });
    };
    if (!step.waits || before == nullptr || !sentAway(*before)) return armings;
    // A close while the box will not go or come, told to by the step before: the wait must end
    // on the close, not run out.
    const auto stop = [](Bench&, platform::OperationContext& c) { c.requestStop(); };
    armings.push_back({"a close while the box never leaves", kind::kClose, stop,
                       [](Bench& b) { b.usb().inject({Fault::NeverLeave}); }});
    armings.push_back({"a close while the box never returns", kind::kClose, stop,
                       [](Bench& b) { b.usb().inject({Fault::NeverReturn}); }});
    return armings;
}

void CheckCase(const BenchFactory& make, const Profile& p, const std::vector<Step>& steps, std::size_t k,
               const Arming& arming) {
    const std::unique_ptr<Bench> bench = make();
    Bench& b = *bench;
    platform::OperationContext context;
    platform::OperationScope scope(context);
    int result = 0;
    std::string last;
    std::uint64_t sleptBeforeArming = 0;
    {
        StepHook hook([&](std::size_t index, const std::string&) {
            // Written as index + 1 == k because k - 1 would wrap around for k = 0; this way step 0
            // has no step before it.
            if (arming.armBefore && index + 1 == k) arming.armBefore(b);
            if (index != k) return;
            // Read before arming, so that the sleep counted below is what came after the close.
            sleptBeforeArming = b.sleptMs();
            arming.arm(b, context);
        });
        result = b.run(p.profile);
        // The step the run ended at, which may come after k: a fault can show up later than it was
        // armed.
        last = hook.steps.empty() ? std::string() : hook.steps.back();
    }
    const bool closeHeeded = !IsUncut(steps[k].name);
    // Cases with armBefore are left out: there the box's own fault may end the run.
    if (arming.kind == kind::kClose && !arming.armBefore && !closeHeeded) {
        EXPECT_EQ(result, 0) << "a close waits for the step that must not be cut";
    }
    const std::vector<std::string> boxes = b.boxes();
    if (result == 0) {
        EXPECT_TRUE(boxes.empty()) << "a success says nothing: " << ::testing::PrintToString(boxes);
        ExpectRealSuccess(b);
        EXPECT_TRUE(!context.stopRequested() || !closeHeeded) << "a stopped update is no success";
        return;
    }
    ASSERT_EQ(boxes.size(), 1u) << "one word: " << ::testing::PrintToString(boxes);
    // TakeAdvice works on this copy and leaves the bare text, which is then compared with the
    // step's words.
    std::string word = boxes.front();
    const BootLoaderAdvice advice = TakeAdvice(word);
    if (context.stopRequested() && closeHeeded) {
        EXPECT_EQ(word, "Update stopped: " + last + ".");
        EXPECT_LT(b.sleptMs() - sleptBeforeArming, kStoppedWithinMs) << "a wait ran on after the close";
    } else {
        EXPECT_EQ(WordsOf(last, p.profile).count(word), 1u) << "'" << word << "' is not a word of " << last;
    }
    // Sent to the boot loader and not reset means that an absent box has to come back there. The
    // trace is asked before the call, which may clear it.
    b.bringBack(b.sent("OUT sys 0") && !b.sent("OUT sys 3"));
    if (b.usb().state() == sim::BusState::BootLoader) {
        EXPECT_NE(advice, BootLoaderAdvice::None) << "the box was left in its boot loader, and the word does not say so";
    }
    if (advice == BootLoaderAdvice::Left) {
        EXPECT_NE(b.usb().state(), sim::BusState::Application) << "it says the box stays in its boot loader";
    }
    // Without this the second run would still find the stop request. The step hook is gone by now,
    // so nothing is armed again.
    context.reset();
    EXPECT_EQ(b.run(p.profile), 0) << "the update works again once the box is back";
    // The one message is the first run's; the list is not cleared between the runs.
    EXPECT_EQ(b.boxes().size(), 1u) << "and says nothing more";
    ExpectRealSuccess(b);
}

int RunMatrix(const BenchFactory& make, std::span<const Profile> profiles, const ArmingsOf& armingsOf) {
    int cases = 0;
    for (const Profile& p : profiles) {
        const std::vector<Step> steps = CleanSteps(make, p.profile);
        // Guards against a run that names no steps, for which the loop below would check nothing
        // and pass.
        EXPECT_GE(steps.size(), 6u) << p.name << " names its steps";
        for (std::size_t k = 0; k < steps.size(); ++k) {
            EXPECT_FALSE(WordsOf(steps[k].name, p.profile).empty()) << "no word is known for the step " << steps[k].name;
            for (const Arming& arming : armingsOf(steps, k)) {
                SCOPED_TRACE(std::string(p.name) + ", " + steps[k].name + " (step " + std::to_string(k) + "), " +
                             arming.name);
                ++cases;
                CheckCase(make, p, steps, k, arming);
            }
        }
    }
    return cases;
}

}  // namespace update_matrix
