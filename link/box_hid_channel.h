#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "link/box_status.h"
#include "link/bulk_read_data.h"
#include "link/chid_device.h"
#include "link/hid_records.h"
#include "link/hid_transport.h"
#include "link/internal/byte_ring.h"
#include "link/internal/hid_channel_guard.h"
#include "platform/operation_end.h"
#include "platform/progress_sink.h"

// How HidIapProgramF40x ended: 0 or the failing step's negative code, and whether it only sent
// an application-mode target to its boot loader (0 then too): the caller waits for it and
// calls again.
struct F40xProgramEnd {
    int code = 0;
    bool sentToBootLoader = false;
};

// The adapter box's HID report channel. Each HID command (its write and its reply), each
// composite exchange and each HidOperation holds the channel's guard while the reader thread
// fills the ring.
class BoxHidChannel {
public:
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

    BoxHidChannel(HidTransport& hid, BoxStatus& status);
    ~BoxHidChannel();
    BoxHidChannel(const BoxHidChannel&) = delete;
    BoxHidChannel& operator=(const BoxHidChannel&) = delete;

    bool HidOpen();
    void HidClose();
    // The box's mode, or the failing step's negative code. A hello that could not be sent
    // also sets *end, when given, to the error the caller shows.
    int HidConnect(OperationEnd* end = nullptr);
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
    // Rises each time the channel opens and each time it closes, as the bulk link's
    // generation does.
    std::uint32_t HidLinkGeneration() const { return hidGeneration_.load(); }
    // True while an HidOperation is held (a burn, a dump), also while it waits for the box to
    // come back: HidGetBoxInfo on another thread reads nothing meanwhile.
    bool HidOperationRuns() const { return hidOperations_.load() != 0; }

    // The channel's one sender: held for all the frames of an operation, so that no other
    // thread's command and reply fall between them. Re-entrant for its own thread; an operation
    // on another thread waits until this one has ended.
    class HidOperation {
    public:
        explicit HidOperation(BoxHidChannel& channel);
        ~HidOperation();
        HidOperation(const HidOperation&) = delete;
        HidOperation& operator=(const HidOperation&) = delete;

    private:
        BoxHidChannel& channel_;
    };

    bool HidSendCommand(std::uint8_t command, std::uint32_t p1, std::uint32_t p2, bool wait);
    bool HidSendRaw(const std::uint8_t* data, std::size_t length);
    // The next reply: its bytes after the report id into reply (hid_reply::kSize), zeros past
    // what came, and replyBytes how many came. False after ms without a reply, and at once when
    // this thread's operation is asked to stop outside a step that must not be cut
    // (platform/operation_context.h).
    bool HidWaitReport(std::uint8_t* reply, std::uint32_t ms, std::size_t& replyBytes);
    // The same for a caller that reads the whole reply: a reply cut short is false too.
    bool HidWaitReport(std::uint8_t* reply, std::uint32_t ms);
    int HidCheckReply(std::uint8_t* out, std::uint32_t ms);
    bool HidCommandData(std::uint8_t command, const std::uint8_t* data, std::size_t length, std::uint8_t* out,
                        std::size_t outLength);
    // Reads nothing (false) while another thread's HidOperation runs. A first exchange that
    // failed also sets *end, when given, to the error the caller shows.
    bool HidGetBoxInfo(OperationEnd* end = nullptr);
    // Takes the box's readings and keeps the tick flags and clock as a 20 ms timer would.
    bool HidReadTelemetry();
    bool HidReadLcd(std::uint16_t x, std::uint16_t y, std::array<std::uint32_t, 16>& out);
    bool HidReadReport512(std::uint8_t* report);
    bool HidWriteReport512(const std::uint8_t* report);
    // The box types whose I2C bus hangs off the HID channel.
    int HidI2cRead(std::uint32_t address, std::uint32_t length, BulkReadData& out);
    int HidI2cWrite(std::uint32_t address, std::uint32_t length, const std::uint8_t* data);
    void ApplyStateRecordHid(const std::uint8_t* record);
    // 0 or the failing step's negative code; the texts go to the status callback and, with the
    // failing step's own text, to the progress sink. Neither shows a message box: the caller
    // shows the outcome. Both give the channel away while the box restarts into its boot loader.
    int HidIapProgram(std::uint32_t address, const std::uint8_t* image, std::uint32_t length);
    F40xProgramEnd HidIapProgramF40x(std::uint32_t address, const std::uint8_t* image, std::uint32_t length);
    // Programs `image` into the device by the box type's plan (BurnPlanOf), the progress and the
    // status texts on `progress` while it runs. Error with the text naming the failed step, or
    // Information with the last status text.
    OperationEnd BurnImageByPlan(const std::vector<std::uint8_t>& image, ProgressSink& progress);
    void XorDescramble(std::uint8_t* out, const std::uint8_t* data, std::size_t length) const;

private:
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
    // A reply that brings at least `needed` bytes; false also for one cut shorter.
    bool waitReplyThrough(std::uint8_t* reply, std::uint32_t ms, std::size_t needed);
    void readerLoop();
    int connectLarge();
    int enterBootLoader();
    int sendDataReports(const std::uint8_t* page, std::size_t bytes);

    BoxStatus& status_;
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
    std::atomic<std::uint32_t> boxType_{0};
    std::uint16_t hidVersionWord_ = 0;
    std::uint8_t hidVersionByte_ = 0;
    std::uint32_t telemetryCalls_ = 0;  // HidReadTelemetry's own 20 ms ticks
    std::array<std::uint8_t, hid_info::kBlockSize> hidInfo_{};
    std::array<std::uint8_t, hid_large::kInfoBytes> largeInfo_{};
    std::thread reader_;
    std::atomic<bool> readerRunning_{false};
    ByteRing ring_;
};
