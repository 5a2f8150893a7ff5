#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_order.h"
#include "link/box_records.h"
#include "platform/operation_context.h"
#include "platform/tool_worker.h"
#include "tests/workbench/tools/shown_battery_dump.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/battery_dumps.h"
#include "workbench/tools/battery_exchange_queue.h"
#include "workbench/tools/battery_operations.h"
#include "workbench/tools/battery_tx_test.h"

// Every battery operation, every step it names, every fault the box can give in that step,
// a file the disk refuses, and a stop at each step: each run ends with one word that names
// the step, never silence or success, and no battery write follows a stop. The cases come
// from each operation's clean run, so a new step is covered as it is added.
namespace {

using tool_testing::SaveShownDump;
using tool_testing::Shown;
using tool_testing::ToolBench;

enum class RunsOn { Worker, ExchangeQueue };

// How a run ended: whether it reported success, and what it read, in order; nothing where a
// read failed.
struct Outcome {
    bool succeeded = false;
    std::vector<std::optional<std::string>> values;
};

// One operation as a user starts it; `file` is where its log or dump goes.
struct Operation {
    const char* name;
    RunsOn runsOn;
    std::function<Outcome(ToolBench&, const std::string& file)> run;
    bool writesFile = false;
};

Outcome refresh(ToolBench& b) {
    auto texts = Shown(RefreshBatteryList(*b.box));
    const bool whole = texts.size() == BATTERY_LIST_COMMANDS.size() &&
                       std::all_of(texts.begin(), texts.end(), [](const auto& t) { return t.has_value(); });
    return {whole, std::move(texts)};
}

Outcome rx(ToolBench& b, const char* code) {
    auto text = Shown(BatteryRx(*b.box, code));
    return {text.has_value(), {std::move(text)}};
}

// The log's lines; a failed exchange's line is nothing.
Outcome loggedTest(ToolBench& b, const std::string& file) {
    Outcome outcome{Shown(RunTxTest(*b.box, file)) == 0, {}};
    if (!std::filesystem::is_regular_file(file)) return outcome;
    std::ifstream log(file);
    for (std::string line; std::getline(log, line);) {
        if (line.ends_with(":failed")) outcome.values.emplace_back();
        else outcome.values.push_back(line);
    }
    return outcome;
}

// The page runs the save on its window's thread; here it runs in the operation, so that a stop
// at its step reaches it. The values are the dump's blocks; a zero one (a failed read) is nothing.
Outcome dumpAndSave(ToolBench& b, int operation, const std::string& file) {
    b.prompts.saveAnswer = file;
    const auto dump = Shown(ReadBatteryDump(*b.box, operation, b.progress));
    Outcome outcome{dump && SaveShownDump(*dump) == 0 && dump->failure.ok(), {}};
    if (!dump) return outcome;
    constexpr std::size_t kBlock = 32;
    for (std::size_t at = 0; at + kBlock <= dump->bytes.size(); at += kBlock) {
        const auto block = std::span(dump->bytes).subspan(at, kBlock);
        if (std::all_of(block.begin(), block.end(), [](std::uint8_t v) { return v == 0; })) outcome.values.emplace_back();
        else outcome.values.emplace_back(std::string(block.begin(), block.end()));
    }
    return outcome;
}

Operation dump(const char* name, int operation) {
    return {name, RunsOn::Worker, [operation](ToolBench& b, const std::string& f) { return dumpAndSave(b, operation, f); },
            true};
}

// The page's Tx runs in its exchange queue, whose writes an exit lets finish; the worker
// asks the write itself to stop.
const std::vector<Operation>& operations() {
    static const std::vector<Operation> all = {
        {"Read All", RunsOn::Worker, [](ToolBench& b, const std::string&) { return refresh(b); }},
        {"Monitor", RunsOn::ExchangeQueue, [](ToolBench& b, const std::string&) { return refresh(b); }},
        // Rx by each way it reads: a counted block, a word, four counted bytes, 32 bytes.
        {"Rx 0x20", RunsOn::ExchangeQueue, [](ToolBench& b, const std::string&) { return rx(b, "20"); }},
        {"Rx 0x16", RunsOn::ExchangeQueue, [](ToolBench& b, const std::string&) { return rx(b, "16"); }},
        {"Rx 0x4C", RunsOn::ExchangeQueue, [](ToolBench& b, const std::string&) { return rx(b, "4C"); }},
        {"Rx 0x62", RunsOn::ExchangeQueue, [](ToolBench& b, const std::string&) { return rx(b, "62"); }},
        {"Tx 0x3A", RunsOn::Worker,
         [](ToolBench& b, const std::string&) {
             const auto request = Shown(PrepareBatteryTx("3A", "20 01 02"));
             return Outcome{request && Shown(SendBatteryTx(*b.box, *request)) == 0, {}};
         }},
        {"logged test", RunsOn::Worker, loggedTest, true},
        dump("dump 48", battery_operation::kDump48),
        dump("dump 65", battery_operation::kDump65),
        dump("dump 67", battery_operation::kDump67),
        dump("dump A1", battery_operation::kDumpA1),
    };
    return all;
}

// A step as the clean run met it: its text and the commands the box saw in it.
struct Step {
    std::string text;
    std::size_t traceAt = 0;
    std::set<std::pair<std::uint32_t, std::uint32_t>> commands;  // tag, sub-command
};

// What a run did: its steps, its result, its words and the box's trace.
struct RunRecord {
    std::vector<Step> steps;
    Outcome outcome;
    std::vector<std::string> words;
    std::vector<platform::MessageKind> kinds;
    std::vector<sim::TraceEntry> trace;
};

// What the step observer does as the run enters its step at `index`.
using AtStep = std::function<void(ToolBench& b, std::size_t index, const std::function<void()>& stop)>;

void runOn(RunsOn where, const std::function<void()>& job, std::function<void()>& stop) {
    if (where == RunsOn::Worker) {
        platform::ToolWorker worker;
        stop = [&worker] { worker.requestStop(); };
        worker.start(1, job);
        worker.join();
    } else {
        BatteryExchangeQueue queue;
        stop = [&queue] { queue.stopReads(); };
        queue.queue(BatteryExchangeQueue::Kind::Read, job);
        queue.waitIdle();
    }
    stop = nullptr;
}

RunRecord runOnce(const Operation& op, const std::string& file, const AtStep& atStep = {}) {
    ToolBench b;
    b.usb.clearTrace();
    RunRecord run;
    std::function<void()> stop;
    platform::setStepObserver([&](const char* text) {
        run.steps.push_back({text, b.usb.trace().size(), {}});
        if (atStep) atStep(b, run.steps.size() - 1, stop);
    });
    runOn(op.runsOn, [&] { run.outcome = op.run(b, file); }, stop);
    platform::setStepObserver(nullptr);
    run.trace = b.usb.trace();
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        const std::size_t end = i + 1 < run.steps.size() ? run.steps[i + 1].traceAt : run.trace.size();
        for (std::size_t t = run.steps[i].traceAt; t < end; ++t) {
            const sim::TraceEntry& e = run.trace[t];
            if (e.text.rfind("OUT", 0) == 0 && e.bytes.size() >= bulk_packet::kData) {
                run.steps[i].commands.emplace(ReadU32Le(&e.bytes[bulk_packet::kTag]), ReadU32Le(&e.bytes[bulk_packet::kSubCommand]));
            }
        }
    }
    run.words = b.prompts.boxes();
    run.kinds = b.prompts.kinds();
    return run;
}

bool isBatteryWrite(const sim::TraceEntry& e) {
    return e.text.rfind("OUT", 0) == 0 && e.bytes.size() >= bulk_packet::kData &&
           ReadU32Le(&e.bytes[bulk_packet::kTag]) == kTagI2c &&
           ReadU32Le(&e.bytes[bulk_packet::kSubCommand]) == i2c_command::kSmbusBlockWrite;
}

std::size_t writesFrom(const RunRecord& run, std::size_t traceAt) {
    return static_cast<std::size_t>(std::count_if(run.trace.begin() + static_cast<std::ptrdiff_t>(traceAt), run.trace.end(), isBatteryWrite));
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::string describe(const Operation& op, std::size_t index, const Step& step, const std::string& fault) {
    return std::string(op.name) + " | step " + std::to_string(index) + " \"" + step.text + "\" | " + fault;
}

// One word, a failure, naming `step`.
void expectFailureWord(const RunRecord& run, const std::string& step, const std::string& where) {
    EXPECT_FALSE(run.outcome.succeeded) << where;
    ASSERT_EQ(run.words.size(), 1u) << where << ": one word, not " << ::testing::PrintToString(run.words);
    EXPECT_TRUE(startsWith(run.words[0], step + ": ")) << where << ": says \"" << run.words[0] << "\"";
    EXPECT_EQ(run.kinds[0], platform::MessageKind::Error) << where;
}

// What was read beside a failed read is what the clean run read: no reply passes for another's.
void expectCleanValues(const RunRecord& run, const RunRecord& clean, const std::string& where) {
    ASSERT_EQ(run.outcome.values.size(), clean.outcome.values.size()) << where;
    for (std::size_t v = 0; v < run.outcome.values.size(); ++v) {
        const auto& value = run.outcome.values[v];
        if (value) {
            EXPECT_EQ(value, clean.outcome.values[v]) << where << ": value " << v;
        }
    }
}

struct BoxFault {
    const char* name;
    sim::Fault fault;
    std::size_t length = 0;
    // The reply still carries the box's "ok": a write is acknowledged, as in a download.
    bool acknowledgesWrite = false;
};
constexpr BoxFault kBoxFaults[] = {
    {"no reply", sim::Fault::Timeout},
    {"err", sim::Fault::Err},
    {"late reply", sim::Fault::LateReply},
    {"reply cut inside its status", sim::Fault::WrongLength, 2},
    {"reply cut before its data", sim::Fault::WrongLength, 10, true},
    {"transfer error", sim::Fault::TransferError},
};

class BatteryFaultMatrix : public ::testing::TestWithParam<std::size_t> {
protected:
    const Operation& op() const { return operations()[GetParam()]; }
    void TearDown() override { std::printf("%s: %d cases\n", op().name, cases_); }

    RunRecord run(const AtStep& atStep = {}) {
        ++cases_;
        RunRecord record = runOnce(op(), file_, atStep);
        std::filesystem::remove(file_);
        return record;
    }
    // A fault armed as the run enters step i: the step's first command of that kind meets it.
    void boxFault(const RunRecord& clean, std::size_t i, std::uint32_t tag, std::uint32_t sub, const BoxFault& f) {
        const Step& step = clean.steps[i];
        const std::string where = describe(op(), i, step, std::string(f.name) + " to sub-command " + std::to_string(sub));
        const RunRecord faulted = run([&](ToolBench& b, std::size_t at, const auto&) {
            if (at == i) b.usb.inject({.fault = f.fault, .tag = tag, .subCommand = sub, .length = f.length});
        });
        const bool write = sub == i2c_command::kSmbusBlockWrite;
        if (f.acknowledgesWrite && write) {
            EXPECT_TRUE(faulted.outcome.succeeded) << where;
            EXPECT_TRUE(faulted.words.empty()) << where << ": " << ::testing::PrintToString(faulted.words);
            return;
        }
        expectFailureWord(faulted, step.text, where);
        // A write that failed may still have changed what the battery answers next.
        if (!write) expectCleanValues(faulted, clean, where);
    }
    void unplugged(const RunRecord& clean, std::size_t i) {
        const RunRecord faulted = run([&](ToolBench& b, std::size_t at, const auto&) {
            if (at == i) b.usb.unplug();
        });
        expectFailureWord(faulted, clean.steps[i].text, describe(op(), i, clean.steps[i], "box unplugged"));
    }
    // The stop as the page raises it, from the step observer as the run enters step i.
    void stoppedAt(const RunRecord& clean, std::size_t i) {
        const std::string where = describe(op(), i, clean.steps[i], "stop");
        std::size_t raisedAt = 0;
        const RunRecord stopped = run([&](ToolBench& b, std::size_t at, const std::function<void()>& stop) {
            if (at != i) return;
            raisedAt = b.usb.trace().size();
            stop();
        });
        EXPECT_FALSE(stopped.outcome.succeeded) << where;
        ASSERT_EQ(stopped.words.size(), 1u) << where << ": one word, not " << ::testing::PrintToString(stopped.words);
        ASSERT_GT(stopped.steps.size(), i) << where;
        EXPECT_EQ(stopped.words[0], stopped.steps.back().text + ": stopped.") << where;
        EXPECT_EQ(writesFrom(stopped, raisedAt), 0u) << where << ": a battery write after the stop";
    }
    // The disk refuses the file: the run ends at the step that met it, and writes nothing more.
    void refusedFile(const std::string& refusing) {
        ++cases_;
        const RunRecord refused = runOnce(op(), refusing);
        const std::string where = std::string(op().name) + " | file " + refusing;
        ASSERT_FALSE(refused.steps.empty()) << where;
        expectFailureWord(refused, refused.steps.back().text, where);
        EXPECT_EQ(writesFrom(refused, refused.steps.back().traceAt), 0u) << where << ": a battery write after the refusal";
    }

    testing_support::TempDir dir_;
    const std::string file_ = (dir_.path() / "out.bin").string();
    int cases_ = 0;
};

TEST_P(BatteryFaultMatrix, EveryStepEndsWithOneWordUnderEveryFaultAndStop) {
    const RunRecord clean = run();
    ASSERT_TRUE(clean.outcome.succeeded) << op().name;
    ASSERT_TRUE(clean.words.empty()) << op().name << ": " << ::testing::PrintToString(clean.words);
    ASSERT_FALSE(clean.steps.empty()) << op().name;
    for (std::size_t i = 0; i < clean.steps.size(); ++i) {
        for (const auto& [tag, sub] : clean.steps[i].commands) {
            for (const BoxFault& f : kBoxFaults) boxFault(clean, i, tag, sub, f);
        }
        if (!clean.steps[i].commands.empty()) unplugged(clean, i);
        stoppedAt(clean, i);
    }
    if (!op().writesFile) return;
    refusedFile("/dev/full");
    refusedFile((dir_.path() / "missing" / "out.bin").string());
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name = operations()[info.param].name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Operations, BatteryFaultMatrix, ::testing::Range<std::size_t>(0, operations().size()), caseName);

}  // namespace
