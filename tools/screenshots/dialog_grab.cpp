// Renders the developer tools' dialogs against the simulated box, in each language, to
// <folder>/tools/<dialog>-<language>.png.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPlainTextEdit>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/cdialog_device_update.h"
#include "app/mirror_ui_language.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"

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
    const bool written = WriteDeviceUpdate(folder, kMirrorUiEnglish, "en") && WriteDeviceUpdate(folder, kMirrorUiChinese, "zh");
    return written ? 0 : 1;
}
