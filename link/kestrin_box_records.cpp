/*
 * Asks the box for its state record, when wanted, and then its telemetry, and queues a reported
 * key. State is applied before telemetry is requested, so it stays applied if the telemetry
 * exchange fails.
 */
#include "lcd/key_queue.h"
#include "link/byte_order.h"
#include "link/kestrin_box.h"

int KestrinBox::SysReadScreen(bool withState) {
    // Held across both exchanges, so no other holder of this mutex gets between them.
    std::lock_guard lock(bulkMutex_);
    Reply reply;
    if (withState) {
        const auto packet = BuildBulkPacket({kTagSys, 6, 0, 0, state_record::kSize});
        if (exchangeLocked(packet.data(), reply, kScreenTimeoutMs) < 0 ||
            reply.length != static_cast<int>(state_record::kSize)) {
            return 0;
        }
        ApplyStateRecord(reply.bytes.data());
    }
    const auto packet = BuildBulkPacket({kTagSys, 7, 0, 0, telemetry_record::kSize});
    if (exchangeLocked(packet.data(), reply, kScreenTimeoutMs) < 0 ||
        reply.length != static_cast<int>(telemetry_record::kSize)) {
        return 0;
    }
    ApplyTelemetry(reply.bytes.data(), withState);
    // Zero means no key and is not queued.
    const std::uint16_t key = ReadU16Le(&reply.bytes[telemetry_record::kKeyCode]);
    if (key != 0) PushKey(key);
    return 0;
}
