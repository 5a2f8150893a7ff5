// Writes the tool windows as PNG files: <folder>/tools/console.png, the co-processor console
// polling a simulated CH103 with Read checked.
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <chrono>
#include <cstdio>

#include "link/kestrin_box.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_coprocessor.h"
#include "sim/sim_hid_box.h"
#include "workbench/tools/qt/cdialog_t113.h"

// Runs the real dialog against simulated links and grabs its picture once a poll has succeeded.
// Returns 2 for a wrong argument count, 1 when the link can't be opened or the picture can't be
// saved, else 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    sim::SimClock clock;
    sim::SimBox usb(clock);
    sim::SimHidConfig noHid;
    noHid.present = false;
    sim::SimHidBox hid(clock, noHid);
    sim::SimCoprocessor ch103;
    usb.attachI2c(ch103);
    KestrinBox box(usb, hid);
    if (!box.OpenBulkLink(true)) return 1;

    CDialogT113 console(box);
    console.show();
    // click() emits the clicked signal that the dialog listens to; setChecked() would tick the box
    // without starting the polls.
    console.readCheck()->click();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The dialog's timer and queued results need this event loop. After 10 seconds the picture is
    // taken whatever the status says.
    while (console.status()->text() != "Success!" && std::chrono::steady_clock::now() < end) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/tools";
    QDir().mkpath(folder);
    const QString path = folder + "/console.png";
    if (!console.grab().save(path)) return 1;
    std::printf("%s\n", path.toLocal8Bit().constData());
    return 0;
}
