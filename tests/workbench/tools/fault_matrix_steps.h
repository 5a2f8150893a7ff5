#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/tool_worker.h"
#include "tests/support/fault_kinds.h"
#include "tests/workbench/tools/fault_matrix_operations.h"

// The box tools' step matrix, over any bench: each operation runs once clean while its steps
// and what the box saw in each are recorded; then, for every step, each fault the box, the
// chips, the disk or the kernel can give with what that step exchanged, and a stop, is raised
// as the step begins. Whatever happens, the operation must end with one word: a failure that
// names its step (a stop names the step it stopped at), or a success that really happened;
// and it works again once the box is brought back. The cases come from the recording, so a
// new step is covered as soon as it is named.
namespace fault_matrix {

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

namespace kind = fault_kinds;

// How one case is armed as its step begins, on the worker.
struct Arming {
    std::string name;
    std::string kind;  // one of kind::, or the box's own fault ("err", "never leaving", ...)
    std::function<void(Bench&, platform::ToolWorker&)> arm;
    // The box keeps the fault after a replug, so it cannot work again on this bench.
    bool outlivesReplug = false;
};

std::vector<Step> CleanSteps(const BenchFactory& make, const Operation& op);

// Every fault sim/'s box, chips and disk give for what the step exchanged, the unplug and a stop.
std::vector<Arming> ArmingsFor(const Operation& op, const Step& step);

using fault_kinds::OneOfEachKind;

// Runs the operation with the case armed at step `k` and checks its end; after a failure,
// brings the box back and checks that the operation works again.
void CheckCase(const BenchFactory& make, const Operation& op, const std::vector<Step>& steps, std::size_t k,
               const Arming& arming);

// The armings of step `k` of a clean run.
using ArmingsOf = std::function<std::vector<Arming>(const Operation& op, const std::vector<Step>& steps, std::size_t k)>;

// Every step of the operation with the armings `armingsOf` gives; the count of cases run.
int RunMatrix(const BenchFactory& make, const Operation& op, const ArmingsOf& armingsOf);

// The test name of an operation: its name's letters and digits.
std::string TestNameOf(const Operation& op);

}  // namespace fault_matrix
