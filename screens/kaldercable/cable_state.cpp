/*
 * Keeps the one KalderCableState behind CableState(), shared by reference.
 */
#include "screens/kaldercable/cable_state.h"

namespace {

KalderCableState g_state;

}  // namespace

KalderCableState& CableState() { return g_state; }

void ResetKalderCableState() { g_state = KalderCableState{}; }
