/*
 * Draws one anti-aliased edge of an arc as a series of short pixel strips, straight to the panel.
 * The part number picks a shape, which fixes the side of the circle, the tones across the strip
 * and whether shades are complemented. The angles become a range of steps along that side, and
 * each step opens a window of one strip and fills it pixel by pixel.
 */
#include "gfx/aa_arc_565.h"

#include <array>
#include <cstddef>

#include "gfx/internal/aa_arc_walk.h"
#include "gfx/internal/aa_primary_565.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"

namespace {

using aa_arc::Place;
using aa_arc::Tone;

// InvertAware complements only while g_InvertMode is on; Complemented does so regardless of it.
enum class Shading { Plain, Complemented, InvertAware };

// Only the first count tones are drawn. The shorter shapes leave the rest of the array
// value-initialised.
struct ArcPart {
    Place place;
    std::array<Tone, 6> tones;
    std::size_t count;
    Shading shading;
};

constexpr ArcPart kTopPair{Place::Top, {Tone::HalfU, Tone::HalfRest}, 2, Shading::Plain};
constexpr ArcPart kTopTriple{Place::Top, {Tone::HalfU, Tone::Colour, Tone::HalfRest}, 3, Shading::Plain};
constexpr ArcPart kTopTripleOnWhite{Place::Top, {Tone::HalfU, Tone::Colour, Tone::HalfRest}, 3,
                                    Shading::Complemented};
// The left and top bands put the u shades first.
constexpr std::array<Tone, 6> kInsideFirstBand{Tone::QuarterU, Tone::HalfU,    Tone::Colour,
                                               Tone::Colour,   Tone::HalfRest, Tone::QuarterRest};
constexpr ArcPart kRightBand{Place::Right, aa_arc::kRightBand, 6, Shading::InvertAware};
constexpr ArcPart kLeftBand{Place::Left, kInsideFirstBand, 6, Shading::InvertAware};
constexpr ArcPart kTopBand{Place::Top, kInsideFirstBand, 6, Shading::InvertAware};

// Part 5 serves both sides: a start angle below 90 takes the right band, 90 or more the left. A
// number without a shape gives null, and nothing is drawn.
const ArcPart* PartShape(int part, std::int16_t angle0) {
    switch (part) {
        case 1: return &kTopPair;
        case 2: return &kTopTriple;
        case 3: return &kTopTripleOnWhite;
        case 5: return angle0 < 90 ? &kRightBand : &kLeftBand;
        case 6: return &kTopBand;
        default: return nullptr;
    }
}

}  // namespace

void GfxAaArc565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::int16_t angle0, std::int16_t angle1,
                 std::uint16_t colour, int part) {
    const ArcPart* shape = PartShape(part, angle0);
    if (shape == nullptr) return;
    const float a0 = aa_arc::Radians(angle0);
    const float a1 = aa_arc::Radians(angle1);
    int from = 0;
    int to = 0;
    switch (shape->place) {
        // Cosine falls from 0 to 180 degrees, so the end angle gives the lower bound: r 100 from
        // 60 to 120 degrees runs from about -50 to 50.
        case Place::Top:
            from = aa_arc::TruncCos(r, a1);
            to = aa_arc::TruncCos(r, a0);
            break;
        // Sine rises on the right side, so the start angle gives the lower bound. On the left it
        // falls, and the two are swapped.
        case Place::Right:
            from = aa_arc::TruncSin(r, a0);
            to = aa_arc::TruncSin(r, a1);
            break;
        case Place::Left:
            from = aa_arc::TruncSin(r, a1);
            to = aa_arc::TruncSin(r, a0);
            break;
    }
    const Primary565 p = PrimaryOf565(colour);
    const bool complement = shape->shading == Shading::Complemented ||
                            (shape->shading == Shading::InvertAware && g_InvertMode == kInvertModeOn);
    const auto across = static_cast<std::uint16_t>(shape->count);
    aa_arc::Walk(r, from, to, [&](const aa_arc::Step& s) {
        const aa_arc::Origin o = aa_arc::BandOrigin(shape->place, cx, cy, s);
        // The strip is count pixels along a row or down a column, so the loop below must write
        // exactly count pixels to fill the window.
        LcdSetWindow(static_cast<std::uint16_t>(o.x), static_cast<std::uint16_t>(o.y), o.row ? across : 1,
                     o.row ? 1 : across);
        for (std::size_t n = 0; n < shape->count; ++n) {
            const Tone tone = shape->tones[n];
            // The full colour goes out as passed in, even when the shades around it are
            // complemented.
            if (tone == Tone::Colour) {
                LcdWritePixel565(colour);
                continue;
            }
            const std::uint16_t shade = PackPrimary565(p, aa_arc::ToneValue(tone, s.u));
            LcdWritePixel565(complement ? Complement565(shade) : shade);
        }
    });
}
