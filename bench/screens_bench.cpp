#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

#include "lcd/display_ports.h"
#include "platform/qt/qt_panel_sink.h"
#include "screens/6240/supply6240_program.h"
#include "screens/brann/brann_program.h"
#include "screens/common/offscreen_driver.h"
#include "screens/drell/drell_program.h"
#include "screens/fenn48/fenn48_program.h"
#include "screens/ossel/ossel_program.h"
#include "tools/screenshots/bqn5214_showcase.h"
#include "tools/screenshots/brann_showcase.h"
#include "tools/screenshots/drell_showcase.h"
#include "tools/screenshots/hotair617_showcase.h"
#include "tools/screenshots/kaldercable_showcase.h"
#include "tools/screenshots/ossel_showcase.h"
#include "tools/screenshots/silence.h"
#include "tools/screenshots/supply6240_showcase.h"

namespace {

void Quiet() { static const Silence silence; }

// A program as the benchmarks run it, with the settings and readings it is shown with.
struct BenchProgram {
    const ScreenProgram& (*program)();
    void (*applyState)(std::uint8_t language);
};

constexpr BenchProgram kSupply6240{Supply6240MirrorProgram, ApplySupply6240ShowcaseState};
constexpr BenchProgram kBQN5214{BQN5214ShowcaseProgram, ApplyBQN5214ShowcaseState};
// The Drell showcase runs in a scratch folder, where its screens write "MV_Angle.txt".
constexpr BenchProgram kDrell{DrellProgram, ApplyDrellShowcaseState};
// The Brann showcase state runs the screens in a scratch folder, where the needle screens
// write their table file on entry.
constexpr BenchProgram kBrann{BrannProgram, ApplyBrannShowcaseState};

// Entry of a screen: its whole layout and every readout drawn, and the first present. The
// state is applied once the program's defaults are written.
void FirstPass(benchmark::State& state, const BenchProgram& bench, std::uint16_t screen) {
    Quiet();
    const ScreenProgram& program = bench.program();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderScreenOffscreen(program, screen, 0, {}, [&] { bench.applyState(0); }).data());
    }
}

// A running screen with steady readings, per 20 ms tick (the passes that tick's flags cause):
// what a screen costs while it only keeps its marks moving and presents.
constexpr int kIdleTicks = 200;

void IdlePass(benchmark::State& state, const BenchProgram& bench, std::uint16_t screen) {
    Quiet();
    const ScreenProgram& program = bench.program();
    for (auto _ : state) {
        std::chrono::steady_clock::time_point start;
        RenderScreenOffscreen(
            program, screen, kIdleTicks + 1,
            [&](int tick) {
                if (tick == 2) start = std::chrono::steady_clock::now();
            },
            [&] { bench.applyState(0); });
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count() / kIdleTicks);
    }
}

// The largest panel, 854 x 480 pixels drawn pixel by pixel: the four-channel station's main
// screen from the defaults its page writes, its entry and its passes per tick.
void Fenn48FirstPass(benchmark::State& state) {
    Quiet();
    for (auto _ : state) benchmark::DoNotOptimize(RenderScreenOffscreen(Fenn48Program(), 0, 0).data());
}

void Fenn48IdlePass(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        std::chrono::steady_clock::time_point start;
        RenderScreenOffscreen(Fenn48Program(), 0, kIdleTicks + 1, [&](int tick) {
            if (tick == 2) start = std::chrono::steady_clock::now();
        });
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count() / kIdleTicks);
    }
}

// A present into the window's panel, beside memcpy of the same frame: a frame with one pixel
// changed (the whole frame copied), and the same frame again (only compared). The 6240's is a
// plain copy; the workbench's 854 x 480 and 800 x 480 panels are keyed (their grey stays the
// page's background).
void Present(benchmark::State& state, LCD_PORT& port, int width, int height, bool (*present)(), bool changeEachFrame) {
    QWidget window;
    platform::QtPanelSink sink(&window);
    port.canvas = platform::Canvas(width, height, 0x123456);
    for (int x = 0; x < width; x += 3) port.canvas.setPixel(x, height / 2, 0xC8C8C8);
    port.panelRect = PanelRect{0, 0, width, height};
    port.presentTarget = &sink;
    platform::COLORREF colour = 0;
    for (auto _ : state) {
        if (changeEachFrame) port.canvas.setPixel(width / 2, height / 3, ++colour & 0xFFFFFF);
        benchmark::DoNotOptimize(present());
    }
    port.presentTarget = nullptr;
}

void PresentFrame_ours(benchmark::State& state) { Present(state, g_LcdPort6240, 480, 320, PresentLcd6240, true); }
void PresentUnchangedFrame_ours(benchmark::State& state) {
    Present(state, g_LcdPort6240, 480, 320, PresentLcd6240, false);
}
void KeyedPresent854_ours(benchmark::State& state) { Present(state, g_LcdPortFenn48, 854, 480, PresentLcdFenn48, true); }
void KeyedPresent800_ours(benchmark::State& state) { Present(state, g_LcdPortDrell, 800, 480, PresentLcdDrell, true); }

void FrameCopy(benchmark::State& state, std::size_t count) {
    std::vector<std::uint32_t> from(count, 0x00123456), to(count);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), count * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void PresentFrame_limit(benchmark::State& state) { FrameCopy(state, 480 * 320); }
void KeyedPresent854_limit(benchmark::State& state) { FrameCopy(state, 854 * 480); }
void KeyedPresent800_limit(benchmark::State& state) { FrameCopy(state, 800 * 480); }

// The toolkit's own frame copy: Qt converting the same frame from RGB16 to 32-bit pixels.
void QtConvert(benchmark::State& state, int width, int height) {
    QImage frame(width, height, QImage::Format_RGB16);
    frame.fill(QColor(0x56, 0x34, 0x12));
    for (int x = 0; x < width; x += 3) frame.setPixelColor(x, height / 2, QColor(0xC8, 0xC8, 0xC8));
    for (auto _ : state) benchmark::DoNotOptimize(frame.convertToFormat(QImage::Format_RGB32).constBits());
}

void PresentFrame_qtconvert(benchmark::State& state) { QtConvert(state, 480, 320); }
void KeyedPresent854_qtconvert(benchmark::State& state) { QtConvert(state, 854, 480); }
void KeyedPresent800_qtconvert(benchmark::State& state) { QtConvert(state, 800, 480); }

const char* const kScreens[] = {"Meter", "Digits", "WaveOsc", "WattMeter", "Charger", "Config", "MainMenu"};
const char* const kBQN5214Screens[] = {"BQN5214Needle",  "BQN5214Digits", "BQN5214WaveOsc", "BQN5214WattMeter",
                                       "BQN5214QC3.0",   "BQN5214PD3.0",  "BQN5214Config",  "BQN5214MainMenu"};
const char* const kDrellScreens[] = {"DrellNeedleWave", "DrellDigital",   "DrellWaveOsc", "DrellNeedleMeter", "DrellMultiMeter",
                                     "DrellWattMeter",  "DrellQcPdTest", "DrellConfig",  "DrellMainMenu"};
const char* const kBrannScreens[] = {"BrannComplex", "BrannDigits", "BrannPower", "BrannShorter",
                                     "BrannCables",  "BrannBattery", "BrannQC3.0", "BrannPD2.0",
                                     "BrannWelder",  "BrannConfig",  "BrannMainMenu"};

template <std::size_t N>
void RegisterScreens(const BenchProgram& bench, const char* const (&names)[N]) {
    for (std::uint16_t i = 0; i < N; ++i) {
        benchmark::RegisterBenchmark((std::string("FirstPass/") + names[i]).c_str(), FirstPass, bench, i)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("IdlePass/") + names[i]).c_str(), IdlePass, bench, i)
            ->UseManualTime()
            ->Iterations(20)  // each iteration also runs the screen's entry, which is not timed
            ->Unit(benchmark::kMicrosecond);
    }
}

// The cable's standard GUI writes its dial tables on entry: into a scratch folder.
void ApplyKalderCableBenchState(std::uint8_t language) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "rvt-bench-kaldercable";
    std::error_code error;
    std::filesystem::create_directories(scratch, error);
    if (!error) std::filesystem::current_path(scratch, error);
    ApplyKalderCableShowcaseState(language);
}

constexpr BenchProgram kHotAir617{HotAir617ShowcaseProgram, ApplyHotAir617ShowcaseState};
constexpr BenchProgram kKalderCable{KalderCableShowcaseProgram, ApplyKalderCableBenchState};

// The hot-air standard screen (its fan, flames, dial and gauges) and the cable's standard
// GUI, which redraws its needle and both chart curves on every pass.
void RegisterIdlePass(const char* name, const BenchProgram& bench) {
    benchmark::RegisterBenchmark((std::string("IdlePass/") + name).c_str(), IdlePass, bench, 0)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
    RegisterScreens(kSupply6240, kScreens);
    RegisterScreens(kBQN5214, kBQN5214Screens);
    RegisterScreens(kDrell, kDrellScreens);
    RegisterScreens(kBrann, kBrannScreens);
    RegisterIdlePass("HotAir617Standard", kHotAir617);
    RegisterIdlePass("KalderCableStandard", kKalderCable);
    return true;
}();

// The Ossel screens whose passes redraw a whole trace twice every 20 ms, in a scratch folder
// (the Complex screen writes its needle table file on entry).
struct OsselBenched {
    const char* name;
    std::uint16_t screen;
};
const OsselBenched kOsselScreens[] = {{"Complex", 0}, {"WaveOsc", 5}, {"Qc", 7}};

void OsselFirstPass(benchmark::State& state, std::uint16_t screen) {
    Quiet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderScreenOffscreen(OsselProgram(), screen, 0, {}, [] { ApplyOsselShowcaseState(0); }).data());
    }
}

void OsselIdlePass(benchmark::State& state, std::uint16_t screen) {
    Quiet();
    for (auto _ : state) {
        std::chrono::steady_clock::time_point start;
        RenderScreenOffscreen(
            OsselProgram(), screen, kIdleTicks + 1,
            [&](int tick) {
                if (tick == 2) start = std::chrono::steady_clock::now();
            },
            [] { ApplyOsselShowcaseState(0); });
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count() / kIdleTicks);
    }
}

const bool kOsselRegistered = [] {
    for (const OsselBenched& b : kOsselScreens) {
        benchmark::RegisterBenchmark((std::string("Ossel/FirstPass/") + b.name).c_str(), OsselFirstPass, b.screen)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Ossel/IdlePass/") + b.name).c_str(), OsselIdlePass, b.screen)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK(Fenn48FirstPass)->Name("FirstPass/Fenn48Main")->Unit(benchmark::kMicrosecond);
BENCHMARK(Fenn48IdlePass)->Name("IdlePass/Fenn48Main")->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(PresentFrame_ours)->Name("PresentFrame/ours");
BENCHMARK(PresentFrame_limit)->Name("PresentFrame/limit");
BENCHMARK(PresentFrame_qtconvert)->Name("PresentFrame/qtconvert");
BENCHMARK(PresentUnchangedFrame_ours)->Name("PresentUnchangedFrame/ours");
BENCHMARK(PresentFrame_limit)->Name("PresentUnchangedFrame/limit");
BENCHMARK(PresentFrame_qtconvert)->Name("PresentUnchangedFrame/qtconvert");
BENCHMARK(KeyedPresent854_ours)->Name("KeyedPresent854x480/ours");
BENCHMARK(KeyedPresent854_limit)->Name("KeyedPresent854x480/limit");
BENCHMARK(KeyedPresent854_qtconvert)->Name("KeyedPresent854x480/qtconvert");
BENCHMARK(KeyedPresent800_ours)->Name("KeyedPresent800x480/ours");
BENCHMARK(KeyedPresent800_limit)->Name("KeyedPresent800x480/limit");
BENCHMARK(KeyedPresent800_qtconvert)->Name("KeyedPresent800x480/qtconvert");
