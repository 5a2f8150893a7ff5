/*
 * Builds the box, over USB transports or from the simulated bench, and runs one of two windows on
 * it until it closes. InitInstance picks both, and RunWindow keeps the order the windows share:
 * prompts, device events, OnInitDialog, exec, then the teardown.
 */
#include "app/crvt_app.h"

#include <functional>
#include <memory>
#include <string>

#include "app/dialog_sim6240.h"
#include "app/simulated_bench.h"
#include "link/hidraw_transport.h"
#include "base/ini_settings.h"
#include "link/libusb_bulk_transport.h"
#include "platform/box_device_watchers.h"
#include "platform/prompts.h"
#include "platform/qt/qt_prompts.h"
#include "workbench/crvt_dlg.h"

namespace {

// The folder the firmware update looks in for developer images; empty: none.
std::string DeveloperImageFolder() { return GetIniString("Developer", "ImageFolder"); }

// The window modally, with the box's device changes sent to it from the start on.
template <class Window>
void RunWindow(Window& window, const std::function<void(platform::DeviceEventSink&)>& startEvents,
               const std::function<void()>& stopEvents) {
    platform::QtPrompts prompts(&window);
    platform::setPrompts(&prompts);
    startEvents(window.deviceEvents());
    window.OnInitDialog();
    window.exec();
    // The events stop while the window still lives, since the sink they are sent to belongs to it.
    stopEvents();
    // Cleared before the local prompts object goes, or the global pointer would dangle.
    platform::setPrompts(nullptr);
}

}  // namespace

bool CRVTApp::InitInstance() {
    // The window is local to this lambda, so it is destroyed before the box it refers to.
    const auto run = [this](KestrinBox& box, const std::function<void(platform::DeviceEventSink&)>& startEvents,
                            const std::function<void()>& stopEvents) {
        if (workbench_) {
            CRVTDlg window(box);
            RunWindow(window, startEvents, stopEvents);
        } else {
            CDialogSim6240 window(box, DeveloperImageFolder());
            RunWindow(window, startEvents, stopEvents);
        }
    };
    if (simulate_) {
        SimulatedBench bench;
        run(bench.box(), [&](platform::DeviceEventSink& events) { bench.start(events); }, [] {});
        return false;
    }
    // The transports are declared before the box and so outlive it.
    LibusbBulkTransport bulk;
    HidrawTransport hid;
    KestrinBox box(bulk, hid);
    // Created only in the start callback, because the sink it needs exists once the window does.
    std::unique_ptr<platform::BoxDeviceWatchers> watcher;
    run(
        box,
        [&](platform::DeviceEventSink& events) {
            watcher = std::make_unique<platform::BoxDeviceWatchers>(events);
            watcher->start();
        },
        [&] { watcher->stop(); });
    return false;
}
