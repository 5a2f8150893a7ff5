#include "screens/hotair617/hotair617_program.h"

#include "lcd/display_ports.h"
#include "screens/hotair617/cool_down.h"
#include "screens/hotair617/curve_screen.h"
#include "screens/hotair617/factory_adjust.h"
#include "screens/hotair617/program_defaults.h"
#include "screens/hotair617/simple_screen.h"
#include "screens/hotair617/standard_screen.h"
#include "screens/hotair617/user_setup.h"

const SCREEN_FUNC g_HotAir617Screens[kHotAir617ScreenCount] = {HotAir617StandardScreen, HotAir617SimpleScreen,
                                                               HotAir617CurveScreen, HotAir617CoolDownScreen,
                                                               HotAir617FactoryAdjust};

const ScreenProgram& HotAir617Program() {
    static const ScreenProgram program = [] {
        ScreenProgram p;
        p.screens = g_HotAir617Screens;
        p.screenCount = kHotAir617ScreenCount;
        p.port = &g_LcdPortHotAir617;
        p.present = PresentLcdPyrrin;
        p.writeDefaults = HotAir617WriteDefaults;
        p.panelWidth = 480;
        p.panelHeight = 320;
        p.setup = HotAir617UserSetup;
        return p;
    }();
    return program;
}
