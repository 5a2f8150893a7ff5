/*
 * Lists the screen functions in g_ScreenIndex order, so moving an entry changes which screen an
 * index runs; the configuration screen must stay at entry 6 to match kBQN5214ConfigIndex.
 */
#include "screens/bqn5214/screen_tables.h"

#include "screens/bqn5214/charger_screen.h"
#include "screens/bqn5214/config_screen.h"
#include "screens/bqn5214/digits_screen.h"
#include "screens/bqn5214/needle_screen.h"
#include "screens/bqn5214/wattmeter_screen.h"
#include "screens/bqn5214/wave_screen.h"

const SCREEN_FUNC g_BQN5214Screens[kBQN5214ScreenCount] = {
    BQN5214NeedleScreen, BQN5214DigitsScreen, BQN5214WaveScreen,   BQN5214WattMeterScreen,
    BQN5214QcScreen,     BQN5214PdScreen,     BQN5214ConfigScreen,
};
