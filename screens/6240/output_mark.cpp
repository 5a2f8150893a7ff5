/*
 * Picks the image and its colour from a single read of g_OutputOn, so the two cannot disagree.
 */
#include "screens/6240/output_mark.h"

#include "lcd/alpha_rgb.h"
#include "lcd/generated_assets.h"
#include "lcd/shared_settings.h"

void Supply6240DrawOutputMark(std::uint16_t x, std::uint16_t y, COLORREF ground) {
    const bool on = g_OutputOn != 0;
    GfxAlphaIconRgb(x, y, on ? g_Supply6240OutputOn : g_Supply6240OutputOff, on ? 0x00FF00 : 0x202020, ground, 0);
}
