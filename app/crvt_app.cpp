#include "app/crvt_app.h"

#include <functional>
#include <memory>
#include <string>

#include "app/dialog_sim6240.h"
#include "app/simulated_bench.h"
#include "link/hidraw_transport.h"
#include "base/ini_settings.h"
#include "link/libusb_bulk_transport.h"
#include "platform/device_watcher.h"
#include "platform/prompts.h"
#include "platform/qt/qt_prompts.h"

namespace {

// The folder the firmware update looks in for developer images; empty: none.
std::string DeveloperImageFolder() { return GetIniString("Developer", "ImageFolder"); }

void RunMirror(KestrinBox& box, const std::function<void(CDialogSim6240&)>& startEvents,
               const std::function<void()>& stopEvents) {
    CDialogSim6240 window(box, DeveloperImageFolder());
    platform::QtPrompts prompts(&window);
    platform::setPrompts(&prompts);
    startEvents(window);
    window.OnInitDialog();
    window.exec();
    stopEvents();
    platform::setPrompts(nullptr);
}

}  // namespace

bool CRVTApp::InitInstance() {
    if (simulate_) {
        SimulatedBench bench;
        RunMirror(
            bench.box(), [&](CDialogSim6240& window) { bench.start(window.deviceEvents()); }, [] {});
        return false;
    }
    LibusbBulkTransport bulk;
    HidrawTransport hid;
    KestrinBox box(bulk, hid);
    std::unique_ptr<platform::DeviceWatcher> watcher;
    RunMirror(
        box,
        [&](CDialogSim6240& window) {
            watcher = std::make_unique<platform::DeviceWatcher>(window.deviceEvents());
            watcher->start();
        },
        [&] { watcher->stop(); });
    return false;
}
