#include "screens/bqn5214/bqn5214_program.h"

#include <cstddef>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/charger_screen.h"
#include "screens/bqn5214/config_screen.h"
#include "screens/bqn5214/main_menu.h"
#include "screens/bqn5214/screen_tables.h"
#include "screens/bqn5214/wave_screen.h"

void WriteBQN5214Defaults() {
    g_SetVoltage = 5000;
    g_SetCurrent = 4000;
    g_BeepOn = 1;
    g_ScreenIndex = 0;
    g_Language = 1;
    g_MeterScale = 0;
    g_OutputOn = 1;
    g_ProtectVoltage = 5000;
    for (std::size_t i = 0; i < 5; ++i) {
        const auto value = static_cast<std::uint16_t>(1000 * (i + 1));
        g_MemoryPairs[2 * i] = value;
        g_MemoryPairs[2 * i + 1] = value;
    }
}

void ResetBQN5214ScreenState() {
    g_BQN5214MenuSelection = 0;
    g_BQN5214ConfigItem = 0;
    g_BQN5214WaveIndex = 0;
    g_BQN5214Charger = {};
}

const ScreenProgram& BQN5214Program() {
    static const ScreenProgram program{.screens = g_BQN5214Screens,
                                       .screenCount = kBQN5214ScreenCount,
                                       .menu = BQN5214MainMenu,
                                       .port = &g_LcdPortBQN5214,
                                       .present = PresentLcdBQN5214,
                                       .writeDefaults = WriteBQN5214Defaults,
                                       .panelWidth = 480,
                                       .panelHeight = 320};
    return program;
}
