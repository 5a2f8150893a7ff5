/*
 * Sends sleeps through a replaceable slot whose default blocks the calling thread.
 */
#include "platform/sleep.h"

#include <chrono>
#include <thread>

#include "platform/service_slot.h"

namespace platform {
namespace {

class ThreadSleeper final : public Sleeper {
public:
    void sleepMs(std::uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

ThreadSleeper g_threadSleeper;
// Refers to the sleeper above, which is used again after setSleeper(nullptr).
ServiceSlot<Sleeper> g_sleeperSlot{g_threadSleeper};

}  // namespace

Sleeper& sleeper() { return g_sleeperSlot.get(); }
void setSleeper(Sleeper* s) { g_sleeperSlot.set(s); }

}  // namespace platform
