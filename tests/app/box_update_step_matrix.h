#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/operation_context.h"
#include "tests/support/fault_kinds.h"
#include "sim/sim_box.h"
#include "update/box_update_profile.h"

// The box update's step matrix, over any bench that puts the simulated box behind a bulk
// transport: sim/'s own, or the real libusb one against the emulated kernel. The steps and
// what the box is sent during each come from a clean run, so a new step or a new exchange is
// covered without a new case.
namespace update_matrix {

// A box in its application, the update's window and the device-change handling around it.
class Bench {
public:
    virtual ~Bench() = default;
    virtual sim::SimBox& usb() = 0;
    // The update as a window runs it, its end shown; the end's code.
    virtual int run(const BoxUpdateProfile& profile) = 0;
    virtual std::vector<std::string> boxes() const = 0;
    // What the update asked to sleep so far.
    virtual std::uint64_t sleptMs() const = 0;
    // Lets the box finish what it was sent to do, then the user's remedy: the cable pulled and
    // put back. A box away comes back in its boot loader once it was sent there and not reset.
    virtual void bringBack(bool sentToBootLoader) = 0;

    bool sent(const std::string& text);
};

using BenchFactory = std::function<std::unique_ptr<Bench>()>;

struct Profile {
    const char* name;
    const BoxUpdateProfile& profile;
};

extern const Profile kProfiles[3];

// One step of a clean run and what the box was sent while it ran.
struct Step {
    std::string name;
    std::vector<std::string> sent;  // trace texts
    bool waits = false;             // it slept: a wait for the box
};

namespace kind = fault_kinds;

// How one case is armed as its step begins, and as the step before it begins.
struct Arming {
    std::string name;
    std::string kind;  // one of kind::, or the box's own fault ("err", "never leaving", ...)
    std::function<void(Bench&, platform::OperationContext&)> arm;
    std::function<void(Bench&)> armBefore = nullptr;
};

std::vector<Step> CleanSteps(const BenchFactory& make, const BoxUpdateProfile& profile);

// Every fault the simulated box can give for what the step sent, the bus's faults and a close.
std::vector<Arming> ArmingsFor(const Step& step, const Step* before);

using fault_kinds::OneOfEachKind;

// Runs the update with the case armed at step `k` and checks its end: one word naming the step
// it ended at, or a real success, and the update working again once the box is back.
void CheckCase(const BenchFactory& make, const Profile& profile, const std::vector<Step>& steps, std::size_t k,
               const Arming& arming);

// The armings of step `k` of a clean run.
using ArmingsOf = std::function<std::vector<Arming>(const std::vector<Step>& steps, std::size_t k)>;

// Every step of each profile with the armings `armingsOf` gives; the count of cases run.
int RunMatrix(const BenchFactory& make, std::span<const Profile> profiles, const ArmingsOf& armingsOf);

}  // namespace update_matrix
