// Renders the developer tools' dialogs against the simulated box to <folder>/tools/: the
// device-update dialog in each language as device-update-<language>.png, and the co-processor
// console polling a simulated CH103 with Read checked as console.png.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

#include <chrono>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/cdialog_device_update.h"
#include "app/mirror_ui_language.h"
#include "link/kestrin_box.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_coprocessor.h"
#include "sim/sim_hid_box.h"
#include "workbench/tools/qt/cdialog_t113.h"

namespace {

// Long enough for the link worker to open the simulated box.
constexpr int kSettleMs = 5000;

// The device-update dialog with a box running its application on the bulk link and no HID
// channel: "Online" and the box's description.
bool WriteDeviceUpdate(const std::filesystem::path& folder, std::uint16_t language, const char* languageName) {
    sim::SimClock clock;
    sim::SimHidConfig noHid;
    noHid.present = false;
    CDialogDeviceUpdate dialog(std::make_unique<sim::SimBox>(clock), std::make_unique<sim::SimHidBox>(clock, noHid),
                               language);
    dialog.OnInitDialog();
    dialog.show();
    const auto* status = dialog.findChild<QPlainTextEdit*>();
    QElapsedTimer waited;
    waited.start();
    while (!status->toPlainText().startsWith(language == kMirrorUiChinese ? QString::fromUtf8("设备在线") : "Online") &&
           waited.elapsed() < kSettleMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const std::filesystem::path file = folder / (std::string("device-update-") + languageName + ".png");
    if (!dialog.grab().save(QString::fromStdString(file.string()), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

bool WriteConsole(const std::filesystem::path& folder) {
    sim::SimClock clock;
    sim::SimBox usb(clock);
    sim::SimHidConfig noHid;
    noHid.present = false;
    sim::SimHidBox hid(clock, noHid);
    sim::SimCoprocessor ch103;
    usb.attachI2c(ch103);
    KestrinBox box(usb, hid);
    if (!box.OpenBulkLink(true)) {
        std::fprintf(stderr, "the simulated box did not open\n");
        return false;
    }
    CDialogT113 console(box);
    console.show();
    console.readCheck()->click();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (console.status()->text() != "Success!" && std::chrono::steady_clock::now() < end) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const std::filesystem::path file = folder / "console.png";
    if (!console.grab().save(QString::fromStdString(file.string()), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "tools";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    const bool written = WriteDeviceUpdate(folder, kMirrorUiEnglish, "en") &&
                         WriteDeviceUpdate(folder, kMirrorUiChinese, "zh") && WriteConsole(folder);
    return written ? 0 : 1;
}
