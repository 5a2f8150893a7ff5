/*
 * Copies the station's program once, swaps its screen list for the main and standby screens, and
 * keeps everything else; the state function sets only the language, leaving other values
 * untouched.
 */
#include "tools/screenshots/fenn48_showcase.h"

#include "lcd/screen_control.h"
#include "screens/fenn48/fenn48_program.h"
#include "screens/fenn48/main_screen.h"
#include "screens/fenn48/standby_screen.h"

namespace {

const SCREEN_FUNC kScreens[] = {Fenn48MainScreen, Fenn48StandbyScreen};

}  // namespace

const ScreenProgram& Fenn48ShowcaseProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p = Fenn48Program();
        p.screens = kScreens;
        p.screenCount = std::size(kScreens);
        return p;
    }();
    return program;
}

void ApplyFenn48ShowcaseState(std::uint8_t language) { g_Language = language; }
