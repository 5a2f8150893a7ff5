/*
 * Reads the box's telemetry record over the bulk link, preceded on request by its state record,
 * and passes a key code found in the telemetry to the key queue. Both public reads share one
 * locked routine: one waits for the bulk lock, the other gives up at once if it is taken.
 */
#include "lcd/key_queue.h"
#include "base/byte_order.h"
#include "link/box_bulk_link.h"

int BoxBulkLink::SysReadScreen(bool withState) {
    std::lock_guard lock(bulkMutex_);
    // The outcome is dropped here: the caller gets 0 even when the read failed.
    readScreenLocked(withState);
    return 0;
}

BoxBulkLink::PollResult BoxBulkLink::TryReadScreen() {
    std::unique_lock lock(bulkMutex_, std::try_to_lock);
    if (!lock.owns_lock()) return PollResult::Busy;
    return readScreenLocked(false) ? PollResult::Read : PollResult::Failed;
}

bool BoxBulkLink::readScreenLocked(bool withState) {
    Reply reply;
    if (withState) {
        // Polls a duplicated record left one behind still read whole records; the state read
        // would take the head of the stale one for the state.
        drainLocked(kLeftoverQuietMs);
        const auto packet = BuildBulkPacket({kTagSys, sys_command::kState, 0, 0, state_record::kSize});
        if (exchangeLocked(packet.data(), reply, static_cast<int>(state_record::kSize), kScreenTimeoutMs) < 0 ||
            reply.length != static_cast<int>(state_record::kSize)) {
            return false;
        }
        // Applied before the telemetry is requested, so the new state stays in force even if that
        // second exchange fails.
        ApplyStateRecord(reply.bytes.data());
    }
    const auto packet = BuildBulkPacket({kTagSys, sys_command::kTelemetry, 0, 0, telemetry_record::kSize});
    if (exchangeLocked(packet.data(), reply, static_cast<int>(telemetry_record::kSize), kScreenTimeoutMs) < 0 ||
        reply.length != static_cast<int>(telemetry_record::kSize)) {
        return false;
    }
    ApplyTelemetry(reply.bytes.data(), withState);
    const std::uint16_t key = ReadU16Le(&reply.bytes[telemetry_record::kKeyCode]);
    // A zero key code queues nothing.
    if (key != 0) PushKey(key);
    return true;
}
