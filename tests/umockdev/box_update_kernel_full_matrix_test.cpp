#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "tests/umockdev/emulated_update_bench.h"

// The whole box update's step matrix of its three profiles over the real libusb transport,
// against the box emulated at the kernel's usbfs interface: every fault the box and the kernel
// can give at every step, and a close. It runs on the wall clock for about an hour, so CI skips
// its label; run it with
//   ctest --test-dir build/default -L full_matrix (the presets leave that label out)
namespace {

TEST(BoxUpdateFullStepMatrixOverTheKernel, EveryStepFailedOrStoppedEndsWithTheWordOfItsStep) {
    const int cases = update_matrix::RunMatrix(
        [] { return std::make_unique<emulated::EmulatedUpdateBench>(); }, update_matrix::kProfiles,
        emulated::EveryArmingFor);
    std::printf("the box update's full step matrix over the kernel ran %d cases\n", cases);
}

}  // namespace
