#pragma once

#include <vector>

// Widths of a list's columns: each gets `fractions[i]` of `denominator` parts of `total`, but
// never less than `needs[i]`; what a column takes beyond its part comes from the parts of the
// others, shared by their fractions. Columns whose needs exceed `total` together get their
// needs, and the list scrolls.
std::vector<int> ColumnWidths(const std::vector<int>& fractions, int denominator, const std::vector<int>& needs,
                              int total);
