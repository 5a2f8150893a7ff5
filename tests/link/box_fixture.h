#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "link/kestrin_box.h"
#include "platform/progress_sink.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/support/recording_services.h"

namespace box_testing {

// Records every progress call as text: "range 0..14", "pos 10", "text ...".
class RecordingProgress final : public ProgressSink {
public:
    void setRange(int lower, int upper) override { add("range " + std::to_string(lower) + ".." + std::to_string(upper)); }
    void setPosition(int position) override { add("pos " + std::to_string(position)); }
    void setText(const std::string& text) override { add("text " + text); }
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    void add(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// Collects the status texts and asynchronous reports of a box.
class LinkEvents {
public:
    void attach(KestrinBox& box) {
        box.SetLinkCallback([this](int kind, std::span<const std::uint8_t> payload) {
            std::lock_guard lock(mutex_);
            if (kind == kLinkEventText) texts_.emplace_back(payload.begin(), payload.end());
            else reports_.emplace_back(payload.begin(), payload.end());
        });
    }
    std::vector<std::string> texts() const {
        std::lock_guard lock(mutex_);
        return texts_;
    }
    std::vector<std::vector<std::uint8_t>> reports() const {
        std::lock_guard lock(mutex_);
        return reports_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
    std::vector<std::vector<std::uint8_t>> reports_;
};

// The simulated box answers an LCD read at x with the RGB565 pixels x, x + 1, ...: the first
// of them as the channel expands it, which tells whose reply a caller took.
inline std::uint32_t FirstLcdPixelOf(std::uint16_t x) {
    return (static_cast<std::uint32_t>(x >> 11) << 19) | (static_cast<std::uint32_t>((x >> 5) & 0x3F) << 10) |
           (static_cast<std::uint32_t>(x & 0x1F) << 3);
}

// A box on the simulated bus; the HID side absent unless configured.
struct SimulatedBox {
    explicit SimulatedBox(sim::SimBoxConfig bulkConfig = {}, sim::SimHidConfig hidConfig = absentHid())
        : usb(clock, bulkConfig), hid(clock, hidConfig), box(std::make_unique<KestrinBox>(usb, hid)) {}

    static sim::SimHidConfig absentHid() {
        sim::SimHidConfig c;
        c.present = false;
        return c;
    }

    sim::SimClock clock;
    sim::SimBox usb;
    sim::SimHidBox hid;
    std::unique_ptr<KestrinBox> box;
};

// A HID box of one type in one mode, its reports `reportDelayMs` late.
inline sim::SimHidConfig HidBoxOf(std::uint32_t type, std::uint8_t mode, std::uint64_t reportDelayMs = 0) {
    sim::SimHidConfig c;
    c.boxType = type;
    c.mode = mode;
    c.reportDelayMs = reportDelayMs;
    return c;
}

// A HID box whose leaving and returning the windows' device-change handling follows, played in
// the sleeps of whichever thread sleeps: a departure closes the channel, an arrival connects it.
struct ReconnectingHidBox : SimulatedBox {
    explicit ReconnectingHidBox(sim::SimHidConfig config) : SimulatedBox({}, config), sleeper(clock) {
        sleeper.setPacer([this] { hid.waitDelivered(); });
        sleeper.setHook([this] {
            if (beforeEvents) beforeEvents();
            hid.poll();
            for (const auto& e : hid.takeEvents()) {
                if (e.arrived) box->HidConnect();
                else box->HidClose();
            }
        });
        events.attach(*box);
    }
    ~ReconnectingHidBox() { box->HidClose(); }

    sim::SimSleeper sleeper;
    testing_support::RecordingPrompts prompts;
    LinkEvents events;
    RecordingProgress progress;
    // Runs in each sleep before the box's changes are followed.
    std::function<void()> beforeEvents;
};

}  // namespace box_testing
