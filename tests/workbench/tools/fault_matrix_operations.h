#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/workbench/tools/fault_matrix_bench.h"

namespace fault_matrix {

// How one run of an operation ended, as its user saw it.
struct Outcome {
    bool succeeded = false;          // by the operation's own result
    std::vector<std::string> words;  // every message box, or the text it returned
    std::string value;               // what it read, where it reads one
};

// An operation a user starts from the box and co-processor tools.
struct Operation {
    std::string name;
    bool hidLink = false;  // the link an unplug takes away; else the bulk link
    bool usesFiles = false;
    // Words a success may end with (none at all is fine too).
    std::vector<std::string> successWords;
    // The bench, set up as the window does before it starts the worker.
    std::function<std::unique_ptr<MatrixBench>()> make;
    // On the worker.
    std::function<Outcome(MatrixBench&)> run;
    // What a success must have done to the device or the disk.
    std::function<bool(const MatrixBench&, const Outcome&)> done;
};

std::vector<Operation> Operations();

}  // namespace fault_matrix
