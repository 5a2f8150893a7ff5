#include "tools/screenshots/showcase.h"

#include "screens/6240/supply6240_program.h"
#include "tools/screenshots/supply6240_showcase.h"
#include "tools/screenshots/bqn5214_showcase.h"

namespace {

constexpr const char* kSupply6240Screens[] = {"meter", "digits", "wave", "wattmeter", "charger", "config", "menu"};
constexpr const char* kBQN5214Screens[] = {"needle", "digits", "wave", "wattmeter", "qc", "pd", "config", "menu"};

const Showcase kShowcases[] = {
    {"6240", Supply6240MirrorProgram, kSupply6240Screens, 4, ApplySupply6240ShowcaseState, AdvanceSupply6240Showcase},
    {"bqn5214", BQN5214ShowcaseProgram, kBQN5214Screens, 2, ApplyBQN5214ShowcaseState, AdvanceBQN5214Showcase},
};

}  // namespace

std::span<const Showcase> Showcases() { return kShowcases; }
