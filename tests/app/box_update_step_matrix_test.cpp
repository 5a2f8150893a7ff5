// The box update, run by each of its three tools over sim/'s transport, failed at every step in
// every way the box can fail there, and stopped at every step: each run ends with one word that
// names the step it ended at, or with a real success, and the update works again once the box
// is back.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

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

// A case per profile, so that the three run side by side.
class BoxUpdateStepMatrix : public ::testing::TestWithParam<int> {};

TEST_P(BoxUpdateStepMatrix, EveryStepFailedOrStoppedEndsWithTheWordOfItsStep) {
    const update_matrix::Profile& profile = update_matrix::kProfiles[GetParam()];
    testing_support::Watchdog watchdog(std::string("the box update's step matrix of the ") + profile.name,
                                       std::chrono::seconds(170));
    const int cases = update_matrix::RunMatrix(
        [] { return std::make_unique<SimulatedMatrixBench>(); }, std::span(&profile, 1),
        [](const std::vector<update_matrix::Step>& steps, std::size_t k) {
            return update_matrix::ArmingsFor(steps[k], k > 0 ? &steps[k - 1] : nullptr);
        });
    std::printf("the box update's step matrix of the %s ran %d cases\n", profile.name, cases);
}

INSTANTIATE_TEST_SUITE_P(Profiles, BoxUpdateStepMatrix, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& p) {
                             std::string name;
                             for (const char c : std::string(update_matrix::kProfiles[p.param].name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
