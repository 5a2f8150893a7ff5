#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "link/box_records.h"
#include "link/bulk_transport.h"
#include "link/internal/byte_ring.h"
#include "link/internal/hid_channel_guard.h"
#include "link/chid_device.h"
#include "link/hid_records.h"
#include "link/hid_transport.h"
#include "platform/progress_sink.h"

struct BurnResult;

// What the status callback receives: an asynchronous HID report, or a status text.
constexpr int kLinkEventReport = 0;
constexpr int kLinkEventText = 1;
using LinkCallback = std::function<void(int kind, std::span<const std::uint8_t> payload)>;

// The 32 data bytes of a read command and the u16 the box returns beside them.
struct BulkReadData {
    std::array<std::uint8_t, bulk_reply::kDataBytes> data{};
    std::uint16_t word = 0;
};

// The adapter box: its USB bulk link and its HID report channel. Each bulk exchange runs
// under one lock; each HID command (its write and its reply), each composite exchange and each
// HidOperation holds the HID channel's guard while the reader thread fills the ring.
class KestrinBox {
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
    // After a HID reply that did not come in time: the channel must stay silent this long
    // before the next command, so a late reply is not taken for that command's; at most the
    // bound is spent waiting.
    static constexpr unsigned kHidQuietMs = 100;
    static constexpr unsigned kHidQuietBoundMs = 1000;
    // How long a box that was sent to its boot loader has to leave, and then to come back.
    static constexpr unsigned kLeaveChecks = 500;
    static constexpr unsigned kLeaveCheckMs = 10;
    static constexpr unsigned kReturnChecks = 500;
    static constexpr unsigned kReturnCheckMs = 50;
    // Before a screen start's state read: what a duplicated reply left is already in the box
    // and comes at once.
    static constexpr unsigned kLeftoverQuietMs = 10;
    static constexpr std::uint32_t kMaxReadBytes = bulk_reply::kDataBytes;
    static constexpr std::uint32_t kMaxSmbusReadBytes = bulk_reply::kSmbusBytes;
    // "sys" 1: the box answers with the raw bytes, in IN transfers of at most this many.
    static constexpr int kMemoryTransferBytes = 2048;
    static constexpr unsigned kMemoryTimeoutMs = 5000;

    KestrinBox(BulkTransport& bulk, HidTransport& hid);
    virtual ~KestrinBox();
    KestrinBox(const KestrinBox&) = delete;
    KestrinBox& operator=(const KestrinBox&) = delete;

    // Bulk link.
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

    void SetLinkCallback(LinkCallback callback);
    void SetProgress(ProgressSink* progress);

    // HID channel.
    bool HidOpen();
    void HidClose();
    int HidConnect();
    int HidDisconnect();
    // A report that could not be sent: the channel is closed and counts as lost (flag clear,
    // mode -2) until the next HidConnect.
    void MarkHidLost();
    // The box's mode from its hello; -1 while no box is connected (it left, the channel was
    // closed or the connect failed), -2 once the channel was lost.
    bool IsHidConnected() const { return hidConnected_.load() != 0; }
    int HidMode() const { return hidMode_.load(); }
    std::uint32_t BoxType() const { return boxType_.load(); }
    std::uint32_t ReportGeneration() const { return generation_.load(); }
    bool HidInfoValid() const { return hidInfoValid_.load(); }
    std::uint16_t HidVersionWord() const { return hidVersionWord_; }
    std::uint8_t HidVersionByte() const { return hidVersionByte_; }
    const std::array<std::uint8_t, hid_info::kBlockSize>& HidInformation() const { return hidInfo_; }
    const std::array<std::uint8_t, hid_large::kInfoBytes>& LargeInformation() const { return largeInfo_; }
    void SetReaderPause(bool pause) { readerPause_.store(pause ? 1 : 0); }
    // Rises each time the HID channel opens and each time it closes, as LinkGeneration does
    // for the bulk link.
    std::uint32_t HidLinkGeneration() const { return hidGeneration_.load(); }
    // True while an HidOperation is held (a burn, a dump), also while it waits for the box to
    // come back: HidGetBoxInfo on another thread reads nothing meanwhile.
    bool HidOperationRuns() const { return hidOperations_.load() != 0; }

    // The HID channel's one sender: held for all the frames of an operation, so that no other
    // thread's command and reply fall between them. Re-entrant for its own thread; an operation
    // on another thread waits until this one has ended.
    class HidOperation {
    public:
        explicit HidOperation(KestrinBox& box);
        ~HidOperation();
        HidOperation(const HidOperation&) = delete;
        HidOperation& operator=(const HidOperation&) = delete;

    private:
        KestrinBox& box_;
    };

    bool HidSendCommand(std::uint8_t command, std::uint32_t p1, std::uint32_t p2, bool wait);
    bool HidSendRaw(const std::uint8_t* data, std::size_t length);
    // False after ms without a reply, and at once when this thread's operation is asked to
    // stop outside a step that must not be cut (platform/operation_context.h).
    bool HidWaitReport(std::uint8_t* reply, std::uint32_t ms);
    int HidCheckReply(std::uint8_t* out, std::uint32_t ms);
    bool HidCommandData(std::uint8_t command, const std::uint8_t* data, std::size_t length, std::uint8_t* out,
                        std::size_t outLength);
    // Reads nothing and shows nothing (false) while another thread's HidOperation runs.
    bool HidGetBoxInfo();
    // Takes the box's readings and keeps the tick flags and clock as a 20 ms timer would.
    bool HidReadTelemetry();
    bool HidReadLcd(std::uint16_t x, std::uint16_t y, std::array<std::uint32_t, 16>& out);
    bool HidReadReport512(std::uint8_t* report);
    bool HidWriteReport512(const std::uint8_t* report);
    void ApplyStateRecordHid(const std::uint8_t* record);
    // 0 or the failing step's negative code; the texts go to the status callback and, with the
    // failing step's own text, to the progress sink. Neither shows a message box: the caller
    // shows the outcome. Both give the channel away while the box restarts into its boot loader.
    int HidIapProgram(std::uint32_t address, const std::uint8_t* image, std::uint32_t length);
    // 0 also after it only sent an application-mode target to its boot loader: BurnImageByPlan
    // then waits for it and calls again.
    int HidIapProgramF40x(std::uint32_t address, const std::uint8_t* image, std::uint32_t length);
    void XorDescramble(std::uint8_t* out, const std::uint8_t* data, std::size_t length) const;

private:
    friend BurnResult BurnImageByPlan(KestrinBox& box, ProgressSink& progress);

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

    // A status text: to the callback, and to the progress sink while one is set.
    void report(const std::string& text);
    // A text for the progress sink only; the last one names how a burn ended.
    void showText(const std::string& text);
    // Before each command: drops the reports no command waits for, and after a reply that did
    // not come in time, what comes until the channel is quiet.
    void dropStaleReports();
    // With the guard given away: the box has left since `generation`, or come back connected
    // in its boot loader.
    bool waitForLeave(std::uint32_t generation);
    bool waitForBootLoader(std::uint32_t generation);
    void readerLoop();
    int hidExchange(std::uint8_t command, std::uint32_t p1, std::uint32_t p2, std::uint8_t* reply, std::uint32_t ms);
    int hidI2cRead(std::uint32_t address, std::uint32_t length, BulkReadData& out);
    int hidI2cWrite(std::uint32_t address, std::uint32_t length, const std::uint8_t* data);
    int connectLarge();
    int enterBootLoader();
    int sendDataReports(const std::uint8_t* page, std::size_t bytes);
    void setProgressRange(int upper);
    void setProgressPosition(int position);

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

    CHIDDevice hid_;
    std::atomic<std::uint32_t> hidConnected_{0};
    std::atomic<int> hidMode_{-1};
    std::atomic<bool> hidInfoValid_{false};
    std::atomic<std::uint8_t> readerPause_{0};
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<std::uint32_t> hidGeneration_{0};
    std::atomic<int> hidOperations_{0};
    mutable HidChannelGuard hidGuard_;
    std::atomic<bool> replyOverdue_{false};
    // Set when HidIapProgramF40x only sent the target to its boot loader.
    bool f40xSentToBootLoader_ = false;
    std::atomic<std::uint32_t> boxType_{0};
    std::uint16_t hidVersionWord_ = 0;
    std::uint8_t hidVersionByte_ = 0;
    std::uint32_t telemetryCalls_ = 0;  // HidReadTelemetry's own 20 ms ticks
    std::array<std::uint8_t, hid_info::kBlockSize> hidInfo_{};
    std::array<std::uint8_t, hid_large::kInfoBytes> largeInfo_{};
    std::thread reader_;
    std::atomic<bool> readerRunning_{false};
    ByteRing ring_;

    mutable std::mutex callbackMutex_;
    LinkCallback callback_;
    ProgressSink* progress_ = nullptr;
    std::string lastText_;  // under callbackMutex_
};

// The description text of one listed device; empty for every device but the one it names.
std::string DescribeUsbDevice(BulkTransport& transport, std::size_t index);
