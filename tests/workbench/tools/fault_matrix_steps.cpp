/*
 * Runs an operation with one fault at a time, armed as a chosen step begins, and checks both how
 * it ends and that it works again afterwards. CleanSteps runs it once without faults and cuts the
 * logs of the box and chips at the step boundaries, which tells what traffic belongs to which
 * step. ArmingsFor turns that traffic into faults that can strike there, and CheckCase tries one
 * of them on a fresh bench. RunMatrix drives these over all steps. Steps are matched by index
 * between the clean run and the faulty one, so an operation must announce them in a repeatable
 * order.
 */
#include "tests/workbench/tools/fault_matrix_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "link/hid_records.h"
#include "platform/operation_context.h"

namespace fault_matrix {
namespace {

// How far the box and the chips had got when a step began.
struct Marks {
    // The fields are log lengths, later used as slice bounds, so the logs may only grow while an
    // operation runs.
    std::size_t trace = 0;
    std::size_t hidCommands = 0;
    std::size_t ch103Frames = 0;
    std::size_t c030Frames = 0;
};

// During a run this is called from the step observer on the worker, while the test thread waits in
// join().
Marks marksOf(Bench& b) {
    return {b.usb().traceTexts().size(), b.hid().commands().size(), b.ch103().commands().size(),
            b.c030().commands().size()};
}

// The operation on its worker; `atStep` hears each step as it begins, on the worker.
using StepHook = std::function<void(std::size_t index, const std::string& text, platform::ToolWorker& worker)>;

// Each call has a ToolWorker of its own, so a stop requested in one run does not reach the next.
// The hook may be null, as in the second run of CheckCase.
Outcome runOnWorker(const Operation& op, Bench& b, const StepHook& atStep) {
    platform::ToolWorker worker;
    std::size_t index = 0;
    // The observer is set before the worker starts so that the first step is heard, as index 0.
    // The hook runs before the count goes up.
    platform::setStepObserver([&](const char* text) {
        if (atStep) atStep(index, text, worker);
        ++index;
    });
    Outcome outcome;
    // If the worker refuses to start, the outcome keeps its defaults: failed, with no words. It is
    // written on the worker and read here after join(), so the two never overlap.
    EXPECT_TRUE(worker.start(1, [&] { outcome = op.run(b); }));
    worker.join();
    // The observer refers to locals of this function, so it has to be cleared before they go away.
    platform::setStepObserver({});
    return outcome;
}

// Splits on whitespace; a blank text gives an empty list, so callers check the size or use at().
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A name without a tag gives nullopt, and addBulk then does not take the line as a command.
std::optional<std::uint32_t> tagOf(const std::string& name) {
    if (name == "sys") return kTagSys;
    if (name == "i2c") return kTagI2c;
    if (name == "swd") return kTagSwd;
    return std::nullopt;
}

// Collects the distinct commands of a step with the size of their replies. A line "OUT sys 5"
// starts an exchange with sub-command 5, and IN lines ending in 64 and 32 after it make replyBytes
// 96. A repeat of the same tag and sub-command adds nothing, and neither do its replies, since
// last stays null.
void addBulk(Step& step, const std::vector<std::string>& trace) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    BulkExchange* last = nullptr;
    for (const auto& text : trace) {
        const auto w = words(text);
        if (w.size() == 3 && w[0] == "OUT" && tagOf(w[1])) {
            const BulkExchange e{*tagOf(w[1]), static_cast<std::uint32_t>(std::stoul(w[2])), 0, text};
            // This reset also keeps last valid: push_back may move the vector's elements, and the
            // pointer is taken anew after it.
            last = nullptr;
            if (seen.insert({e.tag, e.sub}).second) {
                step.bulk.push_back(e);
                last = &step.bulk.back();
            }
        } else if (w.size() >= 2 && w[0] == "IN" && last != nullptr && std::isdigit(static_cast<unsigned char>(w.back()[0]))) {
            // An IN line whose last word does not start with a digit carries no count and is
            // skipped. An OUT line of another form leaves last alone, so replies after it still
            // belong to the command.
            last->replyBytes += std::stoul(w.back());
        }
    }
}

// Translates the simulated box's command names into the command bytes that faults are keyed on. A
// name not in the table adds no fault, so a new command needs an entry here to be covered.
// step.frames must be filled before the call, as the I2C commands are added on its account.
void addHid(Step& step, const std::vector<std::string>& commands, bool i2cOverHid) {
    namespace c = hid_command;
    static const std::map<std::string, std::vector<std::uint8_t>> kCodes = {
        {"hello", {c::kHello}},
        {"unlock", {c::kUnlock}},
        {"unlock51", {c::kUnlockF40x}},
        {"goiap", {c::kGoIap}},
        {"quit", {c::kQuit}},
        {"erase", {c::kErase}},
        {"loadcode", {c::kLoadcode}},
        {"loadcode46", {c::kLoadcodeBoot}},
        {"program", {c::kProgram}},
        {"read", {c::kReadMemory}},
        {"write512", {burn_report::kWritePage, sim::SimHidBox::kBurnDataReport}},
        {"finish512", {burn_report::kFinish}},
        {"run512", {burn_report::kRun}},
    };
    for (const auto& text : commands) {
        const std::string name = words(text).at(0);
        if (const auto it = kCodes.find(name); it != kCodes.end()) step.hid.insert(it->second.begin(), it->second.end());
        // These three commands set leaves, which makes ArmingsFor add the faults where the box
        // never leaves or never returns.
        step.leaves = step.leaves || name == "goiap" || name == "quit" || name == "unlock51";
    }
    // Each co-processor frame over HID is an I2C write and an I2C read.
    if (i2cOverHid && !step.frames.empty()) step.hid.insert({c::kI2cWrite, c::kI2cRead});
}

// Takes the half-open range from up to but not including to; equal bounds give an empty list. It
// needs from <= to <= all.size(), which holds for marks taken in order from a growing log.
template <typename T>
std::vector<T> slice(const std::vector<T>& all, std::size_t from, std::size_t to) {
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
}

// The fault is keyed on tag and sub-command, so it strikes that exchange and not whichever comes
// next. The lambdas copy e and k, as the armings outlive both.
void addBulkFaults(std::vector<Arming>& armings, const BulkExchange& e) {
    struct Kind {
        sim::Fault fault;
        const char* name;
        const char* kind;
    };
    // The box fails a command packet's transfer as a bus error, which the kernel gives as EIO.
    const Kind kinds[] = {{sim::Fault::TransferError, "its command fails to go out", kind::kIo},
                          {sim::Fault::Timeout, "no reply", kind::kTimeout},
                          {sim::Fault::Err, "\"err\"", "err"},
                          {sim::Fault::LateReply, "a late reply", "late reply"}};
    for (const auto& k : kinds) {
        armings.push_back({e.text + ": " + k.name, k.kind, [e, k](Bench& b, platform::ToolWorker&) {
                               b.usb().inject({.fault = k.fault, .tag = e.tag, .subCommand = e.sub});
                           }});
    }
    if (e.replyBytes > 0) {
        // A 64-byte reply is cut to 64 / 2 + 1 = 33 bytes. Exchanges without a counted reply have
        // nothing to cut and skip this fault.
        const std::size_t shortBytes = e.replyBytes / 2 + 1;
        armings.push_back({e.text + ": a reply of " + std::to_string(shortBytes) + " of " + std::to_string(e.replyBytes) + " bytes",
                           kind::kShortReply, [e, shortBytes](Bench& b, platform::ToolWorker&) {
                               b.usb().inject({.fault = sim::Fault::WrongLength, .tag = e.tag, .subCommand = e.sub,
                                               .length = shortBytes});
                           }});
    }
}

void addHidFaults(std::vector<Arming>& armings, std::uint8_t command) {
    struct Kind {
        sim::HidFault fault;
        const char* name;
        const char* kind;
    };
    const Kind kinds[] = {{sim::HidFault::NoReply, "no reply", "no reply"},
                          {sim::HidFault::BadReply, "an error status", "error status"},
                          {sim::HidFault::WriteFails, "its report fails to go out", "write fails"},
                          {sim::HidFault::WriteTimesOut, "its report is not taken in time", "write times out"},
                          {sim::HidFault::LateReply, "a late reply", "late reply"},
                          {sim::HidFault::ShortReply, "its answer cut short", kind::kShortReply}};
    for (const auto& k : kinds) {
        // std::to_string prints the command byte as a decimal number, so 0x10 reads as 16 in the
        // case's name.
        armings.push_back({"HID command " + std::to_string(command) + ": " + k.name, k.kind,
                           [command, k](Bench& b, platform::ToolWorker&) { b.hid().inject({k.fault, command, 0}); }});
    }
}

void addFrameFaults(std::vector<Arming>& armings, std::uint8_t command) {
    struct Kind {
        sim::CoprocessorFault fault;
        const char* name;
    };
    const Kind kinds[] = {{sim::CoprocessorFault::NoAck, "its write is not acknowledged"},
                          {sim::CoprocessorFault::NoReply, "no reply"},
                          {sim::CoprocessorFault::BadChecksum, "a wrong checksum"},
                          {sim::CoprocessorFault::BadStatus, "an error status"},
                          {sim::CoprocessorFault::ShortFrame, "a short frame"}};
    for (const auto& k : kinds) {
        armings.push_back({"chip frame " + std::to_string(command) + ": " + k.name, k.name,
                           [command, k](Bench& b, platform::ToolWorker&) {
                               // step.frames merges the commands of both chips without saying
                               // which one took them, so the fault is armed on both.
                               b.ch103().inject({k.fault, command});
                               b.c030().inject({k.fault, command});
                           }});
    }
}

// The step a stop's word names: "Stopped: <step>.", a note after it on its own line.
std::optional<std::string> stoppedStep(const std::string& word) {
    const std::string prefix = "Stopped: ";
    if (word.rfind(prefix, 0) != 0) return std::nullopt;
    // With no newline, find() gives npos and substr() simply takes the rest. "Stopped: Erase." and
    // the same text with a note on a second line both give "Erase"; a word without the closing
    // full stop gives nullopt.
    const std::string rest = word.substr(prefix.size(), word.find('\n') - prefix.size());
    if (rest.empty() || rest.back() != '.') return std::nullopt;
    return rest.substr(0, rest.size() - 1);
}

// Quotes each word so that an empty one still shows as "" in a failure message, unlike an empty
// list, which reads "nothing".
std::string joined(const std::vector<std::string>& all) {
    std::string out;
    for (const auto& w : all) out += (out.empty() ? "\"" : " | \"") + w + "\"";
    return out.empty() ? "nothing" : out;
}

// One word naming the step it ended at, or a success that really happened.
void checkEnd(const Operation& op, const std::vector<Step>& steps, std::size_t k, const Arming& arming, Bench& b,
              const Outcome& o, const std::string& where) {
    const bool stop = arming.kind == kind::kStop;
    const auto isSuccessWord = [&op](const std::string& w) {
        return std::find(op.successWords.begin(), op.successWords.end(), w) != op.successWords.end();
    };
    if (o.succeeded) {
        EXPECT_TRUE(op.done(b, o)) << where << " - a success that did not happen";
        EXPECT_LE(o.words.size(), 1u) << where;
        for (const auto& w : o.words) EXPECT_TRUE(isSuccessWord(w)) << where << " - a success with a failure's word";
        // Only the last steps, which must not be cut, may finish after a stop.
        if (stop) {
            // With five steps, a success after a stop is accepted at k = 3 or 4, and at k = 2 it
            // is an error.
            EXPECT_GE(k + 2, steps.size()) << where << " - the stop was not heeded";
        }
        return;
    }
    // ASSERT leaves this function alone, so CheckCase still goes on to test the recovery.
    ASSERT_EQ(o.words.size(), 1u) << where << " - a failure ends with one word";
    const std::string& word = o.words[0];
    EXPECT_FALSE(word.empty()) << where;
    EXPECT_FALSE(isSuccessWord(word)) << where << " - a failure that says it worked";
    if (stop) {
        const auto named = stoppedStep(word);
        ASSERT_TRUE(named) << where << " - a stop says it stopped";
        // The stop is requested as step k begins, so the operation may notice it there or only on
        // reaching the next step. The bounds test covers the last step, which has no next one.
        const bool here = *named == steps[k].name || (k + 1 < steps.size() && *named == steps[k + 1].name);
        EXPECT_TRUE(here) << where << " - a stop names the step it stopped at";
    }
    if (op.usesFiles) {
        EXPECT_FALSE(std::filesystem::exists(b.files().dumpFile)) << where << " - no part of a dump is left";
    }
}

}  // namespace

// Traffic before the first step, such as that of prepare, lies ahead of the first mark and belongs
// to no step.
std::vector<Step> CleanSteps(const BenchFactory& make, const Operation& op) {
    const std::unique_ptr<Bench> bench = op.make(make);
    Bench& b = *bench;
    std::vector<std::pair<std::string, Marks>> entries;
    const Outcome clean = runOnWorker(op, b, [&](std::size_t, const std::string& text, platform::ToolWorker&) {
        entries.emplace_back(text, marksOf(b));
    });
    // A failed clean run is recorded but does not end the function, so the steps heard so far are
    // still returned.
    EXPECT_TRUE(clean.succeeded && op.done(b, clean)) << op.name << ": the clean run must succeed: " << joined(clean.words);
    const Marks end = marksOf(b);
    const auto trace = b.usb().traceTexts();
    const auto hidCommands = b.hid().commands();
    const auto ch103 = b.ch103().commands();
    const auto c030 = b.c030().commands();
    std::vector<Step> steps;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Marks& from = entries[i].second;
        // A step lasts until the next one begins; the last lasts until the marks taken after the
        // run.
        const Marks& to = i + 1 < entries.size() ? entries[i + 1].second : end;
        Step step;
        step.name = entries[i].first;
        for (const auto f : slice(ch103, from.ch103Frames, to.ch103Frames)) step.frames.insert(f);
        for (const auto f : slice(c030, from.c030Frames, to.c030Frames)) step.frames.insert(f);
        addBulk(step, slice(trace, from.trace, to.trace));
        addHid(step, slice(hidCommands, from.hidCommands, to.hidCommands), op.hidLink);
        steps.push_back(std::move(step));
    }
    return steps;
}

// The stop and the unplug apply to any step, the rest to what the clean run saw in it. For an
// operation without files, a step with one HID command that makes the box leave gets 2 + 6 + 2 =
// 10 armings.
std::vector<Arming> ArmingsFor(const Operation& op, const Step& step) {
    std::vector<Arming> armings;
    armings.push_back({"a stop", kind::kStop, [](Bench&, platform::ToolWorker& w) { w.requestStop(); }});
    // Pulls the link the operation runs over; hidLink is copied, so the arming does not depend on
    // op staying alive.
    armings.push_back({"the box unplugged", kind::kNodeGone, [hid = op.hidLink](Bench& b, platform::ToolWorker&) {
                           if (hid) b.hid().unplug();
                           else b.usb().unplug();
                       }});
    if (op.usesFiles) {
        armings.push_back({"the image and dump folders gone", "folders gone", [](Bench& b, platform::ToolWorker&) {
                               std::filesystem::remove_all(b.imageFolder());
                               std::filesystem::remove_all(b.dumpFolder());
                           }});
    }
    for (const auto& e : step.bulk) addBulkFaults(armings, e);
    for (const auto command : step.hid) addHidFaults(armings, command);
    for (const auto command : step.frames) addFrameFaults(armings, command);
    if (step.leaves) {
        // The trailing true sets outlivesReplug, which makes CheckCase skip the recovery run, as
        // replugging does not clear this fault.
        armings.push_back({"the box never leaves", "never leaving",
                           [](Bench& b, platform::ToolWorker&) { b.hid().inject({sim::HidFault::NeverLeave}); }, true});
        armings.push_back({"the box never returns", "never returning",
                           [](Bench& b, platform::ToolWorker&) { b.hid().inject({sim::HidFault::NeverReturn}); }, true});
    }
    return armings;
}

void CheckCase(const BenchFactory& make, const Operation& op, const std::vector<Step>& steps, std::size_t k,
               const Arming& arming) {
    // A fresh bench for each case keeps faults, flash contents and files from one case out of the
    // next.
    const std::unique_ptr<Bench> bench = op.make(make);
    Bench& b = *bench;
    // The fault is armed on the worker just before step k does its work, so the steps before it
    // run undisturbed.
    const Outcome o = runOnWorker(op, b, [&](std::size_t index, const std::string&, platform::ToolWorker& w) {
        if (index == k) arming.arm(b, w);
    });
    const std::string where = op.name + ", step " + std::to_string(k) + " \"" + steps[k].name + "\", " + arming.name +
                              ": ended with " + joined(o.words);
    checkEnd(op, steps, k, arming, b, o, where);
    // A real success leaves nothing to bring back.
    if (o.succeeded || arming.outlivesReplug) return;
    // bringBack makes the folders and links again, and prepare then writes the images and connects
    // the HID channel, so the order matters. The second run has no hook and must succeed in full.
    b.bringBack();
    op.prepare(b);
    const Outcome again = runOnWorker(op, b, nullptr);
    EXPECT_TRUE(again.succeeded && op.done(b, again))
        << where << " - and it does not work again once the box is back: " << joined(again.words);
}

// Returns the number of cases tried, whether they passed or not. If the clean run names no step,
// that is recorded as a failure and the result is 0.
int RunMatrix(const BenchFactory& make, const Operation& op, const ArmingsOf& armingsOf) {
    const std::vector<Step> steps = CleanSteps(make, op);
    EXPECT_FALSE(steps.empty()) << op.name << " names no step";
    int cases = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        for (const Arming& arming : armingsOf(op, steps, k)) {
            ++cases;
            CheckCase(make, op, steps, k, arming);
        }
    }
    return cases;
}

// Keeps letters and digits, as GoogleTest allows no spaces or punctuation in test names: "flash
// 030 over HID (T4)" becomes "flash030overHIDT4". Operation names must therefore differ in more
// than punctuation. The cast is needed because isalnum is undefined for negative char values.
std::string TestNameOf(const Operation& op) {
    std::string name;
    for (const char ch : op.name) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) name += ch;
    }
    return name;
}

}  // namespace fault_matrix
