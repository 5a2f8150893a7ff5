/*
 * Keeps rings of voltage and current samples for the main output and three ports, with running
 * sums, averages and extremes. A main sample goes into the short ring first and then, unless the
 * record is held, into the long one; a port has a single ring that stops while held. Track ties
 * one ring to its statistics, so fillTrack and pushTrack serve both kinds of record. Filling sets
 * ring and sum together, which keeps the subtraction in pushTrack exact from the first push.
 */
#include "lcd/sample_history.h"

namespace {

SAMPLE_HISTORY g_SampleHistory;
AUX_HISTORY g_AuxHistory[kAuxPortCount];

// One long ring with its running sum and extremes; the main and the port histories
// differ only in widths and length.
template <typename T, std::size_t N, typename S>
struct Track {
    // The members are references into a history record, so a const Track still writes to that
    // record and must not outlive it.
    platform::SharedValue<T> (&ring)[N];
    platform::SharedValue<std::uint32_t>& sum;
    platform::SharedValue<S>& average;
    platform::SharedValue<S>& maximum;
    platform::SharedValue<S>& minimum;
};

using MainTrack = Track<std::uint32_t, SAMPLE_HISTORY::kLongLength, std::uint32_t>;
using AuxTrack = Track<std::uint16_t, AUX_HISTORY::kLength, std::uint16_t>;

// The order must follow Track's members: ring, sum, average, maximum, minimum. Several share one
// type, so swapped entries would still compile.
MainTrack mainCurrent(SAMPLE_HISTORY& h) {
    return {h.longCurrent, h.longCurrentSum, h.longCurrentAverage, h.longCurrentMax, h.longCurrentMin};
}
MainTrack mainVoltage(SAMPLE_HISTORY& h) {
    return {h.longVoltage, h.longVoltageSum, h.longVoltageAverage, h.longVoltageMax, h.longVoltageMin};
}
AuxTrack auxCurrent(AUX_HISTORY& h) {
    return {h.current, h.currentSum, h.currentAverage, h.currentMax, h.currentMin};
}
AuxTrack auxVoltage(AUX_HISTORY& h) {
    return {h.voltage, h.voltageSum, h.voltageAverage, h.voltageMax, h.voltageMin};
}

template <typename T, std::size_t N, typename S>
void fillTrack(const Track<T, N, S>& track, T value) {
    for (auto& sample : track.ring) sample = value;
    // Equals the sum of a span full of value, so subtracting old samples later never leaves a
    // remainder. The 32-bit sum holds as long as samples stay at or below 17,111,423.
    track.sum = static_cast<std::uint32_t>(kHistorySumSpan * value);
    track.average = value;
    track.maximum = value;
    track.minimum = value;
}

// Stores value at newest; the sum drops the sample that falls out of the newest
// kHistorySumSpan. The look-backs wrap inside the ring.
template <typename T, std::size_t N, typename S>
void pushTrack(const Track<T, N, S>& track, std::size_t newest, T value) {
    // N is added first so that the unsigned subtraction cannot go below zero: in the 12000 ring,
    // newest 0 gives slot 11749 and newest 300 gives slot 49.
    const std::size_t leaving = (newest + N - kHistorySumSpan) % N;
    track.sum = track.sum - track.ring[leaving] + value;
    track.ring[newest] = value;
    // Integer division, so the average is rounded down.
    track.average = static_cast<S>(track.sum / kHistorySumSpan);
    T largest = value;
    T smallest = value;
    // Starting from value and looking back 1 to 249 slots covers 250 samples. The rescan is needed
    // because the old extreme may have just left the span.
    for (std::size_t back = 1; back < kHistoryExtremeSpan; ++back) {
        const T sample = track.ring[(newest + N - back) % N];
        if (sample > largest) largest = sample;
        if (sample < smallest) smallest = sample;
    }
    track.maximum = largest;
    track.minimum = smallest;
}

// Scans the whole ring, since the overwritten sample may have been the maximum. Starting at 0 is
// enough for unsigned samples.
std::uint32_t shortMaximum(const SAMPLE_HISTORY::Word (&ring)[SAMPLE_HISTORY::kShortLength]) {
    std::uint32_t largest = 0;
    for (const auto& sample : ring) {
        if (sample > largest) largest = sample;
    }
    return largest;
}

// Maps any other port number, negative ones included, to the QC record, so the index stays inside
// the array.
AUX_HISTORY& auxRecord(int port) {
    return g_AuxHistory[port == kAuxPortPd1 || port == kAuxPortPd2 ? port : kAuxPortQc];
}

}  // namespace

SAMPLE_HISTORY* const g_pSampleHistory = &g_SampleHistory;
AUX_HISTORY* const g_pAuxHistory[kAuxPortCount] = {&g_AuxHistory[0], &g_AuxHistory[1], &g_AuxHistory[2]};

void ResetSampleHistory(std::uint32_t voltage, std::uint32_t current) {
    SAMPLE_HISTORY& h = g_SampleHistory;
    fillTrack(mainCurrent(h), current);
    fillTrack(mainVoltage(h), voltage);
    h.longIndex = static_cast<std::uint32_t>(SAMPLE_HISTORY::kLongLength - 1);  // the first push lands at 0
    h.browseOffset = 0;
    for (auto& sample : h.shortCurrent) sample = current;
    for (auto& sample : h.shortVoltage) sample = voltage;
    h.shortCurrentSum = static_cast<std::uint32_t>(SAMPLE_HISTORY::kShortLength * current);
    h.shortVoltageSum = static_cast<std::uint32_t>(SAMPLE_HISTORY::kShortLength * voltage);
    h.shortCurrentAverage = current;
    h.shortVoltageAverage = voltage;
    h.shortCurrentMax = current;
    h.shortVoltageMax = voltage;
    h.currentPeak = current;
    // The first short push lands in slot 1, not 0; this makes no difference because the slots hold
    // equal values.
    h.shortIndex = 0;
    h.count = 0;
    h.hold = 0;
}

void PushSample(std::uint32_t voltage, std::uint32_t current) {
    SAMPLE_HISTORY& h = g_SampleHistory;
    // Slot n holds the oldest of the 100 samples, so the sums must give it up before the new
    // sample overwrites it.
    const std::size_t n = (h.shortIndex + 1) % SAMPLE_HISTORY::kShortLength;
    h.shortCurrentSum = h.shortCurrentSum - h.shortCurrent[n] + current;
    h.shortVoltageSum = h.shortVoltageSum - h.shortVoltage[n] + voltage;
    h.shortCurrentAverage = h.shortCurrentSum / SAMPLE_HISTORY::kShortLength;
    h.shortVoltageAverage = h.shortVoltageSum / SAMPLE_HISTORY::kShortLength;
    h.shortCurrent[n] = current;
    h.shortVoltage[n] = voltage;
    h.shortIndex = static_cast<std::uint32_t>(n);
    h.shortCurrentMax = shortMaximum(h.shortCurrent);
    h.shortVoltageMax = shortMaximum(h.shortVoltage);

    ++h.count;
    // A higher maximum raises the peak at once, but a drop waits: with a peak of 900 and a maximum
    // down to 400, 900 stays until count reaches a multiple of 500.
    if (h.currentPeak < h.shortCurrentMax || h.count % SAMPLE_HISTORY::kPeakRefreshCount == 0) {
        h.currentPeak = h.shortCurrentMax.load();
    }
    if (h.hold != 0) return;

    const std::size_t j = (h.longIndex + 1) % SAMPLE_HISTORY::kLongLength;
    h.longIndex = static_cast<std::uint32_t>(j);
    pushTrack(mainCurrent(h), j, current);
    pushTrack(mainVoltage(h), j, voltage);
}

void InitAuxHistory(int port, std::uint16_t voltage, std::uint16_t current) {
    AUX_HISTORY& h = auxRecord(port);
    fillTrack(auxCurrent(h), current);
    fillTrack(auxVoltage(h), voltage);
    // Puts the index on the last slot, so the first push wraps to 0.
    h.index = static_cast<std::uint32_t>(AUX_HISTORY::kLength - 1);
    h.browseOffset = 0;
}

void PushAuxSample(int port, std::uint16_t voltage, std::uint16_t current) {
    AUX_HISTORY& h = auxRecord(port);
    // Samples that arrive during a hold are dropped, so the ring continues afterwards without a
    // gap marking the pause.
    if (h.hold != 0) return;
    const std::size_t j = (h.index + 1) % AUX_HISTORY::kLength;
    h.index = static_cast<std::uint32_t>(j);
    pushTrack(auxCurrent(h), j, current);
    pushTrack(auxVoltage(h), j, voltage);
}
