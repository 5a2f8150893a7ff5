#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "tests/umockdev/emulated_tool_bench.h"

// The HID burns' and the memory dumps' step matrix over the real hidraw and libusb transports,
// against the box emulated at the kernel's hidraw and usbfs interfaces: at every step one fault
// of each kind the kernel gives (a reply cut short, a time-out, EIO, ENODEV, the node gone)
// and a stop, for one burn of each kind and a dump over each link. The bench runs on the wall
// clock; every case of every burn and dump is in tool_kernel_full_matrix_test.cpp.
namespace {

using fault_matrix::Operation;

std::string caseName(const testing::TestParamInfo<std::size_t>& info) {
    return fault_matrix::TestNameOf(emulated::CiKernelMatrixOperations().at(info.param));
}

class ToolMatrixOverTheKernel : public testing::TestWithParam<std::size_t> {};

TEST_P(ToolMatrixOverTheKernel, OneFaultOfEachKindAtEveryStepEndsWithOneWord) {
    const Operation op = emulated::CiKernelMatrixOperations().at(GetParam());
    const auto started = std::chrono::steady_clock::now();
    const int cases = fault_matrix::RunMatrix(
        emulated::EmulatedToolBenches(), op,
        [](const Operation& o, const std::vector<fault_matrix::Step>& steps, std::size_t k) {
            return fault_matrix::OneOfEachKind(emulated::EveryToolArmingFor(o, steps, k),
                                               emulated::kToolKernelFaultKinds);
        });
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("%s over the kernel: %d cases, %lld ms\n", op.name.c_str(), cases, static_cast<long long>(ms.count()));
}

INSTANTIATE_TEST_SUITE_P(Operations, ToolMatrixOverTheKernel,
                         testing::Range<std::size_t>(0, emulated::CiKernelMatrixOperations().size()), caseName);

}  // namespace
