/*
 * Puts the station's globals into one fixed state, which the tool applies for each picture. Its
 * row in the showcase table has no advance function, so the temperature curves are filled here in
 * full rather than built up tick by tick.
 */
#include "tools/screenshots/station826_showcase.h"

#include <cmath>

#include "lcd/pid_controller.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_random.h"
#include "screens/station826/setup_frame.h"

void ApplyStation826ShowcaseState(std::uint8_t language) {
    g_Readings.reset();
    g_Language = language;
    g_HeatSpeed = 1;
    g_TempStep = 10;
    // The sleep, set and preset temperatures below all lie between these two limits, so narrowing
    // the limits means checking those values too.
    g_MaxTemp = 450;
    g_MinTemp = 100;
    g_TempSetSave = 1;
    g_SleepDelay = 300;
    g_SleepTemp = 200;
    g_HibernateDelay = 1800;
    g_PowerOnProtect = 0;
    g_LcdBrightness = 80;
    g_BeepOn = 1;
    g_BoxNumber = 826;
    g_SetupItem = 2;
    g_SetTemp = 320;
    g_IronSetTemp = 280;
    const std::uint16_t presets[4] = {250, 300, 350, 400};
    for (int i = 0; i < 4; ++i) {
        g_Presets1[i] = presets[i];
        g_Presets2[i] = presets[i];
    }
    g_PresetIndex = 1;
    g_PresetIndex2 = 2;
    g_PresetMode = 0;
    g_IronTemp = 318;
    g_Iron2Temp = 276;
    // Both curves start at the temperatures set above, 318 and 276. At i = 47 the first has fallen
    // to 118 and the second to 182, so neither goes negative before the unsigned cast.
    for (int i = 0; i < 48; ++i) {
        g_IronTempCurve[i] = static_cast<std::uint16_t>(318 - 4 * i + 12 * std::sin(i * 0.5));
        g_Iron2TempCurve[i] = static_cast<std::uint16_t>(276 - 2 * i);
    }
    g_IronState = 3;
    g_Iron2State = 4;
    g_Iron2StandSeconds = 42;
    g_IronHeaterOn = 1;
    g_IronRunFlag = 1;
    g_PidOutput = 45;
    g_IronSensorRaw = 1234;
    g_Iron2SensorRaw = 987;
    g_IronTcValue = 412;
    g_Iron2TcValue = 365;
    g_StationVoltage1 = 24012;
    g_StationVoltage2 = 12005;
    g_ClockHour = 9;
    g_ClockMinute = 41;
    g_ClockSecond = 7;
    // A fixed seed restarts the random sequence, so what the screens draw from it repeats from run
    // to run.
    ScreenRandom().seed(1);
}
