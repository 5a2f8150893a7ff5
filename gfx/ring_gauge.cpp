/*
 * Hands out two long-lived tables over generated ring points; mirror is the last column, 127 for a
 * width of 128.
 */
#include "gfx/ring_gauge.h"

#include "gfx/generated_assets.h"

const RingGaugeTable& LargeRingGauge() {
    static const RingGaugeTable table{g_RingPoints, kRingPointCount, 127};
    return table;
}

const RingGaugeTable& SmallRingGauge() {
    static const RingGaugeTable table{g_SmallRingPoints, kSmallRingPointCount, 63};
    return table;
}
