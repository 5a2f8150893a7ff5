#pragma once

#include <cstdint>
#include <optional>

// Where a source pixel (sx, sy) of a w x h image lands, relative to the image's corner.
enum class Turn {
    Stored,         // (sx, sy)
    UpsideDown,     // (sx, h - 1 - sy)
    MirrorLR,       // (w - 1 - sx, sy)
    Rotate180,      // (w - 1 - sx, h - 1 - sy)
    QuarterCW,      // (h - 1 - sy, sx), an h x w picture
    QuarterCCW,     // (sy, w - 1 - sx), an h x w picture
    Transpose,      // (sy, sx), an h x w picture
    AntiTranspose,  // (h - 1 - sy, w - 1 - sx), an h x w picture
};

struct TurnedPoint {
    int x;
    int y;
};

constexpr TurnedPoint TurnPoint(Turn turn, int sx, int sy, int w, int h) {
    switch (turn) {
        case Turn::Stored: return {sx, sy};
        case Turn::UpsideDown: return {sx, h - 1 - sy};
        case Turn::MirrorLR: return {w - 1 - sx, sy};
        case Turn::Rotate180: return {w - 1 - sx, h - 1 - sy};
        case Turn::QuarterCW: return {h - 1 - sy, sx};
        case Turn::QuarterCCW: return {sy, w - 1 - sx};
        case Turn::Transpose: return {sy, sx};
        case Turn::AntiTranspose: return {h - 1 - sy, w - 1 - sx};
    }
    return {sx, sy};
}

constexpr bool TurnSwapsAxes(Turn turn) {
    return turn == Turn::QuarterCW || turn == Turn::QuarterCCW || turn == Turn::Transpose ||
           turn == Turn::AntiTranspose;
}

// The orientation codes of each blitter family; a code without an entry draws nothing.
// Code 4 of the icon table (four mirrored quarters) is drawn by its blitter from codes 0..3.
std::optional<Turn> IconTurn(int code);          // GfxAlphaIcon565, GfxAlphaGlyph565, GfxAlphaIconCut565
std::optional<Turn> TransparentIconTurn(int code);  // GfxAlphaIconTransparent565
std::optional<Turn> IconRgbTurn(int code);       // GfxAlphaIconRgb
std::optional<Turn> MaskTurn(int code);          // GfxAlphaMaskRgb, GfxImageArgb
std::optional<Turn> ShadeTurn(int code);         // GfxAlphaShadeOrient565 (4 and 5 are stored, widened)
