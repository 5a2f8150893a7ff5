#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/mirror_device_change.h"
#include "app/mirror_update_host.h"
#include "lcd/display_cache.h"
#include "platform/operation_context.h"
#include "platform/operation_end.h"
#include "tests/link/box_fixture.h"
#include "tests/link/code_rom_fixture.h"
#include "tests/support/recording_services.h"
#include "update/box_update.h"
#include "update/tool_profiles.h"

namespace update_testing {

// The last word of an update that leaves the box in its boot loader.
inline std::string LeftInBootLoader(const std::string& word) {
    return word + "\nThe box stays in its boot loader: run the update again.";
}
// The last word of an update after which the box may have been left in its boot loader.
inline std::string MaybeLeftInBootLoader(const std::string& word) {
    return word + "\nIf the box is left in its boot loader, run the update again.";
}

// What a last word says of the boot loader.
enum class BootLoaderAdvice { None, Left, Maybe };

// Cuts the boot loader's advice off the word and tells which it was.
inline BootLoaderAdvice TakeAdvice(std::string& word) {
    const std::pair<BootLoaderAdvice, std::string> advices[] = {
        {BootLoaderAdvice::Left, LeftInBootLoader("")},
        {BootLoaderAdvice::Maybe, MaybeLeftInBootLoader("")},
    };
    for (const auto& [advice, tail] : advices) {
        if (word.size() > tail.size() && word.compare(word.size() - tail.size(), tail.size(), tail) == 0) {
            word.resize(word.size() - tail.size());
            return advice;
        }
    }
    return BootLoaderAdvice::None;
}

// The mirror window as the update sees it.
class FakeWindow final : public MirrorUpdateHost {
public:
    void setPollEnabled(bool enabled) override { pollChanges.push_back(enabled); }
    ProgressSink& gauge() override { return progress; }
    std::string developerImageFolder() override { return folder; }

    std::vector<bool> pollChanges;
    std::string folder;
    box_testing::RecordingProgress progress;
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
        : SimulatedBox(config), sleeper(clock) {
        sleeper.setHook([this] { deviceChanges(); });
        EXPECT_TRUE(box->OpenBulkLink(true));
        EXPECT_EQ(box->SysGetInfo(), 0);
        usb.clearTrace();
        g_DisplayCache.fill(0);
    }
    // One pass of the device watcher: the box's changes after those a test adds. onDeparture
    // and onArrival run once, for the next departure or arrival that opens the link.
    void deviceChanges() {
        // The window follows the box on a thread of its own, outside the update.
        platform::OperationContext outside;
        const platform::OperationScope scope(outside);
        usb.poll();
        std::vector<platform::DeviceEvent> events;
        if (sent("OUT sys 0")) events = std::exchange(addedEvents, {});
        for (const auto& e : usb.takeEvents()) events.push_back(e);
        if (events.size() >= 2 && !events.front().arrived && events.back().arrived) ++passesGoneAndBack;
        for (const auto& e : events) {
            const BoxLinkChange change = FollowBoxDeviceChange(*box, e.arrived, notice);
            if (change == BoxLinkChange::Closed && onDeparture) std::exchange(onDeparture, nullptr)();
            const bool opened = change == BoxLinkChange::Ready || change == BoxLinkChange::InfoUnreadable;
            if (e.arrived && opened && onArrival) std::exchange(onArrival, nullptr)();
        }
    }
    // The update as a window runs it: its end shown; the end's code.
    int run(const BoxUpdateProfile& profile) {
        const OperationEnd end = RunBoxUpdate(*box, profile, window);
        platform::ShowOperationEnd(end);
        return end.code;
    }
    int update() { return run(kMirrorUpdateProfile); }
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
    // Changes the watcher reports beside the box's own, at its first pass after the update
    // sent enter-boot-loader.
    std::vector<platform::DeviceEvent> addedEvents;
    int passesGoneAndBack = 0;  // passes that reported a departure and then an arrival
    std::function<void()> onDeparture;
    std::function<void()> onArrival;
};

inline std::vector<std::uint8_t> padded(const std::vector<std::uint8_t>& bytes, std::size_t length) {
    std::vector<std::uint8_t> v(length, 0xFF);
    std::copy(bytes.begin(), bytes.end(), v.begin());
    return v;
}

}  // namespace update_testing
