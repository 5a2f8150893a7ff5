/*
 * Moves the selection through the setup list and changes the selected setting, drawing the result
 * at once through the functions of setup_frame.cpp. A move within a page redraws two rows, while a
 * move across a page border redraws the page. The changes go straight into the shared settings.
 */
#include "screens/station826/setup_keys.h"

#include <cstdint>

#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/station826/palette.h"
#include "screens/station826/setup_frame.h"

namespace station826 {

namespace {

constexpr std::uint32_t kLastPageStart = 12;
constexpr std::uint16_t kGuiCount = 6;

struct Range {
    SharedValue<std::uint16_t>* value;
    std::uint16_t lowest;
    std::uint16_t highest;
    std::uint16_t step;  // a step of 10 also rounds the value down to tens
};

// The stepped settings by item; null for the items that step nothing.
Range RangeOf(std::uint32_t item) {
    // The numbers are positions in the Item list of setup_frame.cpp.
    switch (item) {
        case 1: return {&g_HeatSpeed, 0, 2, 1};
        case 2: return {&g_TempStep, 10, 50, 10};
        case 3: return {&g_MaxTemp, 200, 450, 10};
        case 4: return {&g_MinTemp, 50, 200, 10};
        case 6: return {&g_SleepDelay, 60, 600, 10};
        case 7: return {&g_SleepTemp, 100, 300, 10};
        case 8: return {&g_HibernateDelay, 120, kLongestHibernateDelay, 10};
        case 10: return {&g_LcdBrightness, 50, 100, 1};
        default: return {nullptr, 0, 0, 0};
    }
}

void Step(const Range& range, Change change) {
    std::uint16_t v = *range.value;
    // The limit is tested before the step and the rounding follows it: 445 with a highest of 450
    // becomes 455, then 450.
    if (change == Change::kUp && v < range.highest) v = static_cast<std::uint16_t>(v + range.step);
    // The test also keeps an unsigned 0, as in the heating speed, from wrapping round.
    if (change == Change::kDown && v > range.lowest) v = static_cast<std::uint16_t>(v - range.step);
    if (range.step == 10) v = static_cast<std::uint16_t>(v / 10 * 10);
    *range.value = v;
}

template <typename T>
void Flip(SharedValue<T>& flag) {
    flag = static_cast<T>(flag != 0 ? 0 : 1);
}

}  // namespace

void Station826UserSetupItem(Direction direction) {
    const std::uint32_t item = g_SetupItem;
    if (direction == Direction::kNext) {
        // True for items 5 and 11. The last item, 14, is not at a page end and is stopped by the
        // next test.
        if (item % kItemsPerPage == kItemsPerPage - 1) {
            g_SetupItem = item + 1;
            DrawSetupPage();
            // Items 12 to 14 fill rows 30 to 107; this clears the 78 rows the previous page used
            // below them.
            if (item + 1 == kLastPageStart) LcdFill565(0, 108, kWidth, 78, kBlack);
            return;
        }
        if (item >= kLastSetupItem) return;
        // The old row goes plain first; drawing the new one as selected then replaces the help
        // line.
        Station826DrawSetupItem(item, ItemMode::kPlain);
        g_SetupItem = item + 1;
        Station826DrawSetupItem(item + 1, ItemMode::kSelected);
        return;
    }
    if (item % kItemsPerPage == 0) {
        if (item == 0) return;
        g_SetupItem = item - 1;
        DrawSetupPage();
        return;
    }
    Station826DrawSetupItem(item, ItemMode::kPlain);
    g_SetupItem = item - 1;
    Station826DrawSetupItem(item - 1, ItemMode::kSelected);
}

void Station826UserSetupChange(Change change) {
    const std::uint32_t item = g_SetupItem;
    switch (item) {
        case 0:
            g_Language = g_Language != 0 ? 0 : 1;
            // The language affects the texts of the bars and the rows alike, so the whole frame is
            // drawn again.
            Station826DrawSetupFrame();
            return;
        case 5: Flip(g_TempSetSave); break;
        case 9: Flip(g_PowerOnProtect); break;
        case 11: Flip(g_BeepOn); break;
        case 12:
            // The GUI index runs in a ring: up from 5 gives 0, and down from 0 gives 5.
            if (change == Change::kUp) {
                g_ScreenIndex = static_cast<std::uint16_t>(g_ScreenIndex >= kGuiCount - 1 ? 0 : g_ScreenIndex + 1);
            } else {
                g_ScreenIndex = static_cast<std::uint16_t>(g_ScreenIndex == 0 ? kGuiCount - 1 : g_ScreenIndex - 1);
            }
            break;
        default:
            // Items 13 and 14 have no range, so their setting stays as it is and the row is merely
            // drawn again.
            if (const Range range = RangeOf(item); range.value != nullptr) Step(range, change);
            break;
    }
    // Highlighted rather than selected, because the help line on the panel still fits the item.
    Station826DrawSetupItem(item, ItemMode::kHighlighted);
}

}  // namespace station826
