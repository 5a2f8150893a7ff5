/*
 * Runs a whole box update against a simulated box in boot loader state and compares what the box
 * received with the image taken from the input. The image reaches the update by one of two routes,
 * a file in the harness's folder or the code ROM source, and the other route is left empty.
 * Whether the update may succeed is worked out from the input alone, and the result code has to
 * agree before the bytes are compared.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "fuzz/temp_folder.h"
#include "link/code_rom.h"
#include "link/kestrin_box.h"
#include "base/whole_file.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "update/box_update.h"
#include "update/tool_profiles.h"

namespace {

constexpr std::uint16_t kDeviceId = 0x341F;  // its developer file is mv6240_app.bin
constexpr int kBuiltInSlot = 232;            // its built-in image
constexpr std::uint32_t kBuiltInPage = 4096;

// Set once in LLVMFuzzerInitialize. The image is written here and the host names the same folder
// to the update, so both must use this variable.
std::filesystem::path g_folder;

class NullProgress final : public ProgressSink {
public:
    void setRange(int, int) override {}
    void setPosition(int) override {}
    void setText(const std::string&) override {}
};

class Host final : public BoxUpdateHost {
public:
    void setPollEnabled(bool) override {}
    ProgressSink& gauge() override { return progress_; }
    std::string developerImageFolder() override { return g_folder.string(); }
    void showNotice(const OperationEnd&) override {}

private:
    NullProgress progress_;
};

// Holds a view, not a copy, so the fuzz input must outlive it. An id other than the built-in slot
// gets an empty span.
class InputSource final : public CodeRomSource {
public:
    explicit InputSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::span<const std::uint8_t> codeRom(int resourceId) override {
        return resourceId == kBuiltInSlot ? bytes_ : std::span<const std::uint8_t>();
    }

private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = MakeHarnessFolder("firmware_image_fuzz");
    return 0;
}

// Input: the block size the box reports (u16), an option byte (bit 0: the image is the
// developer file, else the built-in image), then the image. The update must send exactly the
// image padded with 0xFF to whole blocks or pages, or fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // Low byte first: 0x00 0x04 gives 1024.
    const std::uint16_t blockSize = static_cast<std::uint16_t>(data[0] | data[1] << 8);
    const bool developerFile = (data[2] & 1) != 0;
    const std::span<const std::uint8_t> image(data + 3, size - 3);

    const std::filesystem::path file = g_folder / "mv6240_app.bin";
    // A file left by an earlier input would otherwise still be there when this one tests the
    // built-in image.
    std::filesystem::remove(file);
    if (developerFile && WriteWholeFile(file.string(), image) != image.size()) std::abort();
    InputSource source(developerFile ? std::span<const std::uint8_t>() : image);
    setCodeRomSource(&source);

    sim::SimClock clock;
    sim::SimSleeper sleeper(clock);
    sim::SimBoxConfig config;
    config.state = sim::BusState::BootLoader;
    config.deviceId = kDeviceId;
    config.blockSize = blockSize;
    sim::SimBox simBox(clock, config);
    sim::SimHidBox simHid(clock, {.present = false});
    KestrinBox box(simBox, simHid);
    if (!box.OpenBulkLink(true)) std::abort();
    // The window's device handling: the reset's departure closes the link, which the update
    // waits for.
    sleeper.setHook([&] {
        simBox.poll();
        for (const platform::DeviceEvent& event : simBox.takeEvents()) {
            if (!event.arrived) box.OpenBulkLink(false);
        }
    });
    Host host;
    const int rc = RunBoxUpdate(box, kMirrorUpdateProfile, host).code;

    const std::uint32_t unit = developerFile ? blockSize : kBuiltInPage;
    // A block size has to be a non-zero multiple of 64: 512 passes, 100 leaves 36 and must fail.
    // This holds for the built-in image too, although that is padded to pages.
    const bool sendable = !image.empty() && blockSize != 0 && blockSize % 64 == 0;
    if ((rc == 0) != sendable) __builtin_trap();
    // Past the check above, success implies a non-zero block size, so the modulo by unit below
    // cannot divide by zero.
    if (rc == 0) {
        const std::vector<std::uint8_t> sent = simBox.downloaded();
        // Less than one unit of padding is allowed: 700 bytes in blocks of 512 must arrive as
        // 1024, 324 of them padding. The size comparison comes before the subtraction, which would
        // wrap if fewer bytes were sent than the image holds.
        if (sent.size() % unit != 0 || sent.size() < image.size() || sent.size() - image.size() >= unit) __builtin_trap();
        for (std::size_t i = 0; i < sent.size(); ++i) {
            if (sent[i] != (i < image.size() ? image[i] : 0xFF)) __builtin_trap();
        }
    }
    // The source is a local of this call, so the global pointer to it must be cleared before
    // returning.
    setCodeRomSource(nullptr);
    return 0;
}
