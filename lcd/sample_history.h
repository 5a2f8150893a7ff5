#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/shared_value.h"

// Sample histories of the main output and the three ports, written by the simulation on
// the UI thread and read by the wave and meter screens on the screen thread. Sums and
// extremes are kept current on every push.

constexpr std::size_t kHistorySumSpan = 251;      // newest long samples in the running sums
constexpr std::size_t kHistoryExtremeSpan = 250;  // newest long samples in the maxima and minima

// Main output. The field order is the record's documented word order.
struct SAMPLE_HISTORY {
    using Word = platform::SharedValue<std::uint32_t>;

    static constexpr std::size_t kShortLength = 100;
    static constexpr std::size_t kLongLength = 12000;
    static constexpr std::uint32_t kPeakRefreshCount = 500;

    Word hold;  // while non-zero only the short part is updated
    Word shortCurrent[kShortLength];
    Word shortVoltage[kShortLength];
    Word shortCurrentSum;
    Word shortVoltageSum;
    Word shortCurrentAverage;
    Word shortVoltageAverage;
    Word shortCurrentMax;
    Word shortVoltageMax;
    Word currentPeak;  // short current maximum, held; refreshed every kPeakRefreshCount samples
    Word shortIndex;   // newest short sample
    Word count;
    Word longCurrent[kLongLength];
    Word longVoltage[kLongLength];
    Word longIndex;     // newest long sample
    Word browseOffset;  // of a held history, in steps of 50 samples; set by the wave screen
    Word longCurrentSum;
    Word longVoltageSum;
    Word longCurrentAverage;
    Word longVoltageAverage;
    Word longCurrentMax;
    Word longVoltageMax;
    Word longCurrentMin;
    Word longVoltageMin;
};
static_assert(sizeof(SAMPLE_HISTORY) == 24220 * sizeof(std::uint32_t));

// One port: 0 the QC port, 1 PD#1, 2 PD#2.
struct AUX_HISTORY {
    static constexpr std::size_t kLength = 4000;

    platform::SharedValue<std::uint32_t> hold;  // while non-zero the record is not updated
    platform::SharedValue<std::uint16_t> current[kLength];
    platform::SharedValue<std::uint16_t> voltage[kLength];
    platform::SharedValue<std::uint32_t> index;         // newest sample
    platform::SharedValue<std::uint32_t> browseOffset;  // of a held history, in steps of 10 samples
    platform::SharedValue<std::uint32_t> currentSum;    // over the newest kHistorySumSpan
    platform::SharedValue<std::uint32_t> voltageSum;
    platform::SharedValue<std::uint16_t> currentAverage;
    platform::SharedValue<std::uint16_t> voltageAverage;
    platform::SharedValue<std::uint16_t> currentMax;  // over the newest kHistoryExtremeSpan
    platform::SharedValue<std::uint16_t> voltageMax;
    platform::SharedValue<std::uint16_t> currentMin;
    platform::SharedValue<std::uint16_t> voltageMin;
};

constexpr int kAuxPortQc = 0;
constexpr int kAuxPortPd1 = 1;
constexpr int kAuxPortPd2 = 2;
constexpr std::size_t kAuxPortCount = 3;

extern SAMPLE_HISTORY* const g_pSampleHistory;
extern AUX_HISTORY* const g_pAuxHistory[kAuxPortCount];

// Fills every ring with the given values and starts the history afresh.
void ResetSampleHistory(std::uint32_t voltage, std::uint32_t current);
void PushSample(std::uint32_t voltage, std::uint32_t current);

// A port other than 1 or 2 selects the QC port's record. InitAuxHistory leaves the hold flag.
void InitAuxHistory(int port, std::uint16_t voltage, std::uint16_t current);
void PushAuxSample(int port, std::uint16_t voltage, std::uint16_t current);
