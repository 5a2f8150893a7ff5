/*
 * Defines the one state record the BQN5214D screens share.
 */
#include "screens/bqn5214/bqn5214_screen_state.h"

BQN5214ScreenState g_BQN5214State;
