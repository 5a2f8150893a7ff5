#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "fuzz/chunked_input.h"
#include "fuzz/fuzz_transports.h"
#include "link/kestrin_box.h"
#include "platform/prompts.h"
#include "platform/sleep.h"

namespace {

// The box's HID interface: every output report is taken, and each read returns the input's
// next chunk as one input report. Once the chunks are used up, reads time out and `drained`
// is raised. The reader backs off 1 ms after a failed read, so the reports are capped to
// keep each input quick; the sequence needs far fewer.
struct FuzzReports {
    static constexpr int kMaxReports = 16;
    std::mutex mutex;
    std::condition_variable cv;
    ChunkReader* input = nullptr;
    std::uint16_t reportLength = 64;
    std::atomic<bool> drained{false};
    int served = 0;
};

class FuzzConnection final : public HidConnection {
public:
    explicit FuzzConnection(FuzzReports& reports) : reports_(reports) {}
    int read(std::uint8_t* buffer, std::size_t length, int) override {
        // An idle reader lets the waiting command run instead of spinning against it.
        if (reports_.drained) {
            std::this_thread::yield();
            return 0;
        }
        std::lock_guard lock(reports_.mutex);
        const auto chunk =
            reports_.served < FuzzReports::kMaxReports ? reports_.input->next() : std::optional<FuzzChunk>();
        if (chunk) ++reports_.served;
        // A box that left sends nothing more either.
        if (!chunk || chunk->failure == hid_io::kGone) {
            reports_.drained = true;
            reports_.cv.notify_all();
            return chunk ? chunk->failure : 0;
        }
        return CopyChunk(*chunk, buffer, length);
    }
    int write(const std::uint8_t*, std::size_t length, int) override { return static_cast<int>(length); }
    int getFeature(std::uint8_t*, std::size_t length) override { return static_cast<int>(length); }
    int setFeature(const std::uint8_t*, std::size_t length) override { return static_cast<int>(length); }
    HidReportLengths reportLengths() const override {
        return {reports_.reportLength, reports_.reportLength, 0};
    }
    std::wstring serialNumber() override { return {}; }

private:
    FuzzReports& reports_;
};

// A wait for a reply lasts until the reader has passed every report into the ring, so each
// input gives the same run whatever the threads' timing.
class DrainSleeper final : public platform::Sleeper {
public:
    explicit DrainSleeper(FuzzReports& reports) : reports_(reports) { platform::setSleeper(this); }
    ~DrainSleeper() override { platform::setSleeper(nullptr); }
    void sleepMs(std::uint32_t) override {
        if (reports_.drained) return;
        std::unique_lock lock(reports_.mutex);
        reports_.cv.wait_for(lock, std::chrono::seconds(1), [this] { return reports_.drained.load(); });
    }

private:
    FuzzReports& reports_;
};

class SilentPrompts final : public platform::Prompts {
public:
    void messageBox(const std::string&, platform::MessageKind) override {}
};

}  // namespace

// Input: an option byte (bit 0: the 512-byte generation; the rest choose lengths), then the
// input reports the box sends, in order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChunkReader input({data, size});
    const std::uint8_t options = input.byte();
    FuzzReports reports;
    reports.input = &input;
    reports.reportLength = (options & 1) != 0 ? hid_report::kLargeSize : hid_report::kSize;
    OneInterfaceHid<FuzzConnection, FuzzReports> hid(reports, 0x03F7, 0x1100);
    FuzzBulk bulk(nullptr);
    DrainSleeper sleeper(reports);
    SilentPrompts prompts;
    platform::setPrompts(&prompts);
    {
        KestrinBox box(bulk, hid);
        box.SetLinkCallback([](int kind, std::span<const std::uint8_t> payload) {
            // Asynchronous reports are whole input reports that carry the marker.
            if (kind == kLinkEventReport &&
                (payload.size() > hid_report::kLargeSize || payload.size() < 2 ||
                 payload[0] != hid_report::kReportId || payload[1] != hid_report::kAsyncMarker)) {
                __builtin_trap();
            }
        });
        box.HidConnect();
        if ((options & 1) != 0) {
            std::array<std::uint8_t, hid_report::kLargeSize> report{};
            while (box.HidReadReport512(report.data())) {}
        } else {
            box.HidGetBoxInfo();
            box.HidReadTelemetry();
            std::array<std::uint8_t, hid_reply::kDataBytes + 1> out{};
            // Up to 63 bytes asked: more than a reply holds must be refused.
            const std::size_t outLength = (options >> 1) & 63;
            if (box.HidCommandData(0x10, nullptr, 0, out.data(), outLength) && outLength > hid_reply::kDataBytes) {
                __builtin_trap();
            }
            box.HidCheckReply(out.data(), 10);
            BulkReadData read;
            const std::uint32_t i2cLength = (options >> 2) & 63;
            if (box.I2cRead(0x50, i2cLength, read) == 0 && i2cLength > KestrinBox::kMaxReadBytes) __builtin_trap();
            std::array<std::uint32_t, 16> pixels{};
            if (box.HidReadLcd(0, 0, pixels)) {
                // Expanded 565 colours keep the low bits of each channel clear.
                for (const std::uint32_t p : pixels) {
                    if ((p & 0xFF070307u) != 0) __builtin_trap();
                }
            }
        }
        box.HidClose();
    }
    platform::setPrompts(nullptr);
    return 0;
}
