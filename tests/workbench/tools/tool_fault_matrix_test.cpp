#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "tests/workbench/tools/fault_matrix_steps.h"

// The box and co-processor tools' step matrix over sim/'s transports: every fault the box, the
// chips and the disk can give at every step, and a stop.
namespace {

using fault_matrix::Operation;

std::string caseName(const testing::TestParamInfo<std::size_t>& info) {
    return fault_matrix::TestNameOf(fault_matrix::Operations().at(info.param));
}

class FaultMatrix : public testing::TestWithParam<std::size_t> {};

TEST_P(FaultMatrix, EveryStepEndsWithOneWordUnderEveryFaultAndAStop) {
    const Operation op = fault_matrix::Operations().at(GetParam());
    const auto started = std::chrono::steady_clock::now();
    const int cases = fault_matrix::RunMatrix(
        [](const fault_matrix::BenchShape& shape) { return std::make_unique<fault_matrix::SimulatedMatrixBench>(shape); },
        op, [](const Operation& o, const std::vector<fault_matrix::Step>& steps, std::size_t k) {
            return fault_matrix::ArmingsFor(o, steps[k]);
        });
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("%s: %d cases, %lld ms\n", op.name.c_str(), cases, static_cast<long long>(ms.count()));
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultMatrix, testing::Range<std::size_t>(0, fault_matrix::Operations().size()), caseName);

}  // namespace
