#include "gfx/alpha_rgb.h"

#include <algorithm>
#include <cstring>

#include "base/cpu_has_avx2.h"
#include "gfx/internal/alpha_blit.h"

namespace {

unsigned channel(COLORREF c, int shift) { return (c >> shift) & 0xFFu; }

template <typename Mix>
COLORREF mixChannels(Mix mix) {
    return mix(0) | mix(8) << 8 | mix(16) << 16;
}

COLORREF iconColour(unsigned a, COLORREF fg, COLORREF bg) {
    return mixChannels([&](int s) { return (a * channel(fg, s) + (256 - a) * channel(bg, s)) >> 8; });
}

COLORREF maskColour(unsigned a, COLORREF colour, COLORREF p) {
    return mixChannels([&](int s) { return channel(colour, s) * a / 256 + channel(p, s) - channel(p, s) * a / 256; });
}

// Icon pixels in 16-bit lanes. a x fg + (256 - a) x bg, at most 256 x 255, equals
// a x (fg - bg) + 256 x bg; the lanes wrap modulo 2^16 on the way and land on it.
using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using U64x2 = std::uint64_t __attribute__((vector_size(16)));
using U16x16 = std::uint16_t __attribute__((vector_size(32)));
using U32x16 = std::uint32_t __attribute__((vector_size(64)));

// Eight alphas widened as the low half of a full register, which the baseline does fastest.
[[gnu::always_inline]] inline void widen(const std::uint8_t* src, U16x8& a) {
    std::uint64_t eight;
    std::memcpy(&eight, src, sizeof eight);
    const U64x2 wide{eight, 0};
    U8x16 bytes;
    std::memcpy(&bytes, &wide, sizeof bytes);
    const U8x16 low = __builtin_shufflevector(bytes, U8x16{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    std::memcpy(&a, &low, sizeof a);
}

[[gnu::always_inline]] inline void widen(const std::uint8_t* src, U16x16& a) {
    U8x16 bytes;
    std::memcpy(&bytes, src, sizeof bytes);
    a = __builtin_convertvector(bytes, U16x16);
}

// red | green << 8 beside blue, interleaved into COLORREFs at dst. The baseline widens to 32
// bits slowly, and interleaves the two halves fast.
[[gnu::always_inline]] inline void store(const U16x8& redGreen, const U16x8& blue, COLORREF* dst) {
    const U16x8 first = __builtin_shufflevector(redGreen, blue, 0, 8, 1, 9, 2, 10, 3, 11);
    const U16x8 second = __builtin_shufflevector(redGreen, blue, 4, 12, 5, 13, 6, 14, 7, 15);
    std::memcpy(dst, &first, sizeof first);
    std::memcpy(dst + 4, &second, sizeof second);
}

[[gnu::always_inline]] inline void store(const U16x16& redGreen, const U16x16& blue, COLORREF* dst) {
    const U32x16 pixels = __builtin_convertvector(redGreen, U32x16) | __builtin_convertvector(blue, U32x16) << 16;
    std::memcpy(dst, &pixels, sizeof pixels);
}

// The mix's constants per channel, worked out once an icon rather than once a row.
struct IconMix {
    std::uint16_t step[3];  // fg - bg, modulo 2^16
    std::uint16_t base[3];  // 256 x bg

    IconMix(COLORREF fg, COLORREF bg) {
        for (int c = 0; c < 3; ++c) {
            const auto f = static_cast<std::uint16_t>(channel(fg, 8 * c));
            const auto b = static_cast<std::uint16_t>(channel(bg, 8 * c));
            step[c] = static_cast<std::uint16_t>(f - b);
            base[c] = static_cast<std::uint16_t>(b << 8);
        }
    }
};

// Held in the row's own registers: the pixel stores could alias anything read through a pointer.
template <typename Wide>
struct IconLanes {
    Wide step[3];
    Wide base[3];

    [[gnu::always_inline]] explicit IconLanes(const IconMix& mix) {
        for (int c = 0; c < 3; ++c) {
            step[c] = Wide{} + mix.step[c];
            base[c] = Wide{} + mix.base[c];
        }
    }
};

// A row as long as the lanes or longer ends with the lanes up to its end, mixed again where
// they overlap the lanes before: the same values, and no pixel left to the scalar mix.
template <typename Wide>
[[gnu::always_inline]] inline void mixRow(const std::uint8_t* src, COLORREF* dst, std::size_t n, const IconMix& mix) {
    constexpr std::size_t kLanes = sizeof(Wide) / sizeof(std::uint16_t);
    const IconLanes<Wide> lanes(mix);
    for (std::size_t i = 0; i < n; i += kLanes) {
        const std::size_t at = std::min(i, n - kLanes);
        Wide a;
        widen(src + at, a);
        const Wide red = (a * lanes.step[0] + lanes.base[0]) >> 8;
        const Wide green = (a * lanes.step[1] + lanes.base[1]) >> 8;
        const Wide blue = (a * lanes.step[2] + lanes.base[2]) >> 8;
        store(red | green << 8, blue, dst + at);
    }
}

#if defined(__x86_64__)
// Twice the baseline's lanes where the processor has AVX2.
[[gnu::target("avx2")]] void mixRowAvx2(const std::uint8_t* src, COLORREF* dst, std::size_t n, const IconMix& mix) {
    mixRow<U16x16>(src, dst, n, mix);
}
#endif

void iconRow(const std::uint8_t* src, COLORREF* dst, std::size_t n, std::ptrdiff_t step, COLORREF fg, COLORREF bg,
             const IconMix& mix) {
    if (step == 1) {
#if defined(__x86_64__)
        if (n >= 16 && CpuHasAvx2()) return mixRowAvx2(src, dst, n, mix);
#endif
        if (n >= 8) return mixRow<U16x8>(src, dst, n, mix);
    }
    for (std::size_t i = 0; i < n; ++i) dst[static_cast<std::ptrdiff_t>(i) * step] = iconColour(src[i], fg, bg);
}

void maskRow(const std::uint8_t* src, COLORREF* dst, std::size_t n, std::ptrdiff_t step, COLORREF colour) {
    for (std::size_t i = 0; i < n; ++i, dst += step) {
        if (src[i] != 0) *dst = maskColour(src[i], colour, *dst);
    }
}

}  // namespace

void GfxAlphaIconRgb(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, COLORREF fg, COLORREF bg,
                     int orientation) {
    const auto turn = IconRgbTurn(orientation);
    if (!turn) return;
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    if (alpha_blit::turnedOnCanvas(x, y, *image, *turn)) {
        const IconMix mix(fg, bg);
        alpha_blit::writeTurnedRows(x, y, *image, *turn,
                                    [&](const std::uint8_t* src, COLORREF* dst, std::size_t n, std::ptrdiff_t step) {
                                        iconRow(src, dst, n, step, fg, bg, mix);
                                    });
        return;
    }
    alpha_blit::plotTurned(x, y, *image, *turn, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        LcdPlotRgb(px, py, iconColour(alpha_blit::alphaAt(*image, i), fg, bg));
    });
}

void GfxAlphaMaskRgb(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, COLORREF colour, int orientation) {
    const auto turn = MaskTurn(orientation);
    if (!turn) return;
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    if (alpha_blit::turnedOnCanvas(x, y, *image, *turn)) {
        alpha_blit::writeTurnedRows(x, y, *image, *turn,
                                    [&](const std::uint8_t* src, COLORREF* dst, std::size_t n, std::ptrdiff_t step) {
                                        maskRow(src, dst, n, step, colour);
                                    });
        return;
    }
    alpha_blit::plotTurned(x, y, *image, *turn, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        const unsigned a = alpha_blit::alphaAt(*image, i);
        if (a == 0) return;
        LcdPlotRgb(px, py, maskColour(a, colour, LcdReadRgb(px, py)));
    });
}
