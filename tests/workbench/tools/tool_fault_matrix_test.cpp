#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "link/hid_records.h"
#include "platform/operation_context.h"
#include "platform/tool_worker.h"
#include "tests/workbench/tools/fault_matrix_operations.h"

// Each operation runs once clean while its steps and what the box saw in each are recorded;
// then, for every step, each fault the box, the chips or the disk can give with what that step
// exchanged, and a stop, is raised as the step begins. Whatever happens, the operation must end
// with one word: a failure that names its step (a stop names the step it stopped at), or a
// success that really happened. The cases come from the recording, so a new step is covered
// as soon as it is named.

namespace {

using fault_matrix::MatrixBench;
using fault_matrix::Operation;
using fault_matrix::Outcome;

// How far the box and the chips had got when a step began.
struct Marks {
    std::size_t trace = 0;
    std::size_t hidCommands = 0;
    std::size_t ch103Frames = 0;
    std::size_t c030Frames = 0;
};

Marks marksOf(const MatrixBench& b) {
    return {b.usb.traceTexts().size(), b.hid.commands().size(), b.ch103.commands().size(), b.c030.commands().size()};
}

struct BulkExchange {
    std::uint32_t tag = 0;
    std::uint32_t sub = 0;
    std::size_t replyBytes = 0;
    std::string text;
};

// One step of a clean run and what the box saw during it.
struct Step {
    std::string name;
    std::vector<BulkExchange> bulk;  // the first of each command
    std::set<std::uint8_t> hid;
    std::set<std::uint8_t> frames;
    bool leaves = false;  // a command that makes the box leave the bus
};

// The operation on its worker; `atStep` hears each step as it begins, on the worker.
using StepHook = std::function<void(std::size_t index, const std::string& text, platform::ToolWorker& worker)>;

Outcome runOnWorker(const Operation& op, MatrixBench& b, const StepHook& atStep) {
    platform::ToolWorker worker;
    std::size_t index = 0;
    platform::setStepObserver([&](const char* text) { atStep(index++, text, worker); });
    Outcome outcome;
    EXPECT_TRUE(worker.start(1, [&] { outcome = op.run(b); }));
    worker.join();
    platform::setStepObserver({});
    return outcome;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::optional<std::uint32_t> tagOf(const std::string& name) {
    if (name == "sys") return kTagSys;
    if (name == "i2c") return kTagI2c;
    if (name == "swd") return kTagSwd;
    return std::nullopt;
}

void addBulk(Step& step, const std::vector<std::string>& trace) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    BulkExchange* last = nullptr;
    for (const auto& text : trace) {
        const auto w = words(text);
        if (w.size() == 3 && w[0] == "OUT" && tagOf(w[1])) {
            const BulkExchange e{*tagOf(w[1]), static_cast<std::uint32_t>(std::stoul(w[2])), 0, text};
            last = nullptr;
            if (seen.insert({e.tag, e.sub}).second) {
                step.bulk.push_back(e);
                last = &step.bulk.back();
            }
        } else if (w.size() >= 2 && w[0] == "IN" && last != nullptr && std::isdigit(static_cast<unsigned char>(w.back()[0]))) {
            last->replyBytes += std::stoul(w.back());
        }
    }
}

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
        step.leaves = step.leaves || name == "goiap" || name == "quit" || name == "unlock51";
    }
    // Each co-processor frame over HID is an I2C write and an I2C read.
    if (i2cOverHid && !step.frames.empty()) step.hid.insert({c::kI2cWrite, c::kI2cRead});
}

template <typename T>
std::vector<T> slice(const std::vector<T>& all, std::size_t from, std::size_t to) {
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::vector<Step> record(const Operation& op) {
    auto b = op.make();
    std::vector<std::pair<std::string, Marks>> entries;
    const Outcome clean = runOnWorker(op, *b, [&](std::size_t, const std::string& text, platform::ToolWorker&) {
        entries.emplace_back(text, marksOf(*b));
    });
    EXPECT_TRUE(clean.succeeded && op.done(*b, clean)) << op.name << ": the clean run must succeed";
    const Marks end = marksOf(*b);
    const auto trace = b->usb.traceTexts();
    const auto hidCommands = b->hid.commands();
    const auto ch103 = b->ch103.commands();
    const auto c030 = b->c030.commands();
    std::vector<Step> steps;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Marks& from = entries[i].second;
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

using Arm = std::function<void(MatrixBench&, platform::ToolWorker&)>;

struct Case {
    std::size_t step = 0;
    std::string fault;
    Arm arm;
    bool stop = false;
};

void addBulkFaults(std::vector<Case>& cases, std::size_t k, const BulkExchange& e) {
    struct Kind {
        sim::Fault fault;
        const char* name;
    };
    const Kind kinds[] = {{sim::Fault::TransferError, "its command fails to go out"},
                          {sim::Fault::Timeout, "no reply"},
                          {sim::Fault::Err, "\"err\""},
                          {sim::Fault::LateReply, "a late reply"}};
    for (const auto& kind : kinds) {
        cases.push_back({k, e.text + ": " + kind.name, [e, kind](MatrixBench& b, platform::ToolWorker&) {
                             b.usb.inject({.fault = kind.fault, .tag = e.tag, .subCommand = e.sub});
                         }});
    }
    if (e.replyBytes > 0) {
        const std::size_t shortBytes = e.replyBytes / 2 + 1;
        cases.push_back({k, e.text + ": a reply of " + std::to_string(shortBytes) + " of " + std::to_string(e.replyBytes) + " bytes",
                         [e, shortBytes](MatrixBench& b, platform::ToolWorker&) {
                             b.usb.inject({.fault = sim::Fault::WrongLength, .tag = e.tag, .subCommand = e.sub,
                                           .length = shortBytes});
                         }});
    }
}

void addHidFaults(std::vector<Case>& cases, std::size_t k, std::uint8_t command) {
    struct Kind {
        sim::HidFault fault;
        const char* name;
    };
    const Kind kinds[] = {{sim::HidFault::NoReply, "no reply"},
                          {sim::HidFault::BadReply, "an error status"},
                          {sim::HidFault::WriteFails, "its report fails to go out"},
                          {sim::HidFault::WriteTimesOut, "its report is not taken in time"},
                          {sim::HidFault::LateReply, "a late reply"}};
    for (const auto& kind : kinds) {
        cases.push_back({k, "HID command " + std::to_string(command) + ": " + kind.name,
                         [command, kind](MatrixBench& b, platform::ToolWorker&) { b.hid.inject({kind.fault, command, 0}); }});
    }
}

void addFrameFaults(std::vector<Case>& cases, std::size_t k, std::uint8_t command) {
    struct Kind {
        sim::CoprocessorFault fault;
        const char* name;
    };
    const Kind kinds[] = {{sim::CoprocessorFault::NoAck, "its write is not acknowledged"},
                          {sim::CoprocessorFault::NoReply, "no reply"},
                          {sim::CoprocessorFault::BadChecksum, "a wrong checksum"},
                          {sim::CoprocessorFault::BadStatus, "an error status"},
                          {sim::CoprocessorFault::ShortFrame, "a short frame"}};
    for (const auto& kind : kinds) {
        cases.push_back({k, "chip frame " + std::to_string(command) + ": " + kind.name,
                         [command, kind](MatrixBench& b, platform::ToolWorker&) {
                             b.ch103.inject({kind.fault, command});
                             b.c030.inject({kind.fault, command});
                         }});
    }
}

std::vector<Case> casesOf(const Operation& op, const std::vector<Step>& steps) {
    std::vector<Case> cases;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        cases.push_back({k, "a stop", [](MatrixBench&, platform::ToolWorker& w) { w.requestStop(); }, true});
        cases.push_back({k, "the box unplugged", [hid = op.hidLink](MatrixBench& b, platform::ToolWorker&) {
                             if (hid) b.hid.unplug();
                             else b.usb.unplug();
                         }});
        if (op.usesFiles) {
            cases.push_back({k, "the image and dump folders gone", [](MatrixBench& b, platform::ToolWorker&) {
                                 std::filesystem::remove_all(b.imageFolder());
                                 std::filesystem::remove_all(b.dumpFolder());
                             }});
        }
        for (const auto& e : step.bulk) addBulkFaults(cases, k, e);
        for (const auto command : step.hid) addHidFaults(cases, k, command);
        for (const auto command : step.frames) addFrameFaults(cases, k, command);
        if (step.leaves) {
            cases.push_back({k, "the box never leaves", [](MatrixBench& b, platform::ToolWorker&) {
                                 b.hid.inject({sim::HidFault::NeverLeave});
                             }});
            cases.push_back({k, "the box never returns", [](MatrixBench& b, platform::ToolWorker&) {
                                 b.hid.inject({sim::HidFault::NeverReturn});
                             }});
        }
    }
    return cases;
}

// The step a stop's word names: "Stopped: <step>.", a note after it on its own line.
std::optional<std::string> stoppedStep(const std::string& word) {
    const std::string prefix = "Stopped: ";
    if (word.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string rest = word.substr(prefix.size(), word.find('\n') - prefix.size());
    if (rest.empty() || rest.back() != '.') return std::nullopt;
    return rest.substr(0, rest.size() - 1);
}

std::string joined(const std::vector<std::string>& all) {
    std::string out;
    for (const auto& w : all) out += (out.empty() ? "\"" : " | \"") + w + "\"";
    return out.empty() ? "nothing" : out;
}

void check(const Operation& op, const std::vector<Step>& steps, const Case& c) {
    auto b = op.make();
    const Outcome o = runOnWorker(op, *b, [&](std::size_t index, const std::string&, platform::ToolWorker& w) {
        if (index == c.step) c.arm(*b, w);
    });
    const std::string where = op.name + ", step " + std::to_string(c.step) + " \"" + steps[c.step].name + "\", " +
                              c.fault + ": ended with " + joined(o.words);
    const auto isSuccessWord = [&op](const std::string& w) {
        return std::find(op.successWords.begin(), op.successWords.end(), w) != op.successWords.end();
    };
    if (o.succeeded) {
        EXPECT_TRUE(op.done(*b, o)) << where << " - a success that did not happen";
        EXPECT_LE(o.words.size(), 1u) << where;
        for (const auto& w : o.words) EXPECT_TRUE(isSuccessWord(w)) << where << " - a success with a failure's word";
        // Only the last steps, which must not be cut, may finish after a stop.
        if (c.stop) {
            EXPECT_GE(c.step + 2, steps.size()) << where << " - the stop was not heeded";
        }
        return;
    }
    ASSERT_EQ(o.words.size(), 1u) << where << " - a failure ends with one word";
    const std::string& word = o.words[0];
    EXPECT_FALSE(word.empty()) << where;
    EXPECT_FALSE(isSuccessWord(word)) << where << " - a failure that says it worked";
    if (c.stop) {
        const auto named = stoppedStep(word);
        ASSERT_TRUE(named) << where << " - a stop says it stopped";
        const bool here = *named == steps[c.step].name || (c.step + 1 < steps.size() && *named == steps[c.step + 1].name);
        EXPECT_TRUE(here) << where << " - a stop names the step it stopped at";
    }
    if (op.usesFiles) {
        EXPECT_FALSE(std::filesystem::exists(b->files.dumpFile)) << where << " - no part of a dump is left";
    }
}

class FaultMatrix : public testing::TestWithParam<std::size_t> {};

TEST_P(FaultMatrix, EveryStepEndsWithOneWordUnderEveryFaultAndAStop) {
    const Operation op = fault_matrix::Operations().at(GetParam());
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Step> steps = record(op);
    ASSERT_FALSE(steps.empty()) << op.name << " names no step";
    const std::vector<Case> cases = casesOf(op, steps);
    for (const Case& c : cases) check(op, steps, c);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("%s: %zu steps, %zu cases, %lld ms\n", op.name.c_str(), steps.size(), cases.size(),
                static_cast<long long>(ms.count()));
}

std::string caseName(const testing::TestParamInfo<std::size_t>& info) {
    const std::string full = fault_matrix::Operations().at(info.param).name;
    std::string name;
    for (const char ch : full) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) name += ch;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultMatrix, testing::Range<std::size_t>(0, fault_matrix::Operations().size()),
                         caseName);

}  // namespace
