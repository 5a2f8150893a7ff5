/*
 * Checks the running sums, averages and extremes kept over rings of voltage and current samples:
 * one main record with a short and a long ring, and three auxiliary records with one ring each.
 * The long tests push random samples and compare the record after each push with a reference that
 * works everything out again from a full list. The records are global, so the fixtures refill them
 * before a test. A hold flag freezes the long ring and the auxiliary records, while the short ring
 * keeps running.
 */
#include "lcd/sample_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Every sample ever pushed into one ring, oldest first, with the statistics worked out
// from scratch.
class Reference {
public:
    // Starting with a ring's worth of the fill value lets a span reach back before the first push
    // and find what the ring was filled with.
    Reference(std::size_t fill, std::uint32_t value) : samples_(fill, value) {}
    void push(std::uint32_t value) { samples_.push_back(value); }
    // `span` may not exceed the number of samples held, or the start would lie before the list.
    // The type of the initial value makes the addition run in 32 unsigned bits.
    std::uint32_t sum(std::size_t span) const {
        return std::accumulate(samples_.end() - static_cast<std::ptrdiff_t>(span), samples_.end(), std::uint32_t{0});
    }
    // The span must be at least 1, since an empty range has no largest element to read.
    std::uint32_t max(std::size_t span) const {
        return *std::max_element(samples_.end() - static_cast<std::ptrdiff_t>(span), samples_.end());
    }
    std::uint32_t min(std::size_t span) const {
        return *std::min_element(samples_.end() - static_cast<std::ptrdiff_t>(span), samples_.end());
    }

private:
    std::vector<std::uint32_t> samples_;
};

// Mostly small values with rare spikes, so maxima and the held peak fall back as spikes
// leave the rings.
std::uint32_t spikyValue(std::mt19937& rng, std::uint32_t small, std::uint32_t spike) {
    // About one value in fifty is a spike, at most 99 below `spike`, so `spike` must be at least
    // 99 or the subtraction would wrap.
    return rng() % 50 == 0 ? spike - rng() % 100 : rng() % small;
}

class SampleHistoryTest : public ::testing::Test {
protected:
    // Bound when the fixture is built, so the tests read the same record that the functions under
    // test update through the global pointer.
    SAMPLE_HISTORY& h = *g_pSampleHistory;
    void SetUp() override { ResetSampleHistory(0, 0); }
};

TEST_F(SampleHistoryTest, ResetFillsRingsAndStartsAfresh) {
    h.hold = 1;
    h.browseOffset = 7;
    h.count = 42;
    ResetSampleHistory(5000, 120);

    EXPECT_EQ(h.hold, 0u);
    EXPECT_EQ(h.browseOffset, 0u);
    EXPECT_EQ(h.count, 0u);
    EXPECT_EQ(h.shortIndex, 0u);
    // The two indexes count differently: shortIndex is the slot the next sample goes into,
    // longIndex the slot of the newest one. Starting at the last slot makes the first push land in
    // slot 0.
    EXPECT_EQ(h.longIndex, SAMPLE_HISTORY::kLongLength - 1);
    EXPECT_EQ(h.shortCurrentSum, 100u * 120);
    EXPECT_EQ(h.shortVoltageSum, 100u * 5000);
    EXPECT_EQ(h.longCurrentSum, 251u * 120);
    EXPECT_EQ(h.longVoltageSum, 251u * 5000);
    EXPECT_EQ(h.currentPeak, 120u);
    EXPECT_EQ(h.longVoltageMin, 5000u);
    EXPECT_EQ(h.longCurrentMax, 120u);
    EXPECT_EQ(h.shortVoltage[37], 5000u);
    EXPECT_EQ(h.longCurrent[11999], 120u);
}

TEST_F(SampleHistoryTest, FirstPushAfterResetReplacesOneFilledSample) {
    ResetSampleHistory(10, 10);
    PushSample(20, 30);

    // One of a hundred samples of 10 gives way to 30: 1000 - 10 + 30 = 1020, and 1020 / 100 is cut
    // to 10. The long sum becomes 2530, and 2530 / 251 is cut to 10 as well.
    EXPECT_EQ(h.shortCurrentSum, 1020u);
    EXPECT_EQ(h.shortCurrentAverage, 10u);
    EXPECT_EQ(h.shortIndex, 1u);
    EXPECT_EQ(h.longIndex, 0u);
    EXPECT_EQ(h.longCurrent[0], 30u);
    EXPECT_EQ(h.longCurrentSum, 251u * 10 - 10 + 30);
    EXPECT_EQ(h.longCurrentAverage, 10u);
    EXPECT_EQ(h.longVoltageMax, 20u);
    EXPECT_EQ(h.longCurrentMin, 10u);
}

// Enough pushes to wrap the long ring, checked after every push against sums and extremes
// taken from scratch.
TEST_F(SampleHistoryTest, SumsAndExtremesMatchReferenceThroughRingWrap) {
    std::mt19937 rng(20240611);
    ResetSampleHistory(12000, 500);
    Reference shortCurrent(SAMPLE_HISTORY::kShortLength, 500), shortVoltage(SAMPLE_HISTORY::kShortLength, 12000);
    Reference longCurrent(SAMPLE_HISTORY::kLongLength, 500), longVoltage(SAMPLE_HISTORY::kLongLength, 12000);
    std::uint32_t peak = 500;

    // Running 700 pushes past the ring's length makes the spans of 250 and 251 samples reach
    // across its end, where a wrong wrap would show.
    const std::size_t pushes = SAMPLE_HISTORY::kLongLength + 700;
    for (std::size_t k = 0; k < pushes; ++k) {
        const std::uint32_t c = spikyValue(rng, 1000, 200000);
        const std::uint32_t v = spikyValue(rng, 30000, 30000);
        PushSample(v, c);
        shortCurrent.push(c);
        shortVoltage.push(v);
        longCurrent.push(c);
        longVoltage.push(v);
        const std::uint32_t count = static_cast<std::uint32_t>(k + 1);
        const std::uint32_t shortMax = shortCurrent.max(100);
        // The peak follows the short maximum upward at once but falls back just on each 500th
        // push. A lone spike at push 130 has left the hundred newest samples by push 230, yet
        // remains the peak until push 500.
        peak = count % 500 == 0 ? shortMax : std::max(peak, shortMax);

        SCOPED_TRACE(k);
        ASSERT_EQ(h.count, count);
        ASSERT_EQ(h.shortIndex, count % 100);
        ASSERT_EQ(h.shortCurrentSum, shortCurrent.sum(100));
        ASSERT_EQ(h.shortVoltageSum, shortVoltage.sum(100));
        ASSERT_EQ(h.shortCurrentAverage, shortCurrent.sum(100) / 100);
        ASSERT_EQ(h.shortVoltageAverage, shortVoltage.sum(100) / 100);
        ASSERT_EQ(h.shortCurrentMax, shortMax);
        ASSERT_EQ(h.shortVoltageMax, shortVoltage.max(100));
        ASSERT_EQ(h.currentPeak, peak);

        ASSERT_EQ(h.longIndex, k % SAMPLE_HISTORY::kLongLength);
        ASSERT_EQ(h.longCurrent[h.longIndex], c);
        ASSERT_EQ(h.longVoltage[h.longIndex], v);
        ASSERT_EQ(h.longCurrentSum, longCurrent.sum(251));
        ASSERT_EQ(h.longVoltageSum, longVoltage.sum(251));
        ASSERT_EQ(h.longCurrentAverage, longCurrent.sum(251) / 251);
        ASSERT_EQ(h.longVoltageAverage, longVoltage.sum(251) / 251);
        // Extremes cover the newest 250 samples while the sums cover 251, so the oldest sample in
        // a sum no longer counts for the maximum or minimum.
        ASSERT_EQ(h.longCurrentMax, longCurrent.max(250));
        ASSERT_EQ(h.longVoltageMax, longVoltage.max(250));
        ASSERT_EQ(h.longCurrentMin, longCurrent.min(250));
        ASSERT_EQ(h.longVoltageMin, longVoltage.min(250));
    }
}

TEST_F(SampleHistoryTest, HoldKeepsLongPartButUpdatesShortPart) {
    ResetSampleHistory(1000, 100);
    PushSample(1000, 100);
    h.hold = 1;
    const std::uint32_t longIndex = h.longIndex;
    const std::uint32_t longSum = h.longCurrentSum;

    PushSample(4000, 900);

    EXPECT_EQ(h.shortCurrentSum, 100u * 100 - 100 + 900);
    EXPECT_EQ(h.shortCurrentMax, 900u);
    EXPECT_EQ(h.shortVoltageMax, 4000u);
    EXPECT_EQ(h.currentPeak, 900u);
    EXPECT_EQ(h.count, 2u);
    EXPECT_EQ(h.longIndex, longIndex);
    EXPECT_EQ(h.longCurrentSum, longSum);
    // The slot after the frozen index still has its fill value, so the held push was not stored
    // there either.
    EXPECT_EQ(h.longCurrent[longIndex + 1], 100u);
    EXPECT_EQ(h.longCurrentMax, 100u);

    // Once released, the next push takes the slot right after the frozen one: samples that arrived
    // during the hold leave no gap.
    h.hold = 0;
    PushSample(4000, 900);
    EXPECT_EQ(h.longIndex, longIndex + 1);
    EXPECT_EQ(h.longCurrent[longIndex + 1], 900u);
}

class AuxHistoryTest : public ::testing::Test {
protected:
    // InitAuxHistory leaves the hold flag alone, so it is cleared here; otherwise a hold set by
    // one test would block the pushes of the next. The fill differs by port, which shows up a
    // mix-up of records.
    void SetUp() override {
        for (int port = 0; port < 3; ++port) {
            g_pAuxHistory[port]->hold = 0;
            InitAuxHistory(port, static_cast<std::uint16_t>(9000 + port), static_cast<std::uint16_t>(100 + port));
        }
    }
};

TEST_F(AuxHistoryTest, SumsAndExtremesMatchReferenceThroughRingWrap) {
    std::mt19937 rng(77);
    AUX_HISTORY& h = *g_pAuxHistory[kAuxPortPd2];
    // The fill values must equal those SetUp gives this record, 9000 + 2 and 100 + 2, as the first
    // spans still consist mostly of them.
    Reference current(AUX_HISTORY::kLength, 102), voltage(AUX_HISTORY::kLength, 9002);

    for (std::size_t k = 0; k < AUX_HISTORY::kLength + 600; ++k) {
        // Spikes reach 65535, the top of the 16-bit range, so sums over 251 samples go far beyond
        // 16 bits.
        const auto c = static_cast<std::uint16_t>(spikyValue(rng, 3000, 65535));
        const auto v = static_cast<std::uint16_t>(spikyValue(rng, 12000, 20000));
        PushAuxSample(kAuxPortPd2, v, c);
        current.push(c);
        voltage.push(v);

        SCOPED_TRACE(k);
        ASSERT_EQ(h.index, k % AUX_HISTORY::kLength);
        ASSERT_EQ(h.current[h.index], c);
        ASSERT_EQ(h.voltage[h.index], v);
        ASSERT_EQ(h.currentSum, current.sum(251));
        ASSERT_EQ(h.voltageSum, voltage.sum(251));
        ASSERT_EQ(h.currentAverage, current.sum(251) / 251);
        ASSERT_EQ(h.voltageAverage, voltage.sum(251) / 251);
        ASSERT_EQ(h.currentMax, current.max(250));
        ASSERT_EQ(h.voltageMax, voltage.max(250));
        ASSERT_EQ(h.currentMin, current.min(250));
        ASSERT_EQ(h.voltageMin, voltage.min(250));
    }
}

// Unlike ResetSampleHistory, which clears the hold flag, InitAuxHistory must keep it while it
// refills the ring and resets the browse offset.
TEST_F(AuxHistoryTest, InitFillsRecordAndKeepsHoldFlag) {
    AUX_HISTORY& h = *g_pAuxHistory[kAuxPortPd1];
    h.hold = 1;
    h.browseOffset = 3;
    InitAuxHistory(kAuxPortPd1, 5000, 700);

    EXPECT_EQ(h.hold, 1u);
    EXPECT_EQ(h.browseOffset, 0u);
    EXPECT_EQ(h.index, AUX_HISTORY::kLength - 1);
    EXPECT_EQ(h.currentSum, 251u * 700);
    EXPECT_EQ(h.voltageSum, 251u * 5000);
    EXPECT_EQ(h.currentAverage, 700);
    EXPECT_EQ(h.voltageMin, 5000);
    EXPECT_EQ(h.current[1234], 700);
    EXPECT_EQ(h.voltage[3999], 5000);
}

// A held auxiliary record ignores the push entirely: its index stays on the last slot, and slot 0
// keeps the fill of 100 from SetUp.
TEST_F(AuxHistoryTest, HeldRecordIsNotUpdated) {
    AUX_HISTORY& h = *g_pAuxHistory[kAuxPortQc];
    h.hold = 1;
    PushAuxSample(kAuxPortQc, 12000, 2500);

    EXPECT_EQ(h.index, AUX_HISTORY::kLength - 1);
    EXPECT_EQ(h.current[0], 100);
    EXPECT_EQ(h.currentSum, 251u * 100);
    EXPECT_EQ(h.currentMax, 100);
}

// Any port but 1 or 2 lands in the QC port's record.
TEST_F(AuxHistoryTest, PortNumberSelectsRecord) {
    const struct {
        int port;
        int record;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {1000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        // Refilling puts all three indexes back on the last slot, so after the push the record
        // that received it is the one whose index is 0.
        SetUp();
        PushAuxSample(c.port, 1, 1);
        for (int record = 0; record < 3; ++record) {
            EXPECT_EQ(g_pAuxHistory[record]->index, record == c.record ? 0u : AUX_HISTORY::kLength - 1);
        }
        // Initialising must choose the record by the same rule as pushing; an average of 2 cannot
        // be left over from SetUp, whose fills start at 100.
        InitAuxHistory(c.port, 1, 2);
        EXPECT_EQ(g_pAuxHistory[c.record]->currentAverage, 2);
    }
}

}  // namespace
