/*
 * Writes the program's defaults as a harness is built, so tests set their globals after that, and
 * turns beep lengths into tones that start with 1500.
 */
#include "tests/screens/ossel/ossel_fixture.h"

#include "screens/ossel/ossel_program.h"

namespace ossel_test {

namespace {

const testing_support::ScreenStateReset kOsselReset(ResetOsselScreenState);

}  // namespace

Harness::Harness() : ScreenHarness(g_LcdPortOssel, PresentLcdOssel, 480, 320, 0x123456) {
    OsselProgram().writeDefaults();
}

Tones Beeps(std::initializer_list<std::uint32_t> lengths) {
    Tones tones;
    for (const std::uint32_t ms : lengths) tones.emplace_back(1500, ms);
    return tones;
}

}  // namespace ossel_test
