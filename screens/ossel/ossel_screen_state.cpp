/*
 * Defines the one shared state, starting from the member defaults.
 */
#include "screens/ossel/ossel_screen_state.h"

OsselScreenState g_OsselState;
