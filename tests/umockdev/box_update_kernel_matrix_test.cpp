#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/umockdev/emulated_update_bench.h"

// The box update's step matrix over the real libusb transport and device watcher, against the
// box emulated at the kernel's usbfs interface: at every step of the mirror's update, one fault
// of each kind the kernel gives (a reply cut short, a time-out, EIO, ENODEV, the node gone)
// and a close, a case of its own per kind so that they run side by side. The bench runs on the
// wall clock; every case of every profile is in box_update_kernel_full_matrix_test.cpp.
namespace {

class BoxUpdateStepMatrixOverTheKernel : public ::testing::TestWithParam<std::string> {};

TEST_P(BoxUpdateStepMatrixOverTheKernel, AFaultOfTheKindAtEveryStepEndsWithTheWordOfItsStep) {
    const std::string kind = GetParam();
    const int cases = update_matrix::RunMatrix(
        [] { return std::make_unique<emulated::EmulatedUpdateBench>(); },
        std::span(update_matrix::kProfiles, 1),
        [&](const std::vector<update_matrix::Step>& steps, std::size_t k) {
            return update_matrix::OneOfEachKind(emulated::EveryArmingFor(steps, k), {kind});
        });
    std::printf("the box update's step matrix over the kernel ran %d cases of %s\n", cases, kind.c_str());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoxUpdateStepMatrixOverTheKernel, ::testing::ValuesIn(emulated::kKernelFaultKinds),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                             std::string name;
                             for (const char c : p.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
