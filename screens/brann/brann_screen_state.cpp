/*
 * Holds the single state object that the Brann screens share.
 */
#include "screens/brann/brann_screen_state.h"

BrannScreenState g_BrannState;
