// The box update, run by each of its three tools over sim/'s transport, failed at every step in
// every way the box can fail there, and stopped at every step: each run ends with one word that
// names the step it ended at, or with a real success, and the update works again once the box
// is back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "tests/app/box_update_step_matrix.h"
#include "tests/app/update_bench.h"
#include "tests/support/watchdog.h"

namespace {

using update_testing::UpdateBench;

// The matrix's bench over the simulated bus, on the simulated clock.
class SimulatedMatrixBench final : public update_matrix::Bench {
public:
    sim::SimBox& usb() override { return b_.usb; }
    int run(const BoxUpdateProfile& profile) override { return b_.run(profile); }
    std::vector<std::string> boxes() const override { return b_.prompts.boxes(); }
    std::uint64_t sleptMs() const override { return b_.sleeper.sleptMs(); }
    void bringBack(bool sentToBootLoader) override {
        b_.onDeparture = nullptr;
        b_.onArrival = nullptr;
        for (int i = 0; i < 10; ++i) {
            b_.clock.advance(100);
            b_.deviceChanges();
        }
        const sim::BusState away = sentToBootLoader ? sim::BusState::BootLoader : sim::BusState::Application;
        const sim::BusState state = b_.usb.state() == sim::BusState::Absent ? away : b_.usb.state();
        b_.usb.unplug();
        b_.deviceChanges();
        b_.usb.plugIn(state);
        b_.deviceChanges();
        b_.usb.clearTrace();
    }

private:
    UpdateBench b_;
};

TEST(BoxUpdateStepMatrix, EveryStepFailedOrStoppedEndsWithTheWordOfItsStep) {
    testing_support::Watchdog watchdog("the box update's step matrix", std::chrono::seconds(100));
    const int cases = update_matrix::RunMatrix(
        [] { return std::make_unique<SimulatedMatrixBench>(); }, update_matrix::kProfiles,
        [](const std::vector<update_matrix::Step>& steps, std::size_t k) {
            return update_matrix::ArmingsFor(steps[k], k > 0 ? &steps[k - 1] : nullptr);
        });
    std::printf("the box update's step matrix ran %d cases\n", cases);
}

}  // namespace
