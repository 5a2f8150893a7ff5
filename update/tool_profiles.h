#pragma once

#include "update/box_update_profile.h"

// The mirror window's Update button, the welcome page's "Device Update" and the device-update
// dialog.
extern const BoxUpdateProfile kMirrorUpdateProfile;
extern const BoxUpdateProfile kWelcomeUpdateProfile;
extern const BoxUpdateProfile kDialogUpdateProfile;
