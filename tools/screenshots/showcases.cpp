/*
 * Holds the table that the screenshot run walks, one row for each program, tying its screens to
 * the functions that set and move its readings. The rows are drawn in order, and the first that
 * fails ends the run, leaving those after it undrawn. A row stores its program as a function,
 * which is called when its pictures are made and not while the table is built.
 */
#include "tools/screenshots/showcase.h"

#include "screens/6240/supply6240_program.h"
#include "screens/brann/brann_program.h"
#include "screens/drell/drell_program.h"
#include "screens/ossel/ossel_program.h"
#include "screens/station826/station826_program.h"
#include "tools/screenshots/bqn5214_showcase.h"
#include "tools/screenshots/brann_showcase.h"
#include "tools/screenshots/drell_showcase.h"
#include "tools/screenshots/fenn48_showcase.h"
#include "tools/screenshots/hotair617_showcase.h"
#include "tools/screenshots/kaldercable_showcase.h"
#include "tools/screenshots/ossel_showcase.h"
#include "tools/screenshots/station826_showcase.h"
#include "tools/screenshots/supply6240_showcase.h"

namespace {

// A name's position is both the screen index given to the renderer and the number in the file
// name: "wave" at position 2 becomes 6240/2-wave-en.png. Names must therefore follow the program's
// own screen order, and the array's length sets how many indexes are drawn.
constexpr const char* kSupply6240Screens[] = {"meter", "digits", "wave", "wattmeter", "charger", "config", "menu"};
constexpr const char* kBQN5214Screens[] = {"needle", "digits", "wave", "wattmeter", "qc", "pd", "config", "menu"};
constexpr const char* kOsselScreens[] = {"complex", "digits", "wattmeter", "shorter", "welder", "wave",
                                         "battery", "qc",     "pd",        "config",  "menu"};
constexpr const char* kDrellScreens[] = {"needlewave", "digital",    "wave",    "needlemeter", "multimeter",
                                         "wattmeter",  "charger",    "config",  "menu"};
constexpr const char* kBrannScreens[] = {"complex", "digits", "power", "shorter", "cables", "battery",
                                        "qc",      "pd",     "welder", "config",  "menu"};
constexpr const char* kFenn48Screens[] = {"main", "standby"};
constexpr const char* kHotAir617Screens[] = {"standard", "simple", "curve", "cooldown", "factory", "setup", "set"};
constexpr const char* kKalderCableScreens[] = {"standard", "simple", "analog", "setup"};
constexpr const char* kStation826Screens[] = {"setup", "temp", "power", "diag", "status", "status-b", "dual", "saver"};

// The number after the names takes languages from the front of the list: 4 gives the 6240 7 x 4 =
// 28 pictures, while 2 stops after en and zh. Where the advance function is nullptr, the row moves
// no readings between ticks.
const Showcase kShowcases[] = {
    {"6240", Supply6240MirrorProgram, kSupply6240Screens, 4, ApplySupply6240ShowcaseState, AdvanceSupply6240Showcase},
    {"bqn5214", BQN5214ShowcaseProgram, kBQN5214Screens, 2, ApplyBQN5214ShowcaseState, AdvanceBQN5214Showcase},
    {"ossel", OsselProgram, kOsselScreens, 2, ApplyOsselShowcaseState, AdvanceOsselShowcase},
    {"drell", DrellProgram, kDrellScreens, 2, ApplyDrellShowcaseState, AdvanceDrellShowcase},
    {"brann", BrannProgram, kBrannScreens, 2, ApplyBrannShowcaseState, AdvanceBrannShowcase},
    {"fenn48", Fenn48ShowcaseProgram, kFenn48Screens, 2, ApplyFenn48ShowcaseState, nullptr},
    {"station826", Station826Program, kStation826Screens, 2, ApplyStation826ShowcaseState, nullptr},
    {"hotair617", HotAir617ShowcaseProgram, kHotAir617Screens, 2, ApplyHotAir617ShowcaseState, AdvanceHotAir617Showcase},
    {"kaldercable", KalderCableShowcaseProgram, kKalderCableScreens, 2, ApplyKalderCableShowcaseState, nullptr, true},
};

}  // namespace

// The array has static storage, so the span stays valid after the call.
std::span<const Showcase> Showcases() { return kShowcases; }
