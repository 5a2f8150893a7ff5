#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "tests/umockdev/emulated_update_bench.h"

// The box update's step matrix over the real libusb transport and device watcher, against the
// box emulated at the kernel's usbfs interface: at every step of the mirror's update, one fault
// of each kind the kernel gives (a reply cut short, a time-out, EIO, ENODEV, the node gone)
// and a close. The bench runs on the wall clock; every case of every profile is in
// box_update_kernel_full_matrix_test.cpp.
namespace {

TEST(BoxUpdateStepMatrixOverTheKernel, OneFaultOfEachKindAtEveryStepEndsWithTheWordOfItsStep) {
    const int cases = update_matrix::RunMatrix(
        [] { return std::make_unique<emulated::EmulatedUpdateBench>(); },
        std::span(update_matrix::kProfiles, 1),
        [](const std::vector<update_matrix::Step>& steps, std::size_t k) {
            return update_matrix::OneOfEachKind(emulated::EveryArmingFor(steps, k), emulated::kKernelFaultKinds);
        });
    std::printf("the box update's step matrix over the kernel ran %d cases\n", cases);
}

}  // namespace
