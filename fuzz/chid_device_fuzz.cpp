#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/chunked_input.h"
#include "fuzz/fuzz_transports.h"
#include "link/chid_device.h"

namespace {

// One accepted interface whose report lengths, serial number and input reports come from the
// input.
struct FuzzDevice {
    ChunkReader* input = nullptr;
    HidReportLengths lengths;
    std::wstring serial;
    bool gone = false;  // a read said the device left
};

class FuzzConnection final : public HidConnection {
public:
    explicit FuzzConnection(FuzzDevice& device) : device_(device) {}
    int read(std::uint8_t* buffer, std::size_t length, int) override {
        const auto chunk = device_.input->next();
        if (chunk && chunk->failure == hid_io::kGone) device_.gone = true;
        return chunk ? CopyChunk(*chunk, buffer, length) : 0;
    }
    int write(const std::uint8_t*, std::size_t length, int) override { return static_cast<int>(length); }
    int getFeature(std::uint8_t* buffer, std::size_t length) override { return read(buffer, length, 0); }
    int setFeature(const std::uint8_t*, std::size_t length) override { return static_cast<int>(length); }
    HidReportLengths reportLengths() const override { return device_.lengths; }
    std::wstring serialNumber() override { return device_.serial; }

private:
    FuzzDevice& device_;
};

std::uint16_t u16(ChunkReader& input) {
    const std::uint8_t low = input.byte();
    return static_cast<std::uint16_t>(low | input.byte() << 8);
}

}  // namespace

// Input: the three report lengths, the serial number's length in characters and a count and
// buffer size for each of four reads, then the reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChunkReader input({data, size});
    FuzzDevice device;
    device.input = &input;
    // Lengths up to 1 KiB keep the buffers small; the class must cope with any of them.
    device.lengths = {static_cast<std::uint16_t>(u16(input) & 0x3FF), static_cast<std::uint16_t>(u16(input) & 0x3FF),
                      static_cast<std::uint16_t>(u16(input) & 0x3FF)};
    device.serial.assign(input.byte() * 2u, L'\x1234');
    OneInterfaceHid<FuzzConnection, FuzzDevice> hid(device, 0x1F3A, 0xEFA8);
    CHIDDevice dev(hid);
    if (dev.Open(0, 0) != kHidOk) __builtin_trap();

    std::uint16_t in = 0, out = 0, feature = 0, buffers = 0;
    dev.GetReportLengths(in, out, feature, buffers);
    if (in != device.lengths.input || out != device.lengths.output || feature != device.lengths.feature) {
        __builtin_trap();
    }

    for (int i = 0; i < 4; ++i) {
        const std::size_t count = input.byte() % 4;
        const std::size_t length = u16(input) & 0xFFF;
        std::vector<std::uint8_t> buffer(length);
        std::size_t got = 0;
        const int rc = dev.ReadWithin(buffer.data(), length, count, got, 0);
        // A buffer too small for the reports asked for is refused before any read.
        const bool fits = count <= buffers && length >= count * in;
        if ((rc == kHidBadLength) == fits) __builtin_trap();
        if (rc == kHidOk && got != count * in) __builtin_trap();
    }

    std::vector<std::uint8_t> report(out + 2u, 0x04);
    if (dev.Write(report.data(), out + 1u) != kHidBadLength) __builtin_trap();
    // A device that left takes nothing more.
    if (dev.Write(report.data(), out) != (device.gone ? kHidNotOpen : kHidOk)) __builtin_trap();
    std::vector<std::uint8_t> featureReport(std::max<std::size_t>(feature, 1));
    dev.GetFeature(featureReport.data(), featureReport.size());

    std::vector<char> text(1 + input.byte());
    dev.GetSerial(0, text.data(), text.size());
    dev.FlushQueue();
    dev.Close();
    return 0;
}
