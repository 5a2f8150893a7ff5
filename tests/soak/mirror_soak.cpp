// Runs the mirror window against the simulated bench for a while, as a user would leave it
// running: instrument keys, screen changes, message boxes, the box unplugged and plugged back
// in every few seconds and now and then a firmware update. Fails on a stuck screen thread, a
// window that will not close, or resident memory that grows by 1 MB or more after the first
// minute (LeakSanitizer, in a sanitizer build, reports leaks at exit).
//   mirror_soak <seconds> [--no-memory-check]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "app/dialog_sim6240.h"
#include "app/simulated_bench.h"
#include "platform/prompts.h"
#include "screens/common/key_codes.h"
#include "tests/support/recording_services.h"

namespace {

// Counts the message and returns at once, so that no box waits for a user who is not there.
class CountingPrompts final : public platform::Prompts {
public:
    void messageBox(const std::string&, platform::MessageKind) override { ++shown; }
    int shown = 0;
};

// The second number in statm is the resident set in pages, counted here as 4096 bytes each: 25600
// pages give 100 MB. If the file cannot be read the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

constexpr std::uint8_t kKeys[] = {KEY_F1, KEY_F1_HOLD, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_KNOB1_RIGHT,
                                  KEY_KNOB1_LEFT, KEY_KNOB1_PUSH, KEY_KNOB1_HOLD, KEY_KNOB2_RIGHT,
                                  KEY_KNOB2_LEFT, KEY_KNOB2_PUSH, KEY_KNOB2_HOLD, KEY_BACK};

}  // namespace

// Exit status: 0 for a good run, 1 for any failure counted, 2 for a missing duration.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <seconds> [--no-memory-check]\n", argv[0]);
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    const bool memoryCheck = !(argc > 2 && std::strcmp(argv[2], "--no-memory-check") == 0);
    // Must come before the application object, which picks its platform plugin when it is built. A
    // platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const testing_support::SilentTone tone;
    CountingPrompts prompts;
    platform::setPrompts(&prompts);

    int failures = 0;
    {
        // The window uses the bench's box, so the bench is declared first and destroyed last. The
        // inner scope ends both before the prompts are taken away.
        SimulatedBench bench;
        CDialogSim6240 window(bench.box(), "");
        bench.start(window.deviceEvents());
        window.OnInitDialog();
        window.show();

        // A fixed seed repeats the same sequence of draws, though wall-clock timing still decides
        // which action takes each one.
        std::mt19937 random(20261215);
        QElapsedTimer clock;
        clock.start();
        // Due times in milliseconds since the start. A replugAt of -1 means the box is plugged in;
        // otherwise it is the time to plug it back.
        qint64 nextKey = 500, nextUnplug = 3000, replugAt = -1, nextUpdate = 20000, lastChange = 0;
        int keys = 0, cycles = 0, updates = 0;
        QImage lastFrame;
        double rssAfterFirstMinute = 0;
        QTimer driver;
        driver.setInterval(50);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            if (now >= nextKey) {
                bench.usb().instrument().scriptKey(0, kKeys[random() % std::size(kKeys)]);
                ++keys;
                nextKey = now + 200 + static_cast<qint64>(random() % 400);
            }
            // The box is not pulled while an update runs. It then stays away for 700 to 1299 ms,
            // and the next pull comes 2500 to 4999 ms after its return.
            if (replugAt < 0 && now >= nextUnplug && !window.updateRunning()) {
                bench.usb().unplug();
                replugAt = now + 700 + static_cast<qint64>(random() % 600);
            }
            if (replugAt >= 0 && now >= replugAt) {
                bench.usb().plugIn();
                replugAt = -1;
                ++cycles;
                nextUnplug = now + 2500 + static_cast<qint64>(random() % 2500);
            }
            // The due time moves only when an update starts, so one that falls due while the box
            // is away waits for it to be ready.
            if (now >= nextUpdate && bench.box().IsBulkReady() && !window.updateRunning()) {
                window.OnUpdate();
                ++updates;
                nextUpdate = now + 30000 + static_cast<qint64>(random() % 20000);
            }
            const QImage frame = window.panel().frame();
            if (frame != lastFrame) {
                lastFrame = frame;
                lastChange = now;
            }
            // A running mirror redraws at least its marks and clocks every few seconds.
            if (now - lastChange > 15000) {
                std::fprintf(stderr, "soak: the panel has not changed for 15 s: the screen thread is stuck\n");
                ++failures;
                application.quit();
            }
            // Taken once, on the first tick from 60 s on. A shorter run leaves it at 0, and the
            // comparison at the end is skipped.
            if (memoryCheck && rssAfterFirstMinute == 0 && now >= 60000) rssAfterFirstMinute = ResidentMegabytes();
            // The LL keeps the product in 64 bits; as an int it would overflow above 2147483
            // seconds.
            if (now >= seconds * 1000LL) application.quit();
        });
        driver.start();
        application.exec();
        // No more keys, unplugs or updates may arrive while the window closes.
        driver.stop();

        // Measured before the close, so that both figures are taken with the window alive.
        const double rssEnd = ResidentMegabytes();
        window.close();
        QElapsedTimer closing;
        // The window may stay visible after close(), so events are handled until it goes or 20 s
        // have passed.
        closing.start();
        while (window.isVisible() && closing.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (window.isVisible()) {
            std::fprintf(stderr, "soak: the window did not close within 20 s\n");
            ++failures;
        }
        std::printf("soak: %d s, %d keys, %d unplug cycles, %d updates, %d message boxes\n", seconds, keys, cycles,
                    updates, prompts.shown);
        if (memoryCheck && rssAfterFirstMinute > 0) {
            std::printf("soak: resident memory %.2f MB after the first minute, %.2f MB at the end\n",
                        rssAfterFirstMinute, rssEnd);
            // Growth from 120.00 to 121.00 MB fails, to 120.99 it does not.
            if (rssEnd - rssAfterFirstMinute >= 1.0) {
                std::fprintf(stderr, "soak: resident memory grew by %.2f MB\n", rssEnd - rssAfterFirstMinute);
                ++failures;
            }
        }
    }
    platform::setPrompts(nullptr);
    return failures == 0 ? 0 : 1;
}
