// Writes the workbench window with each device page shown and its program drawn, in English
// and in Chinese, to <folder>/<index>-<page>-<en|zh>.png, at the window's first size.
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

namespace {

// Long enough for the program's first screens and the simulated readings to settle.
constexpr int kRunMs = 1500;

void RunEvents(int ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    Silence silence;
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const struct {
        const char* name;
        QLocale locale;
    } languages[] = {{"en", QLocale(QLocale::English)}, {"zh", QLocale(QLocale::Chinese, QLocale::China)}};
    for (const auto& language : languages) {
        QLocale::setDefault(language.locale);
        for (const DevicePage& row : DevicePages()) {
            sim::SimClock clock;
            sim::SimBoxConfig absent;
            absent.state = sim::BusState::Absent;
            sim::SimHidConfig noHid;
            noHid.present = false;
            sim::SimBox usb(clock, absent);
            sim::SimHidBox hid(clock, noHid);
            KestrinBox box(usb, hid);
            CRVTDlg window(box);
            window.OnInitDialog();
            window.show();
            window.SelectPage(row.index);
            RunEvents(kRunMs);
            const std::filesystem::path file =
                folder / (std::to_string(row.index) + "-" + row.name + "-" + language.name + ".png");
            if (!window.grab().save(QString::fromStdString(file.string()), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                return 1;
            }
            window.OnExitApp();
        }
    }
    return 0;
}
