#pragma once

#include "link/box_update.h"

class KestrinBox;

// What the firmware update needs of the mirror window.
using UpdateHost = BoxUpdateHost;

// The mirror window's update: the box update with the poll kept off, the mirror's texts and
// waits and its three developer image files, and every readout drawn again at the end.
int UpdateFirmware(KestrinBox& box, UpdateHost& host);
