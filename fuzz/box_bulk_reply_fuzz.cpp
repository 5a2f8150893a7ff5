#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/chunked_input.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "link/kestrin_box.h"

namespace {

// A box that takes every packet and answers each IN transfer with the input's next chunk;
// an input used up times out.
class FuzzBulk final : public BulkTransport {
public:
    explicit FuzzBulk(ChunkReader& input) : input_(input) {}
    bool init() override { return true; }
    int getDeviceList() override { return 0; }
    std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t) override { return std::nullopt; }
    UsbSpeed deviceSpeed(std::size_t) override { return UsbSpeed::Unknown; }
    std::optional<UsbDeviceStrings> deviceStrings(std::size_t) override { return std::nullopt; }
    bool readConfigDescriptor(std::size_t, std::uint8_t) override { return false; }
    void freeDeviceList() override {}
    bool open(std::uint16_t, std::uint16_t) override { return true; }
    bool claimInterface(int) override { return true; }
    void close() override {}
    int bulkOut(std::uint8_t, const std::uint8_t*, int length, unsigned) override {
        ++packetsOut;
        return length;
    }
    int bulkIn(std::uint8_t, std::uint8_t* data, int length, unsigned) override {
        const auto chunk = input_.next();
        if (!chunk) return usb_result::kTimeout;
        if (chunk->failure != 0) return chunk->failure;
        const std::size_t n = std::min(chunk->bytes.size(), static_cast<std::size_t>(length));
        std::copy_n(chunk->bytes.begin(), n, data);
        return static_cast<int>(n);
    }
    int packetsOut = 0;

private:
    ChunkReader& input_;
};

class NoHid final : public HidTransport {
public:
    std::vector<HidInterfaceInfo> enumerate() override { return {}; }
    std::unique_ptr<HidConnection> open(const std::string&) override { return nullptr; }
};

// Positions must stay inside the range the download gave.
class CheckedProgress final : public ProgressSink {
public:
    void setRange(int lower, int upper) override {
        lower_ = lower;
        upper_ = upper;
    }
    void setPosition(int position) override {
        if (position < lower_ || position > upper_) __builtin_trap();
    }
    void setText(const std::string&) override {}

private:
    int lower_ = 0;
    int upper_ = 0;
};

}  // namespace

// Input: one byte choosing the download's length, then the box's replies to the information
// read, the state and telemetry reads, and the download's header and block acknowledgements.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChunkReader input({data, size});
    const std::uint32_t length = 1 + input.byte() * 4u;
    FuzzBulk bulk(input);
    NoHid hid;
    KestrinBox box(bulk, hid);
    ClearKeyQueue();

    if (!box.OpenBulkLink(true)) __builtin_trap();
    const bool infoRead = box.SysGetInfo() == 0;
    if (box.IsBulkReady() != infoRead) __builtin_trap();

    box.SysReadScreen(true);
    if (g_Language > kMaxLanguage || g_ScreenIndex > kMaxScreenIndex || g_ChargerChannel > kMaxChargerChannel ||
        g_MenuSelection > kMaxMenuSelection) {
        __builtin_trap();
    }
    box.SysReadScreen(false);

    std::array<std::uint8_t, 1024> image{};
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 13 + 7);
    CheckedProgress progress;
    const int before = bulk.packetsOut;
    const int sent = box.SysDownload("APP", image.data(), length, &progress);
    const std::uint16_t bs = box.BoxInfo().BlockSize();
    if (sent != static_cast<int>(length) && sent != 0 && sent != -2) __builtin_trap();
    // A whole download is the header and every byte in whole packets, over a usable block size.
    if (sent == static_cast<int>(length) &&
        (bs == 0 || bs % 64 != 0 || bulk.packetsOut - before != 1 + static_cast<int>((length + 63) / 64))) {
        __builtin_trap();
    }
    ClearKeyQueue();
    return 0;
}
