/*
 * Checks at compile time that both widths give the same distance in either argument order, out to
 * the ends of the unsigned range without wrapping.
 */
#include "base/abs_diff.h"

#include <gtest/gtest.h>

namespace {

TEST(AbsDiff, IsTheSameEitherWayRound) {
    static_assert(AbsDiff16(3, 10) == 7 && AbsDiff16(10, 3) == 7);
    static_assert(AbsDiff16(0, 65535) == 65535 && AbsDiff16(65535, 0) == 65535);
    static_assert(AbsDiff16(42, 42) == 0);
    static_assert(AbsDiff(3, 10) == 7 && AbsDiff(10, 3) == 7);
    static_assert(AbsDiff(0, 0xFFFFFFFFu) == 0xFFFFFFFFu && AbsDiff(0xFFFFFFFFu, 1) == 0xFFFFFFFEu);
    SUCCEED();
}

}  // namespace
