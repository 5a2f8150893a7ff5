#include "tools/screenshots/showcase.h"

#include "screens/6240/supply6240_program.h"
#include "screens/ossel/ossel_program.h"
#include "tools/screenshots/ossel_showcase.h"
#include "tools/screenshots/supply6240_showcase.h"

namespace {

constexpr const char* kSupply6240Screens[] = {"meter", "digits", "wave", "wattmeter", "charger", "config", "menu"};
constexpr const char* kOsselScreens[] = {"complex", "digits", "wattmeter", "shorter", "welder", "wave",
                                         "battery", "qc",     "pd",        "config",  "menu"};

const Showcase kShowcases[] = {
    {"6240", Supply6240MirrorProgram, kSupply6240Screens, 4, ApplySupply6240ShowcaseState, AdvanceSupply6240Showcase},
    {"ossel", OsselProgram, kOsselScreens, 2, ApplyOsselShowcaseState, AdvanceOsselShowcase},
};

}  // namespace

std::span<const Showcase> Showcases() { return kShowcases; }
