/*
 * Guards the stop flag and its bookkeeping with one mutex, so an arrival cannot clear a stop the
 * running screens have yet to act on.
 */
#include "app/mirror_program_stop.h"

#include "lcd/display_ports.h"
#include "lcd/screen_wake.h"

void MirrorProgramStop::requestStop() {
    std::lock_guard lock(mutex_);
    g_LcdPort6240.stopFlag = 1;
    unseen_ = running_;
    // A new departure cancels the clear an earlier arrival left waiting.
    deferred_ = false;
    WakeScreen();
}

void MirrorProgramStop::release() {
    std::lock_guard lock(mutex_);
    if (unseen_) {
        deferred_ = true;
        return;
    }
    g_LcdPort6240.stopFlag = 0;
}

void MirrorProgramStop::enter() {
    std::lock_guard lock(mutex_);
    running_ = true;
}

void MirrorProgramStop::left() {
    std::lock_guard lock(mutex_);
    running_ = false;
    unseen_ = false;
    // With no arrival waiting, the flag stays raised until release().
    if (deferred_) g_LcdPort6240.stopFlag = 0;
    deferred_ = false;
}

MirrorProgramStop& TheMirrorProgramStop() {
    static MirrorProgramStop stop;
    return stop;
}
