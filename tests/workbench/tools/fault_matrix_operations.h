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

// What an operation runs over: the HID burns and the memory dumps are the box's own, the
// co-processor and console tools speak to the chips behind it.
enum class Family { HidBurn, Dump, Coprocessor, Console };

// An operation a user starts from the box and co-processor tools.
struct Operation {
    std::string name;
    bool hidLink = false;  // the link an unplug takes away; else the bulk link
    bool usesFiles = false;
    // Words a success may end with (none at all is fine too).
    std::vector<std::string> successWords;
    Family family = Family::HidBurn;
    BenchShape shape;
    // What the window does before it starts the worker; again after the box was brought back.
    std::function<void(Bench&)> prepare;
    // On the worker.
    std::function<Outcome(Bench&)> run;
    // What a success must have done to the device or the disk.
    std::function<bool(Bench&, const Outcome&)> done;

    // The bench `factory` makes for the shape, prepared.
    std::unique_ptr<Bench> make(const BenchFactory& factory) const;
};

std::vector<Operation> Operations();

}  // namespace fault_matrix
