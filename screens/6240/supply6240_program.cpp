#include "screens/6240/supply6240_program.h"

#include "lcd/display_ports.h"
#include "screens/6240/main_menu.h"
#include "screens/6240/screen_tables.h"

const ScreenProgram& Supply6240MirrorProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p;
        p.screens = g_Supply6240MirrorScreens;
        p.screenCount = kSupply6240MirrorScreenCount;
        p.menu = Supply6240MainMenu;
        p.port = &g_LcdPort6240;
        p.present = PresentLcd6240;
        p.panelWidth = 480;
        p.panelHeight = 320;
        return p;
    }();
    return program;
}
