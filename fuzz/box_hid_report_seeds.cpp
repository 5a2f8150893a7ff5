/*
 * Records what a simulated HID box sends while KestrinBox runs the harness's commands.
 * RecordingHid wraps each connection it opens in a RecordingConnection, which forwards the calls
 * and appends the reports it reads to a shared Recording. For each seed the box connects, runs the
 * commands if its reports are 64 bytes long, and closes; the option byte and the recorded chunks
 * then become one file. The option byte must agree with the report length and the lengths
 * requested here, because the harness derives them from it.
 */
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fuzz/chunked_input.h"
#include "fuzz/seed_folder.h"
#include "link/kestrin_box.h"
#include "sim/sim_box.h"
#include "sim/sim_hid_box.h"

namespace {

// Keeps every input report the simulated box delivers as a chunk.
struct Recording {
    // Guards chunks while reads append to it. main reads chunks without the lock, but only after
    // the box has been closed and destroyed.
    std::mutex mutex;
    std::vector<std::uint8_t> chunks;
};

class RecordingConnection final : public HidConnection {
public:
    RecordingConnection(std::unique_ptr<HidConnection> inner, Recording& recording)
        : inner_(std::move(inner)), recording_(recording) {}
    int read(std::uint8_t* buffer, std::size_t length, int timeoutMs) override {
        const int got = inner_->read(buffer, length, timeoutMs);
        // Timeouts and failures leave no chunk, so idle polling does not lengthen the seed; the
        // harness produces its own timeouts once the chunks run out.
        if (got > 0) {
            std::lock_guard lock(recording_.mutex);
            AppendChunk(recording_.chunks, {buffer, static_cast<std::size_t>(got)});
        }
        return got;
    }
    int write(const std::uint8_t* report, std::size_t length, int timeoutMs) override {
        return inner_->write(report, length, timeoutMs);
    }
    int getFeature(std::uint8_t* buffer, std::size_t length) override { return inner_->getFeature(buffer, length); }
    int setFeature(const std::uint8_t* report, std::size_t length) override { return inner_->setFeature(report, length); }
    HidReportLengths reportLengths() const override { return inner_->reportLengths(); }
    std::wstring serialNumber() override { return inner_->serialNumber(); }

private:
    std::unique_ptr<HidConnection> inner_;
    Recording& recording_;
};

class RecordingHid final : public HidTransport {
public:
    RecordingHid(HidTransport& inner, Recording& recording) : inner_(inner), recording_(recording) {}
    std::vector<HidInterfaceInfo> enumerate() override { return inner_.enumerate(); }
    std::unique_ptr<HidConnection> open(const std::string& path) override {
        auto connection = inner_.open(path);
        // A failed open stays null, so the caller sees the failure instead of a wrapper around
        // nothing.
        if (!connection) return nullptr;
        return std::make_unique<RecordingConnection>(std::move(connection), recording_);
    }

private:
    HidTransport& inner_;
    Recording& recording_;
};

}  // namespace

// Runs the harness's sequence against the simulated HID box of a few types and generations,
// with an asynchronous report among the replies, and writes the reports it sent.
int main(int argc, char** argv) {
    const auto folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    const struct {
        const char* name;
        std::uint32_t boxType;
        std::uint8_t mode;
        std::uint16_t reportLength;
        std::uint8_t options;
    } seeds[] = {
        {"type_113", 0x113, 1, 64, 0x40},
        {"i2c_over_hid", 0x436, 1, 64, 0x22},
        {"boot_loader", 0x403, 0, 64, 0x7E},
        {"large", 0x113, 1, 512, 0x01},
    };
    for (const auto& seed : seeds) {
        sim::SimClock clock;
        sim::SimSleeper sleeper(clock);
        sim::SimHidConfig config;
        config.boxType = seed.boxType;
        config.mode = seed.mode;
        config.reportLength = seed.reportLength;
        sim::SimHidBox simHid(clock, config);
        sleeper.setPacer([&] { simHid.waitDelivered(); });
        sim::SimBox simBulk(clock, {.state = sim::BusState::Absent});
        // Declared before hid and box so that it outlives them; the connections append to it
        // through a reference.
        Recording recording;
        RecordingHid hid(simHid, recording);
        {
            KestrinBox box(simBulk, hid);
            box.HidConnect();
            // A 512-byte seed issues no commands, so it holds only what arrives between connecting
            // and closing.
            if (seed.reportLength == 64) {
                simHid.pushAsync({1, 2, 3});
                box.HidGetBoxInfo();
                box.HidReadTelemetry();
                std::array<std::uint8_t, 64> out{};
                // Takes the same bits as the harness: options 0x7E asks for 63 bytes here and 31
                // from I2cRead, 0x22 for 17 and 8. The mask keeps the request within the 64 bytes
                // of out.
                box.HidCommandData(0x10, nullptr, 0, out.data(), (seed.options >> 1) & 63);
                box.HidCheckReply(out.data(), 10);
                BulkReadData read;
                box.I2cRead(0x50, (seed.options >> 2) & 63, read);
                std::array<std::uint32_t, 16> pixels{};
                box.HidReadLcd(0, 0, pixels);
            }
            box.HidClose();
        }
        std::vector<std::uint8_t> input{seed.options};
        input.insert(input.end(), recording.chunks.begin(), recording.chunks.end());
        if (!WriteSeed(*folder, seed.name, input)) return 1;
    }
    return 0;
}
