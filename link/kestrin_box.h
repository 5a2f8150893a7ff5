/*
 * Gives callers one object for the whole box and forwards nearly every call inline to one of three
 * parts: bulk_ for the bulk link, hid_ for the HID channel, status_ for the link callback and the
 * progress sink. The forwards add no lock, check or change of return code, so results and
 * threading rules are those of the part called. The halves meet in the I2C pair, which picks one
 * by box type, and in BurnImageByPlan, which hands the image stored in the bulk half to the HID
 * half.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "link/box_bulk_link.h"
#include "link/box_hid_channel.h"
#include "link/box_status.h"
#include "link/bulk_read_data.h"
#include "platform/operation_end.h"
#include "platform/progress_sink.h"

// The adapter box: its USB bulk link (BoxBulkLink) and its HID report channel (BoxHidChannel),
// with the status both report to. The one call that crosses the halves is the I2C bus of a box
// type that has it on the HID channel.
class KestrinBox {
public:
    // These constants repeat the parts' own by reference to them, so a value is changed in
    // BoxBulkLink or BoxHidChannel and follows here.
    static constexpr std::uint8_t kEndpointOut = BoxBulkLink::kEndpointOut;
    static constexpr std::uint8_t kEndpointIn = BoxBulkLink::kEndpointIn;
    static constexpr unsigned kOutTimeoutMs = BoxBulkLink::kOutTimeoutMs;
    static constexpr unsigned kDrainQuietMs = BoxBulkLink::kDrainQuietMs;
    static constexpr std::uint32_t kMaxReadBytes = BoxBulkLink::kMaxReadBytes;
    static constexpr unsigned kLeaveChecks = BoxHidChannel::kLeaveChecks;
    static constexpr unsigned kLeaveCheckMs = BoxHidChannel::kLeaveCheckMs;
    static constexpr unsigned kReturnChecks = BoxHidChannel::kReturnChecks;
    static constexpr unsigned kReturnCheckMs = BoxHidChannel::kReturnCheckMs;
    using PollResult = BoxBulkLink::PollResult;

    // The transports come in by reference and stay the caller's property; the box does not take
    // them over.
    KestrinBox(BulkTransport& bulk, HidTransport& hid);
    // Virtual so that a derived box can be deleted through a KestrinBox pointer. The forwards are
    // not virtual, so a derived class cannot replace them for callers that hold a KestrinBox.
    virtual ~KestrinBox() = default;
    KestrinBox(const KestrinBox&) = delete;
    KestrinBox& operator=(const KestrinBox&) = delete;

    // Bulk link.
    bool OpenBulkLink(bool open) { return bulk_.OpenBulkLink(open); }
    bool IsBulkOpen() const { return bulk_.IsBulkOpen(); }
    int LastOpenError() const { return bulk_.LastOpenError(); }
    // Counted apart from HidLinkGeneration: compare a remembered value only with a later one from
    // the same half.
    std::uint32_t LinkGeneration() const { return bulk_.LinkGeneration(); }
    bool IsBulkReady() const { return bulk_.IsBulkReady(); }
    // Returned by value, so the caller keeps a snapshot that a later SysGetInfo does not alter.
    BOX_INFO BoxInfo() const { return bulk_.BoxInfo(); }
    std::string UsbDescription() const { return bulk_.UsbDescription(); }

    int SysEnterIap() { return bulk_.SysEnterIap(); }
    int SysReset() { return bulk_.SysReset(); }
    int SysGetInfo() { return bulk_.SysGetInfo(); }
    int SysCommand5(std::uint32_t value) { return bulk_.SysCommand5(value); }
    int SysReadMemory(std::uint32_t address, std::span<std::uint8_t> out) { return bulk_.SysReadMemory(address, out); }
    // The sink given here serves this download and is separate from the one SetProgress leaves
    // with the status.
    int SysDownload(std::string_view name, const std::uint8_t* data, std::uint32_t length, ProgressSink* progress) {
        return bulk_.SysDownload(name, data, length, progress);
    }
    int SysReadScreen(bool withState) { return bulk_.SysReadScreen(withState); }
    PollResult TryReadScreen() { return bulk_.TryReadScreen(); }

    // On the HID channel for the box types that have their I2C bus there.
    int I2cRead(std::uint32_t address, std::uint32_t length, BulkReadData& out);
    // Routed by the same test as I2cRead, so a write and the read after it reach the same half
    // while the box type stays the same.
    int I2cWrite(std::uint32_t address, std::uint32_t length, const std::uint8_t* data);
    // The SMBus calls go to the bulk link whatever the box type, unlike the I2C pair above.
    int SmbusRegisterRead(std::uint32_t command, std::uint32_t subIndex, BulkReadData& out) {
        return bulk_.SmbusRegisterRead(command, subIndex, out);
    }
    int SmbusBlockRead(std::uint32_t command, std::uint32_t length, BulkReadData& out) {
        return bulk_.SmbusBlockRead(command, length, out);
    }
    int SmbusBlockWrite(std::uint32_t command, std::uint32_t length, const std::uint8_t* data) {
        return bulk_.SmbusBlockWrite(command, length, data);
    }
    int SwdCommand0() { return bulk_.SwdCommand0(); }
    // Here out comes before length, the reverse of I2cRead and SmbusBlockRead.
    int SwdRead(std::uint32_t address, BulkReadData& out, std::uint32_t length) {
        return bulk_.SwdRead(address, out, length);
    }
    int SwdWrite(std::uint32_t address, const std::uint8_t* data, std::uint32_t length) {
        return bulk_.SwdWrite(address, data, length);
    }
    int SwdCommand5() { return bulk_.SwdCommand5(); }

    // A reference, not a copy: it must not be kept beyond the box, and SetFirmwareImage may change
    // what it shows.
    const std::vector<std::uint8_t>& FirmwareImage() const { return bulk_.FirmwareImage(); }
    // Taken by value and moved on, so a caller that moves its image in avoids a copy, while one
    // that passes a named vector keeps its own.
    void SetFirmwareImage(std::vector<std::uint8_t> image) { bulk_.SetFirmwareImage(std::move(image)); }

    // Kept in the status, which the HID channel is also given at construction, rather than in
    // either half.
    void SetLinkCallback(LinkCallback callback) { status_.setLinkCallback(std::move(callback)); }
    void SetProgress(ProgressSink* progress) { status_.setProgress(progress); }

    // HID channel.
    bool HidOpen() { return hid_.HidOpen(); }
    void HidClose() { hid_.HidClose(); }
    // A caller that needs only the return code leaves end null.
    int HidConnect(OperationEnd* end = nullptr) { return hid_.HidConnect(end); }
    int HidDisconnect() { return hid_.HidDisconnect(); }
    void MarkHidLost() { hid_.MarkHidLost(); }
    bool IsHidConnected() const { return hid_.IsHidConnected(); }
    int HidMode() const { return hid_.HidMode(); }
    std::uint32_t BoxType() const { return hid_.BoxType(); }
    std::uint32_t ReportGeneration() const { return hid_.ReportGeneration(); }
    bool HidInfoValid() const { return hid_.HidInfoValid(); }
    std::uint16_t HidVersionWord() const { return hid_.HidVersionWord(); }
    std::uint8_t HidVersionByte() const { return hid_.HidVersionByte(); }
    // Unlike BoxInfo this gives a reference, so copy the block if it must stay unchanged across
    // later calls on the channel.
    const std::array<std::uint8_t, hid_info::kBlockSize>& HidInformation() const { return hid_.HidInformation(); }
    const std::array<std::uint8_t, hid_large::kInfoBytes>& LargeInformation() const { return hid_.LargeInformation(); }
    void SetReaderPause(bool pause) { hid_.SetReaderPause(pause); }
    std::uint32_t HidLinkGeneration() const { return hid_.HidLinkGeneration(); }
    bool HidOperationRuns() const { return hid_.HidOperationRuns(); }

    // Holds the HID channel for all the frames of an operation (BoxHidChannel::HidOperation).
    class HidOperation {
    public:
        // Must be a named local that spans the whole sequence: a temporary would end with its own
        // statement and give the channel up between frames. It must also end before the box does.
        explicit HidOperation(KestrinBox& box) : operation_(box.hid_) {}

    private:
        BoxHidChannel::HidOperation operation_;
    };

    bool HidSendCommand(std::uint8_t command, std::uint32_t p1, std::uint32_t p2, bool wait) {
        return hid_.HidSendCommand(command, p1, p2, wait);
    }
    bool HidSendRaw(const std::uint8_t* data, std::size_t length) { return hid_.HidSendRaw(data, length); }
    // No buffer size is passed on, so reply must already have room for all that the channel
    // writes.
    bool HidWaitReport(std::uint8_t* reply, std::uint32_t ms) { return hid_.HidWaitReport(reply, ms); }
    int HidCheckReply(std::uint8_t* out, std::uint32_t ms) { return hid_.HidCheckReply(out, ms); }
    bool HidCommandData(std::uint8_t command, const std::uint8_t* data, std::size_t length, std::uint8_t* out,
                        std::size_t outLength) {
        return hid_.HidCommandData(command, data, length, out, outLength);
    }
    bool HidGetBoxInfo(OperationEnd* end = nullptr) { return hid_.HidGetBoxInfo(end); }
    bool HidReadTelemetry() { return hid_.HidReadTelemetry(); }
    bool HidReadLcd(std::uint16_t x, std::uint16_t y, std::array<std::uint32_t, 16>& out) {
        return hid_.HidReadLcd(x, y, out);
    }
    bool HidReadReport512(std::uint8_t* report) { return hid_.HidReadReport512(report); }
    bool HidWriteReport512(const std::uint8_t* report) { return hid_.HidWriteReport512(report); }
    void ApplyStateRecordHid(const std::uint8_t* record) { hid_.ApplyStateRecordHid(record); }
    int HidIapProgram(std::uint32_t address, const std::uint8_t* image, std::uint32_t length) {
        return hid_.HidIapProgram(address, image, length);
    }
    F40xProgramEnd HidIapProgramF40x(std::uint32_t address, const std::uint8_t* image, std::uint32_t length) {
        return hid_.HidIapProgramF40x(address, image, length);
    }
    // The firmware image burnt by the box type's plan (BoxHidChannel::BurnImageByPlan).
    OperationEnd BurnImageByPlan(ProgressSink& progress) {
        // The image is the one last given to SetFirmwareImage, so that call has to come first. The
        // progress sink is the argument, not the one from SetProgress.
        return hid_.BurnImageByPlan(bulk_.FirmwareImage(), progress);
    }
    void XorDescramble(std::uint8_t* out, const std::uint8_t* data, std::size_t length) const {
        hid_.XorDescramble(out, data, length);
    }

private:
    // The reader thread reports to the status: it outlives the channel.
    BoxStatus status_;
    // Members are built in this order and destroyed in reverse, so hid_ receives a status_ that
    // already exists and is gone before bulk_ and status_ are.
    BoxBulkLink bulk_;
    BoxHidChannel hid_;
};
