/*
 * Shares the width in passes until none finds another column below its need. Each repeat holds at
 * least one more column, so the loop ends.
 */
#include "workbench/widgets/column_widths.h"

#include <algorithm>
#include <cstddef>

std::vector<int> ColumnWidths(const std::vector<int>& fractions, int denominator, const std::vector<int>& needs,
                              int total) {
    const std::size_t count = fractions.size();
    std::vector<bool> atNeed(count, false);
    std::vector<int> widths(count, 0);
    // A column held at its need leaves less for the others, which may then fall below theirs.
    for (bool changed = true; changed;) {
        changed = false;
        int left = total;
        int parts = denominator;
        for (std::size_t i = 0; i < count; ++i) {
            if (!atNeed[i]) continue;
            left -= needs[i];
            parts -= fractions[i];
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (atNeed[i]) {
                widths[i] = needs[i];
                continue;
            }
            // Fractions 1, 1, 2 of 4, needs 50, 0, 0 and total 100 give 25, 25, 50; with the first
            // held at 50, the others get 16 and 33, the division dropping the remainder.
            widths[i] = parts > 0 ? std::max(0, fractions[i] * left / parts) : 0;
            if (widths[i] < needs[i]) {
                atNeed[i] = true;
                changed = true;
            }
        }
    }
    return widths;
}
