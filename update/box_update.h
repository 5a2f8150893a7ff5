#pragma once

#include "platform/operation_end.h"
#include "update/box_update_host.h"
#include "update/box_update_profile.h"

class KestrinBox;

// Finds the box's image, puts the box into its boot loader, downloads the image as "APP" and
// resets it; without an image the box is left running its application. Ends with code 0 and no
// text once the box has left the bus after the reset; else -1 or -2 by the failing stage, with
// that stage's word as an error. The box leaving and coming back is seen in the link the
// window's device-change handling closes and opens.
OperationEnd RunBoxUpdate(KestrinBox& box, const BoxUpdateProfile& profile, BoxUpdateHost& host);
