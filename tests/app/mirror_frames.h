#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/mirror_window_link.h"
#include "platform/canvas.h"
#include "platform/panel_sink.h"
#include "tests/support/colour_search.h"

namespace mirror_testing {

// Keeps the newest frame; tests wait for a frame that shows what they expect.
class FrameWatch final : public platform::PanelSink {
public:
    bool present(const platform::Canvas& canvas, int, int, const platform::PanelPlacement&) override {
        {
            std::lock_guard lock(mutex_);
            last_ = canvas;
        }
        changed_.notify_all();
        return true;
    }
    // True once a frame satisfies the test; gives up after a generous bound.
    bool waitFor(const std::function<bool(const platform::Canvas&)>& shows) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return last_.width() > 0 && shows(last_); });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    platform::Canvas last_;
};

class RecordingWindow final : public MirrorWindowLink {
public:
    void setPollEnabled(bool enabled) override { pollEnabled = enabled; }
    void setStatusText(const std::string& text) override {
        std::lock_guard lock(mutex);
        status.push_back(text);
    }
    std::atomic<bool> pollEnabled{true};
    std::mutex mutex;
    std::vector<std::string> status;
};

// Both panels are black around their text line.
inline bool NoDevicePanel(const platform::Canvas& c) {
    return c.getPixel(0, 0) == 0 && testing_support::ShowsColourIn(c, 78, 200, 324, 24, 0x0000FFFF);
}
inline bool BootLoaderPanel(const platform::Canvas& c) {
    return c.getPixel(0, 0) == 0 && testing_support::ShowsColourIn(c, 42, 200, 396, 24, 0x000000FF);
}

}  // namespace mirror_testing
