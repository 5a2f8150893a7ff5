/*
 * Picks each mark's icon from a shared setting read at the call and draws it at the caller's
 * place. Nothing is remembered, so a mark follows its setting only when it is drawn again.
 */
#include "screens/6240/status_marks.h"

#include "lcd/shared_readings.h"

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/shared_settings.h"

void Supply6240DrawOutputMark(const StatusMarkPlace& place) {
    const bool on = g_OutputOn != 0;
    GfxAlphaIconRgb(place.x, place.y, on ? g_SupplyOutputOn : g_SupplyOutputOff, on ? 0x00FF00 : place.colour,
                    place.ground, 0);
}

void Supply6240DrawBuzzerMark(const StatusMarkPlace& place) {
    GfxAlphaIconRgb(place.x, place.y, g_BeepOn != 0 ? g_SupplyBuzzerOn : g_SupplyBuzzerOff, place.colour,
                    place.ground, 0);
}

void Supply6240DrawModeMark(const StatusMarkPlace& place) {
    GfxAlphaIconRgb(place.x, place.y, g_PowerMode != 0 ? g_SupplyModeCc : g_SupplyModeCv, place.colour,
                    place.ground, 0);
}

// A single zero word turns the indication off.
bool Supply6240TIndicated() { return g_TIndicator[0] != 0 && g_TIndicator[1] != 0; }
