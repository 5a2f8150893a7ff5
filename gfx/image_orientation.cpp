#include "gfx/image_orientation.h"

#include <array>

namespace {

template <std::size_t N>
std::optional<Turn> lookUp(const std::array<Turn, N>& table, int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(code)];
}

constexpr std::array kIconTurns{Turn::Stored, Turn::UpsideDown, Turn::MirrorLR, Turn::Rotate180,
                                Turn::Stored, Turn::QuarterCW, Turn::AntiTranspose};
constexpr std::array kTransparentIconTurns{Turn::Stored,    Turn::UpsideDown, Turn::MirrorLR,
                                           Turn::Rotate180, Turn::QuarterCW,  Turn::Transpose};
constexpr std::array kIconRgbTurns{Turn::Stored,    Turn::UpsideDown, Turn::MirrorLR, Turn::Rotate180,
                                   Turn::QuarterCW, Turn::Transpose,  Turn::MirrorLR};
constexpr std::array kMaskTurns{Turn::Stored,    Turn::MirrorLR,   Turn::UpsideDown,
                                Turn::Rotate180, Turn::QuarterCCW, Turn::Transpose};
constexpr std::array kShadeTurns{Turn::Stored, Turn::MirrorLR, Turn::QuarterCCW,
                                 Turn::Transpose, Turn::Stored, Turn::Stored};

}  // namespace

std::optional<Turn> IconTurn(int code) { return lookUp(kIconTurns, code); }
std::optional<Turn> TransparentIconTurn(int code) { return lookUp(kTransparentIconTurns, code); }
std::optional<Turn> IconRgbTurn(int code) { return lookUp(kIconRgbTurns, code); }
std::optional<Turn> MaskTurn(int code) { return lookUp(kMaskTurns, code); }
std::optional<Turn> ShadeTurn(int code) { return lookUp(kShadeTurns, code); }
