#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_order.h"
#include "link/box_records.h"
#include "platform/operation_context.h"
#include "platform/tool_worker.h"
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

using tool_testing::ToolBench;

enum class RunsOn { Worker, ExchangeQueue };

// One operation as a user starts it. `run` gives whether it reported success; `file` is where
// its log or dump goes.
struct Operation {
    const char* name;
    RunsOn runsOn;
    std::function<bool(ToolBench&, const std::string& file)> run;
    bool writesFile = false;
};

bool wholeList(const std::vector<std::optional<std::string>>& texts) {
    return texts.size() == BATTERY_LIST_COMMANDS.size() &&
           std::all_of(texts.begin(), texts.end(), [](const auto& t) { return t.has_value(); });
}

// The page runs the save on its window's thread; here it runs in the operation, so that a stop
// at its step reaches it.
bool dumpAndSave(ToolBench& b, int operation, const std::string& file) {
    b.prompts.saveAnswer = file;
    const auto dump = ReadBatteryDump(*b.box, operation, b.progress);
    return dump && SaveBatteryDump(*dump) == 0 && dump->failure.empty();
}

// The page's Tx runs in its exchange queue, whose writes an exit lets finish; the worker
// asks the write itself to stop.
const std::vector<Operation>& operations() {
    static const std::vector<Operation> all = {
        {"Read All", RunsOn::Worker, [](ToolBench& b, const std::string&) { return wholeList(RefreshBatteryList(*b.box)); }},
        {"Monitor", RunsOn::ExchangeQueue, [](ToolBench& b, const std::string&) { return wholeList(RefreshBatteryList(*b.box)); }},
        {"Rx 0x20", RunsOn::ExchangeQueue, [](ToolBench& b, const std::string&) { return BatteryRx(*b.box, "20").has_value(); }},
        {"Rx 0x16", RunsOn::ExchangeQueue, [](ToolBench& b, const std::string&) { return BatteryRx(*b.box, "16").has_value(); }},
        {"Tx 0x3A", RunsOn::Worker,
         [](ToolBench& b, const std::string&) {
             const auto request = PrepareBatteryTx("3A", "20 01 02");
             return request && SendBatteryTx(*b.box, *request) == 0;
         }},
        {"logged test", RunsOn::Worker, [](ToolBench& b, const std::string& file) { return RunTxTest(*b.box, file) == 0; },
         true},
        {"dump 48", RunsOn::Worker, [](ToolBench& b, const std::string& f) { return dumpAndSave(b, battery_operation::kDump48, f); },
         true},
        {"dump 65", RunsOn::Worker, [](ToolBench& b, const std::string& f) { return dumpAndSave(b, battery_operation::kDump65, f); },
         true},
        {"dump 67", RunsOn::Worker, [](ToolBench& b, const std::string& f) { return dumpAndSave(b, battery_operation::kDump67, f); },
         true},
        {"dump A1", RunsOn::Worker, [](ToolBench& b, const std::string& f) { return dumpAndSave(b, battery_operation::kDumpA1, f); },
         true},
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
    bool succeeded = false;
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
    runOn(op.runsOn, [&] { run.succeeded = op.run(b, file); }, stop);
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

// One word, a failure, naming `step`.
void expectFailureWord(const RunRecord& run, const std::string& step, const std::string& where) {
    EXPECT_FALSE(run.succeeded) << where;
    ASSERT_EQ(run.words.size(), 1u) << where << ": one word, not " << ::testing::PrintToString(run.words);
    EXPECT_TRUE(startsWith(run.words[0], step + ": ")) << where << ": says \"" << run.words[0] << "\"";
    EXPECT_EQ(run.kinds[0], platform::MessageKind::Error) << where;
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

std::string describe(const Operation& op, std::size_t index, const Step& step, const std::string& fault) {
    return std::string(op.name) + " | step " + std::to_string(index) + " \"" + step.text + "\" | " + fault;
}

TEST(BatteryFaultMatrix, EveryStepEndsWithOneWordUnderEveryFaultAndStop) {
    testing_support::TempDir dir;
    const auto started = std::chrono::steady_clock::now();
    int cases = 0;
    for (const Operation& op : operations()) {
        const std::string file = (dir.path() / "out.bin").string();
        const RunRecord clean = runOnce(op, file);
        ASSERT_TRUE(clean.succeeded) << op.name;
        ASSERT_TRUE(clean.words.empty()) << op.name << ": " << ::testing::PrintToString(clean.words);
        ASSERT_FALSE(clean.steps.empty()) << op.name;
        std::filesystem::remove(file);

        for (std::size_t i = 0; i < clean.steps.size(); ++i) {
            const Step& step = clean.steps[i];
            for (const auto& [tag, sub] : step.commands) {
                for (const BoxFault& f : kBoxFaults) {
                    const std::string where = describe(op, i, step, std::string(f.name) + " to sub-command " + std::to_string(sub));
                    const RunRecord run = runOnce(op, file, [&](ToolBench& b, std::size_t at, const auto&) {
                        if (at == i) b.usb.inject({.fault = f.fault, .tag = tag, .subCommand = sub, .length = f.length});
                    });
                    ++cases;
                    if (f.acknowledgesWrite && sub == i2c_command::kSmbusBlockWrite) {
                        EXPECT_TRUE(run.succeeded) << where;
                        EXPECT_TRUE(run.words.empty()) << where << ": " << ::testing::PrintToString(run.words);
                    } else {
                        expectFailureWord(run, step.text, where);
                    }
                    std::filesystem::remove(file);
                }
            }
            if (!step.commands.empty()) {
                const RunRecord run = runOnce(op, file, [&](ToolBench& b, std::size_t at, const auto&) {
                    if (at == i) b.usb.unplug();
                });
                ++cases;
                expectFailureWord(run, step.text, describe(op, i, step, "box unplugged"));
                std::filesystem::remove(file);
            }

            std::size_t raisedAt = 0;
            const RunRecord stopped = runOnce(op, file, [&](ToolBench& b, std::size_t at, const std::function<void()>& stop) {
                if (at != i) return;
                raisedAt = b.usb.trace().size();
                stop();
            });
            ++cases;
            const std::string where = describe(op, i, step, "stop");
            EXPECT_FALSE(stopped.succeeded) << where;
            ASSERT_EQ(stopped.words.size(), 1u) << where << ": " << ::testing::PrintToString(stopped.words);
            ASSERT_GT(stopped.steps.size(), i) << where;
            const std::string& last = stopped.steps.back().text;
            EXPECT_EQ(stopped.words[0], last + ": stopped.") << where;
            EXPECT_EQ(writesFrom(stopped, raisedAt), 0u) << where << ": a battery write after the stop";
            std::filesystem::remove(file);
        }

        if (!op.writesFile) continue;
        for (const std::string& refusing : {std::string("/dev/full"), (dir.path() / "missing" / "out.bin").string()}) {
            const RunRecord run = runOnce(op, refusing);
            ++cases;
            const std::string where = std::string(op.name) + " | file " + refusing;
            ASSERT_FALSE(run.steps.empty()) << where;
            expectFailureWord(run, run.steps.back().text, where);
            EXPECT_EQ(writesFrom(run, run.steps.back().traceAt), 0u) << where << ": a battery write after the refusal";
        }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("%d cases in %lld ms\n", cases, static_cast<long long>(ms.count()));
}

}  // namespace
