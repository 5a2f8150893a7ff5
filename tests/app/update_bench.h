#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/firmware_update.h"
#include "link/bulk_link_opening.h"
#include "lcd/display_cache.h"
#include "tests/link/box_fixture.h"
#include "tests/link/code_rom_fixture.h"
#include "tests/support/recording_services.h"

namespace update_testing {

// The mirror window as the update sees it. The link state comes from the box, as the
// device-change handling keeps it, unless a test scripts what the window reports.
class FakeWindow final : public UpdateHost {
public:
    explicit FakeWindow(KestrinBox& box) : box_(box) {}
    void setPollEnabled(bool enabled) override { pollChanges.push_back(enabled); }
    bool isLinkOpen() override {
        if (scriptedLink.empty()) return box_.IsBulkOpen();
        const bool open = scriptedLink.front();
        scriptedLink.pop_front();
        return open;
    }
    ProgressSink& gauge() override { return progress; }
    std::string developerImageFolder() override { return folder; }

    std::vector<bool> pollChanges;
    std::deque<bool> scriptedLink;
    std::string folder;
    box_testing::RecordingProgress progress;

private:
    KestrinBox& box_;
};

inline sim::SimBoxConfig boxConfig(sim::BusState state, std::uint16_t deviceId = 0xC035,
                                   std::uint16_t blockSize = 1024) {
    sim::SimBoxConfig c;
    c.state = state;
    c.deviceId = deviceId;
    c.blockSize = blockSize;
    return c;
}

// A box on the simulated bus with the window's device-change handling played between the
// update's sleeps: removal closes the link, arrival opens it (with its tries) and reads the
// information.
struct UpdateBench : box_testing::SimulatedBox {
    explicit UpdateBench(sim::SimBoxConfig config = boxConfig(sim::BusState::Application))
        : SimulatedBox(config), sleeper(clock), window(*box) {
        sleeper.setHook([this] { deviceChanges(); });
        EXPECT_TRUE(box->OpenBulkLink(true));
        EXPECT_EQ(box->SysGetInfo(), 0);
        usb.clearTrace();
        g_DisplayCache.fill(0);
    }
    // onDeparture and onArrival run once, for the next departure or arrival.
    void deviceChanges() {
        usb.poll();
        for (const auto& e : usb.takeEvents()) {
            if (!e.arrived) {
                box->OpenBulkLink(false);
                if (onDeparture) std::exchange(onDeparture, nullptr)();
            } else if (OpenBulkLinkAfterArrival(*box, notice)) {
                box->SysGetInfo();
                if (onArrival) std::exchange(onArrival, nullptr)();
            }
        }
    }
    int update() { return UpdateFirmware(*box, window); }
    // The trace with runs of one entry folded: "OUT data x16".
    std::vector<std::string> foldedTrace() const {
        std::vector<std::string> folded;
        const auto texts = usb.traceTexts();
        for (std::size_t i = 0; i < texts.size();) {
            std::size_t j = i;
            while (j < texts.size() && texts[j] == texts[i]) ++j;
            folded.push_back(j - i == 1 ? texts[i] : texts[i] + " x" + std::to_string(j - i));
            i = j;
        }
        return folded;
    }
    bool sent(const std::string& text) const { return count(text) > 0; }
    std::size_t count(const std::string& text) const {
        const auto texts = usb.traceTexts();
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
    }

    sim::SimSleeper sleeper;
    testing_support::RecordingPrompts prompts;
    box_testing::GeneratedCodeRoms roms;
    FakeWindow window;
    std::vector<std::string> noticeLines;
    UsbAccessNotice notice{[this](const std::string& line) { noticeLines.push_back(line); }};
    std::function<void()> onDeparture;
    std::function<void()> onArrival;
};

inline std::vector<std::uint8_t> padded(const std::vector<std::uint8_t>& bytes, std::size_t length) {
    std::vector<std::uint8_t> v(length, 0xFF);
    std::copy(bytes.begin(), bytes.end(), v.begin());
    return v;
}

}  // namespace update_testing
