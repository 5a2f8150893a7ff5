/*
 * Runs the shared box update with the mirror's profile and returns its result unchanged.
 */
#include "app/firmware_update.h"

int UpdateFirmware(KestrinBox& box, UpdateHost& host) { return RunBoxUpdate(box, kMirrorUpdateProfile, host); }
