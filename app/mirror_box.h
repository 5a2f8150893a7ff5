#pragma once

#include "link/kestrin_box.h"

// The mirror window's box, for the code that reaches it without the window.
extern KestrinBox* g_pBox;
