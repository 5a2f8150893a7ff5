#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "tests/umockdev/emulated_tool_bench.h"

// The whole step matrix of every HID burn and memory dump over the real hidraw and libusb
// transports, against the box emulated at the kernel's hidraw and usbfs interfaces: every
// fault the box and the kernel can give at every step, and a stop. It runs on the wall clock
// for over an hour, so CI skips its label; run it with
//   ctest --test-dir build/default -L full_matrix (the presets leave that label out)
namespace {

using fault_matrix::Operation;

std::string caseName(const testing::TestParamInfo<std::size_t>& info) {
    return fault_matrix::TestNameOf(emulated::KernelMatrixOperations().at(info.param));
}

class ToolFullMatrixOverTheKernel : public testing::TestWithParam<std::size_t> {};

TEST_P(ToolFullMatrixOverTheKernel, EveryStepFailedOrStoppedEndsWithOneWord) {
    const Operation op = emulated::KernelMatrixOperations().at(GetParam());
    const auto started = std::chrono::steady_clock::now();
    const int cases = fault_matrix::RunMatrix(emulated::EmulatedToolBenches(), op, emulated::EveryToolArmingFor);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("%s over the kernel, whole: %d cases, %lld ms\n", op.name.c_str(), cases,
                static_cast<long long>(ms.count()));
}

INSTANTIATE_TEST_SUITE_P(Operations, ToolFullMatrixOverTheKernel,
                         testing::Range<std::size_t>(0, emulated::KernelMatrixOperations().size()), caseName);

}  // namespace
