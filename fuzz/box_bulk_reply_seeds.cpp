/*
 * Turns a conversation with simulated boxes into harness inputs. A pass-through transport sits
 * between KestrinBox and the simulator, forwards the calls and appends what bulkIn returns to one
 * buffer. Each seed gets fresh boxes and a fresh recorder: the information and screen reads go to
 * the application box, then the transport is pointed at the boot loader box for the download. The
 * length byte and the buffer form the file, and since chunks carry no label, the calls here must
 * keep the harness's order.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/chunked_input.h"
#include "fuzz/seed_folder.h"
#include "link/kestrin_box.h"
#include "sim/sim_box.h"
#include "sim/sim_hid_box.h"

namespace {

// Passes everything to a simulated box and keeps each IN transfer's result as a chunk. The
// box can be swapped: only one in its boot loader takes a download, and only one running its
// application sends records.
class RecordingBulk final : public BulkTransport {
public:
    // Keeps a pointer without owning it, so both simulated boxes must outlive the recorder; main
    // declares them first.
    explicit RecordingBulk(BulkTransport& inner) : inner_(&inner) {}
    void swapTo(BulkTransport& inner) { inner_ = &inner; }
    bool init() override { return inner_->init(); }
    int getDeviceList() override { return inner_->getDeviceList(); }
    std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t i) override { return inner_->deviceDescriptor(i); }
    UsbSpeed deviceSpeed(std::size_t i) override { return inner_->deviceSpeed(i); }
    std::optional<UsbDeviceStrings> deviceStrings(std::size_t i) override { return inner_->deviceStrings(i); }
    bool readConfigDescriptor(std::size_t i, std::uint8_t c) override { return inner_->readConfigDescriptor(i, c); }
    void freeDeviceList() override { inner_->freeDeviceList(); }
    int open(std::uint16_t v, std::uint16_t p) override { return inner_->open(v, p); }
    int claimInterface(int n) override { return inner_->claimInterface(n); }
    void close() override { inner_->close(); }
    int bulkOut(std::uint8_t e, const std::uint8_t* d, int n, unsigned t) override { return inner_->bulkOut(e, d, n, t); }
    int bulkIn(std::uint8_t e, std::uint8_t* d, int n, unsigned t) override {
        // Recorded after the call, once d holds the bytes. A result of 0 becomes an empty chunk,
        // and a failure keeps only its low eight bits: -7 is stored as 07 80.
        const int got = inner_->bulkIn(e, d, n, t);
        if (got < 0) AppendFailure(chunks, got);
        else AppendChunk(chunks, {d, static_cast<std::size_t>(got)});
        return got;
    }
    std::vector<std::uint8_t> chunks;

private:
    BulkTransport* inner_;
};

}  // namespace

// Runs the harness's sequence against the simulated box, plain and with its faults, and
// writes what the box answered.
int main(int argc, char** argv) {
    const auto folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    const struct {
        const char* name;
        std::uint16_t blockSize;
        std::uint8_t lengthByte;
        bool fault;
        sim::Injection injection;
    } seeds[] = {
        {"plain_1024", 1024, 255, false, {}},
        {"plain_64", 64, 40, false, {}},
        {"block_size_0", 64, 10, true, {sim::Fault::BlockSizeZero}},
        {"late_info", 512, 100, true, {sim::Fault::LateReply, kTagSys, sys_command::kInfo}},
        {"short_telemetry", 1024, 3, true, {sim::Fault::WrongLength, kTagSys, sys_command::kTelemetry, false, 0, 100}},
        {"block_err", 64, 60, true, {sim::Fault::Err, 0, 0, true, 1}},
    };
    for (const auto& seed : seeds) {
        sim::SimClock clock;
        sim::SimBoxConfig config;
        config.blockSize = seed.blockSize;
        sim::SimBox application(clock, config);
        config.state = sim::BusState::BootLoader;
        sim::SimBox bootLoader(clock, config);
        // Both boxes get the fault, so it is in place for the reads as well as for the download.
        for (sim::SimBox* simBox : {&application, &bootLoader}) {
            if (seed.fault) simBox->inject(seed.injection);
        }
        RecordingBulk bulk(application);
        sim::SimHidBox hid(clock, {.present = false});
        KestrinBox box(bulk, hid);
        box.OpenBulkLink(true);
        box.SysGetInfo();
        box.SysReadScreen(true);
        box.SysReadScreen(false);
        // OpenBulkLink ran while the recorder pointed at the application box, so the boot loader
        // box is initialised, opened and claimed by hand before the swap.
        bootLoader.init();
        bootLoader.open(box_usb::kVendorId, box_usb::kBootLoaderProduct);
        bootLoader.claimInterface(0);
        bulk.swapTo(bootLoader);
        // The same formula as in the harness, so both ask for the same length: byte 255 gives
        // 1021, within the harness's 1024-byte image, and byte 3 gives 13.
        const std::uint32_t length = 1 + seed.lengthByte * 4u;
        const std::vector<std::uint8_t> image(length, 0x5A);
        box.SysDownload("APP", image.data(), length, nullptr);

        std::vector<std::uint8_t> input{seed.lengthByte};
        input.insert(input.end(), bulk.chunks.begin(), bulk.chunks.end());
        if (!WriteSeed(*folder, seed.name, input)) return 1;
    }
    return 0;
}
