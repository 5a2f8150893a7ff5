/*
 * Defines the one g_DrellState, which starts from its members' defaults.
 */
#include "screens/drell/drell_screen_state.h"

DrellScreenState g_DrellState;
