// Writes the workbench window with each device page shown and its program drawn, in English
// and in Chinese, to <folder>/<index>-<page>-<en|zh>.png, at the size it opens at on a screen
// with room for it; and the tool pages to <tools folder>: battery-en.png, welcome-<en|zh>.png,
// welcome-help-<en|zh>.png.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <cstdio>
#include <filesystem>
#include <string>

#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tools/screenshots/silence.h"
#include "workbench/crvt_dlg.h"
#include "workbench/device_page_widget.h"
#include "workbench/device_pages.h"
#include "workbench/tool_pages/cdialog_welcome.h"

namespace {

// Long enough for the program's first screens and the simulated readings to settle.
constexpr int kRunMs = 1500;

void RunEvents(int ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool Save(QWidget& window, const std::filesystem::path& file) {
    if (window.grab().save(QString::fromStdString(file.string()), "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return false;
}

// The offscreen screen is smaller than the window's design: the pictures show it at that size.
void Open(CRVTDlg& window) {
    window.OnInitDialog();
    window.resize(CRVTDlg::kOpeningSize);
    window.show();
}

// The box stays away: the pages show what they show before one is plugged in.
struct AbsentBox {
    AbsentBox() : usb(clock, absentBus()), hid(clock, absentHid()), box(usb, hid) {}
    static sim::SimBoxConfig absentBus() {
        sim::SimBoxConfig config;
        config.state = sim::BusState::Absent;
        return config;
    }
    static sim::SimHidConfig absentHid() {
        sim::SimHidConfig config;
        config.present = false;
        return config;
    }
    sim::SimClock clock;
    sim::SimBox usb;
    sim::SimHidBox hid;
    KestrinBox box;
};

bool GrabToolPages(const std::filesystem::path& folder, const char* language) {
    AbsentBox peers;
    CRVTDlg window(peers.box);
    Open(window);
    RunEvents(200);
    bool ok = Save(window, folder / (std::string("welcome-") + language + ".png"));
    if (auto* welcome = window.findChild<CDialogWelcome*>(); welcome != nullptr) {
        welcome->OnHelp();
        RunEvents(200);
        ok = Save(window, folder / (std::string("welcome-help-") + language + ".png")) && ok;
    }
    if (std::string(language) == "en") {
        window.SelectPage(6);
        RunEvents(200);
        ok = Save(window, folder / "battery-en.png") && ok;
    }
    window.OnExitApp();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <tools folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    Silence silence;
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path toolsFolder(argv[2]);
    std::filesystem::create_directories(toolsFolder, error);
    const struct {
        const char* name;
        QLocale locale;
    } languages[] = {{"en", QLocale(QLocale::English)}, {"zh", QLocale(QLocale::Chinese, QLocale::China)}};
    for (const auto& language : languages) {
        QLocale::setDefault(language.locale);
        if (!GrabToolPages(toolsFolder, language.name)) return 1;
        for (const DevicePage& row : DevicePages()) {
            AbsentBox peers;
            CRVTDlg window(peers.box);
            Open(window);
            window.SelectPage(row.index);
            RunEvents(kRunMs);
            const std::filesystem::path file =
                folder / (std::to_string(row.index) + "-" + row.name + "-" + language.name + ".png");
            if (!Save(window, file)) return 1;
            window.OnExitApp();
        }
    }
    return 0;
}
