#include "screens/common/running_program.h"

#include <atomic>

namespace {

// Atomic: successive screen threads set it without a lock between them.
std::atomic<LCD_PORT*> g_runningPort{nullptr};
std::atomic<PresentFunction> g_runningPresent{nullptr};

}  // namespace

void SetRunningProgram(LCD_PORT* port, PresentFunction present) {
    g_runningPort.store(port, std::memory_order_relaxed);
    g_runningPresent.store(present, std::memory_order_relaxed);
}

LCD_PORT* RunningPort() { return g_runningPort.load(std::memory_order_relaxed); }
PresentFunction RunningPresent() { return g_runningPresent.load(std::memory_order_relaxed); }
