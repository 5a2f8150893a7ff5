/*
 * Plots the newest voltage and current samples from the cable's rings as two curves over a dotted
 * grid. KalderCableChartPlot keeps a copy of what it drew in g_buffer, so that the next call can
 * trace the same curves in black before copying new samples. The row functions turn a value into a
 * panel row, the current's by the meter's range.
 */
#include "screens/kaldercable/chart.h"

#include <algorithm>
#include <array>

#include "gfx/lines_565.h"
#include "gfx/shaded_lines_565.h"
#include "gfx/text_565.h"
#include "gfx/text_state.h"
#include "screens/common/text_use.h"
#include "screens/kaldercable/cable_state.h"
#include "screens/kaldercable/meter_scale.h"

namespace {

constexpr std::size_t kSamples = 100;
constexpr std::uint16_t kBottom = 303;
constexpr std::uint16_t kHeight = 100;
constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kVoltColour = 0xF800;
constexpr std::uint16_t kCurrentColour = 0x001F;
constexpr std::uint16_t kLabelRows[6] = {201, 218, 238, 258, 278, 295};
constexpr const char* kVoltLabels[6] = {"5", "4", "3", "2", "1", "V"};
constexpr const char* kCurrentLabels[4][6] = {{"2.5", "2.0", "1.5", "1.0", "0.5", "A"},
                                              {"1.0", "0.8", "0.6", "0.4", "0.2", "A"},
                                              {"500", "400", "300", "200", "100", "mA"},
                                              {"250", "200", "150", "100", "50", "mA"}};
// mA a pixel by range: full height at 2500, 1000, 500 and 250 mA.
constexpr std::uint16_t kCurrentDivisors[4] = {50, 20, 10, 5};

// The last drawn samples: the voltages, then the currents.
std::array<std::uint16_t, 2 * kSamples> g_buffer{};

// `first` selects the voltage half (0) or the current half (kSamples) of g_buffer. The 100 samples
// make 99 segments, from x 214 down to x 16.
template <typename Row>
void DrawCurve(std::size_t first, Row row, std::uint16_t colour) {
    for (std::size_t k = 0; k + 1 < kSamples; ++k) {
        const auto x = static_cast<std::uint16_t>(214 - 2 * k);
        GfxLine565(x, row(g_buffer[first + k]), static_cast<std::uint16_t>(x - 2), row(g_buffer[first + k + 1]), colour);
    }
}

void DrawCurves(std::uint16_t voltColour, std::uint16_t currentColour) {
    DrawCurve(0, KalderCableVoltRow, voltColour);
    DrawCurve(kSamples, KalderCableCurrentRow, currentColour);
}

}  // namespace

std::uint16_t KalderCableVoltRow(std::uint16_t millivolts) {
    return static_cast<std::uint16_t>(kBottom - std::min<std::uint16_t>(millivolts / 50, kHeight));
}

std::uint16_t KalderCableCurrentRow(std::uint16_t milliAmps) {
    // The value is doubled before the division, so range 0 gives 25 mA a pixel: 1000 mA x 2 / 50 =
    // 40 rows, which is row 263.
    const unsigned rows = milliAmps * 2u / kCurrentDivisors[KalderCableRange()];
    return static_cast<std::uint16_t>(kBottom - std::min<unsigned>(rows, kHeight));
}

void KalderCableChartGrid(bool labels) {
    // The dotted lines take no colour argument, so it is set here first.
    UseText(0, 5, 0x4208, kBlack);
    for (std::uint16_t i = 0; i < 6; ++i) {
        GfxDottedHLine565(14, static_cast<std::uint16_t>(203 + 20 * i), 200);
        GfxDottedVLine565(static_cast<std::uint16_t>(14 + 40 * i), 203, 100);
    }
    if (!labels) return;
    for (std::size_t i = 0; i < 6; ++i) {
        UseText(0, 5, 0xC000, kBlack);
        GfxText565(2, kLabelRows[i], kVoltLabels[i]);
        UseText(0, 5, 0x0018, kBlack);
        GfxText565(218, kLabelRows[i], kCurrentLabels[KalderCableRange()][i]);
    }
}

void KalderCableChartPlot() {
    KalderCableState& state = CableState();
    if (!state.chartFirstDraw) {
        // Must run before the copy below, since g_buffer still holds the old curves. The black
        // lines also cut the grid's dots, so the grid is drawn again, without its labels.
        DrawCurves(kBlack, kBlack);
        KalderCableChartGrid(false);
    }
    state.chartFirstDraw = false;
    for (std::size_t k = 0; k < kSamples; ++k) {
        // The cast wraps below zero, which fits the ring length of 256: with ringIndex 2, k = 5
        // reads entry 253.
        const auto at = static_cast<std::uint8_t>(state.ringIndex - k);
        g_buffer[k] = state.voltRing[at];
        g_buffer[kSamples + k] = state.currRing[at];
    }
    DrawCurves(kVoltColour, kCurrentColour);
}
