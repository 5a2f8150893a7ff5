/*
 * Walks a table of icon pointers in order and draws the enabled ones, so a later icon lands over
 * an earlier one.
 */
#include "screens/common/icon_list.h"

#include "gfx/alpha_565.h"

void DrawIconList(const ICON_ENTRY* const* entries, int count) {
    for (int i = 0; i < count; ++i) {
        const ICON_ENTRY& e = *entries[i];
        if (e.kind != 1 || e.shown != 1) continue;
        GfxAlphaIconTransparent565(e.x, e.y, e.image, e.foreground, e.background, e.orientation);
    }
}
