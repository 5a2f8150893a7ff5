/*
 * Names the constant font layouts that callers hand to the digit-font engine. Strip descriptors go
 * to DrawStripFont or DrawStripFontFrom, image descriptors to DrawImageFont and
 * ImageFontTextWidth, and the two types keep them from being mixed up.
 */
#pragma once

#include "gfx/digit_font_engine.h"

// One descriptor a digit-font routine, named after it.

extern const StripFontDescriptor kGfx12x17Digits565, kGfx12x17DigitsRgb;
extern const StripFontDescriptor kGfx16x23Digits565, kGfx16x23DigitsRgb;
extern const StripFontDescriptor kGfx24x34Digits565, kGfx24x34DigitsRgb;
// These two draw in two passes, so they need both strips and cannot go through DrawStripFontFrom.
extern const StripFontDescriptor kGfx24x34SplitDigits565, kGfx24x34SplitDigitsRgb;
extern const StripFontDescriptor kGfx12x16Digits565, kGfx12x16DigitsRgb;
extern const StripFontDescriptor kGfx20x29Digits565, kGfx20x29DigitsRgb;

// Ignores the background colour of the call and uses black.
extern const StripFontDescriptor kGfx24x34SplitDigitsOnBack565;
// The caller passes the strip of these.
extern const StripFontDescriptor kGfx12x17DigitsFromStrip565, kGfx16x23DigitsFromStrip565, kGfx24x34DigitsFromStrip565,
    kGfx12x16DigitsFromStrip565, kGfx20x29DigitsFromStrip565;

extern const ImageFontDescriptor kGfx20x22Digits565, kGfx20x22DigitsRgb, kGfx20x22DigitsSpaced565;
extern const ImageFontDescriptor kGfx28x30Digits565, kGfx28x30DigitsRgb;
extern const ImageFontDescriptor kGfx32x36Digits565, kGfx32x36DigitsOnBack565, kGfx32x36DigitsRgb,
    kGfx32x36DigitsSpaced565;
// The OnBack font inverts by the mode in the call; the other OnBack image fonts follow the global
// invert mode.
extern const ImageFontDescriptor kGfx32x43Digits565, kGfx32x43DigitsOnBack565, kGfx32x43DigitsRgb;
extern const ImageFontDescriptor kGfx40x45Digits565, kGfx40x45DigitsOnBack565, kGfx40x45DigitsRgb;
extern const ImageFontDescriptor kGfx52x59Digits565, kGfx52x59DigitsOnBack565, kGfx52x59DigitsRgb;
extern const ImageFontDescriptor kGfx40x62DigitsSpaced565, kGfx40x62DigitsIcon565, kGfx40x66DigitsSpaced565;
extern const ImageFontDescriptor kGfx40x62DigitsRgb, kGfx40x66DigitsRgb, kGfx48x76DigitsRgb;
