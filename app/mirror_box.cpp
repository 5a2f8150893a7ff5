/*
 * Holds the shared box pointer, null until other code sets it.
 */
#include "app/mirror_box.h"

KestrinBox* g_pBox = nullptr;
