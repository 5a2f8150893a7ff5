#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "link/box_records.h"
#include "link/bulk_read_data.h"
#include "link/bulk_transport.h"
#include "platform/progress_sink.h"

// The adapter box's USB bulk link: open and close, the box information, the commands, the
// screen reads and the download. One lock is held around each whole exchange (command and
// reply) and around open and close; the information has a lock of its own, so the UI thread
// reads it while an exchange runs.
class BoxBulkLink {
public:
    static constexpr std::uint8_t kEndpointOut = 0x01;
    static constexpr std::uint8_t kEndpointIn = 0x81;
    static constexpr unsigned kOutTimeoutMs = 5000;
    static constexpr unsigned kSysTimeoutMs = 5000;
    static constexpr unsigned kDataTimeoutMs = 8000;
    static constexpr unsigned kScreenTimeoutMs = 200;
    static constexpr unsigned kBusTimeoutMs = 1000;
    // Longer than the box takes to answer: a drain read that waits this long finds it silent.
    static constexpr unsigned kDrainQuietMs = 100;
    // Before a screen start's state read: what a duplicated reply left is already in the box
    // and comes at once.
    static constexpr unsigned kLeftoverQuietMs = 10;
    static constexpr std::uint32_t kMaxReadBytes = bulk_reply::kDataBytes;
    static constexpr std::uint32_t kMaxSmbusReadBytes = bulk_reply::kSmbusBytes;
    // "sys" 1: the box answers with the raw bytes, in IN transfers of at most this many.
    static constexpr int kMemoryTransferBytes = 2048;
    static constexpr unsigned kMemoryTimeoutMs = 5000;

    explicit BoxBulkLink(BulkTransport& bulk);
    BoxBulkLink(const BoxBulkLink&) = delete;
    BoxBulkLink& operator=(const BoxBulkLink&) = delete;

    bool OpenBulkLink(bool open);
    bool IsBulkOpen() const { return bulkOpen_.load(); }
    // Why the last OpenBulkLink(true) failed: a negative usb_result code; 0 after one that worked.
    int LastOpenError() const { return lastOpenError_.load(); }
    // Rises each time the link opens and each time it closes: a watcher that samples the link
    // state can miss a close and reopen, not a change of this count.
    std::uint32_t LinkGeneration() const { return linkGeneration_.load(); }
    // Open, claimed and the box information read since.
    bool IsBulkReady() const { return bulkOpen_.load() && infoValid_.load(); }
    BOX_INFO BoxInfo() const;
    std::string UsbDescription() const;

    int SysEnterIap();
    int SysReset();
    int SysGetInfo();
    int SysCommand5(std::uint32_t value);
    // "sys" 1: out.size() bytes from the box's memory at address into out. out.size(), or a
    // negative usb_result: kIo also for a read that ended short or that a stop ended.
    int SysReadMemory(std::uint32_t address, std::span<std::uint8_t> out);
    int SysDownload(std::string_view name, const std::uint8_t* data, std::uint32_t length, ProgressSink* progress);
    int SysReadScreen(bool withState);
    // The timer's telemetry poll: skipped (Busy) while another thread exchanges with the box.
    enum class PollResult { Busy, Read, Failed };
    PollResult TryReadScreen();

    int I2cRead(std::uint32_t address, std::uint32_t length, BulkReadData& out);
    int I2cWrite(std::uint32_t address, std::uint32_t length, const std::uint8_t* data);
    int SmbusRegisterRead(std::uint32_t command, std::uint32_t subIndex, BulkReadData& out);
    int SmbusBlockRead(std::uint32_t command, std::uint32_t length, BulkReadData& out);
    int SmbusBlockWrite(std::uint32_t command, std::uint32_t length, const std::uint8_t* data);
    int SwdCommand0();
    int SwdRead(std::uint32_t address, BulkReadData& out, std::uint32_t length);
    int SwdWrite(std::uint32_t address, const std::uint8_t* data, std::uint32_t length);
    int SwdCommand5();

    // The firmware image to download, padded to whole pages or blocks. Each load replaces it;
    // one update worker at a time loads and sends it.
    const std::vector<std::uint8_t>& FirmwareImage() const { return image_; }
    void SetFirmwareImage(std::vector<std::uint8_t> image) { image_ = std::move(image); }

private:
    struct Reply {
        std::array<std::uint8_t, telemetry_record::kSize> bytes{};
        int length = 0;
        std::uint32_t status() const;
    };

    // With bulkMutex_ held. Each read asks for its reply's own length: a bulk IN transfer
    // ends only on a full buffer or a short packet, and the box need not send one.
    int exchangeLocked(const std::uint8_t* packet, Reply& reply, int length, unsigned timeoutMs);
    int okExchangeLocked(const std::uint8_t* packet, Reply& reply, unsigned timeoutMs);
    int readReplyLocked(Reply& reply, int length, unsigned timeoutMs);
    void drainLocked(unsigned quietMs = kDrainQuietMs);
    void drainIfStrayLocked(const Reply& reply);
    bool readScreenLocked(bool withState);
    int statusCommand(const BulkCommand& command, unsigned timeoutMs);
    int readCommand(const BulkCommand& command, BulkReadData& out, std::uint32_t maxLength = kMaxReadBytes);
    int writeCommand(const BulkCommand& command, const std::uint8_t* data, std::uint32_t length);
    void describeDevicesLocked();
    int downloadLocked(std::string_view name, const std::uint8_t* data, std::uint32_t length, ProgressSink* progress);
    bool sendBlockLocked(const std::uint8_t* data, std::uint32_t length, std::uint32_t blockEnd, std::uint32_t& sent,
                         std::array<std::uint8_t, bulk_packet::kSize>& packet);

    BulkTransport& bulk_;
    mutable std::mutex bulkMutex_;
    std::atomic<bool> bulkOpen_{false};
    std::atomic<int> lastOpenError_{0};
    std::atomic<std::uint32_t> linkGeneration_{0};
    std::atomic<bool> infoValid_{false};
    // The box information and description have a lock of their own: the UI thread reads
    // them while an exchange runs.
    mutable std::mutex infoMutex_;
    BOX_INFO info_;
    std::string description_;
    std::vector<std::uint8_t> image_;
};

// The description text of one listed device; empty for every device but the one it names.
std::string DescribeUsbDevice(BulkTransport& transport, std::size_t index);
