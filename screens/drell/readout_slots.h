#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// Where the Drell screens keep their readouts in g_DisplayCache. A slot is a mark byte, then the
// value last drawn (16 or 32 bits). The screens fill the cache with 0xFF on entry, and a mark
// of 0xFF says the readout has not been drawn since, so every value, 0xFFFF and 0xFFFFFFFF
// too, is drawn on the first pass.
namespace drell::readout_slots {

struct Slot {
    std::size_t at;  // the mark; the value follows it
    bool wide;       // a 32-bit value, else 16
};

constexpr Slot kMeasVoltage{0, false};
constexpr Slot kMeasCurrent{3, true};
constexpr Slot kMeasPower{8, true};

struct PortSlots {
    Slot voltage;
    Slot current;
    Slot power;
};

constexpr PortSlots kPorts[3] = {{{13, false}, {16, false}, {19, true}},   // QC
                                 {{24, false}, {27, false}, {30, true}},   // PD1
                                 {{35, false}, {38, false}, {41, true}}};  // PD2

// The value last drawn, or none while the readout has not been drawn.
std::optional<std::uint32_t> Drawn(Slot slot);
void NoteDrawn(Slot slot, std::uint32_t value);
// The readout is drawn again on its next pass, whatever its value.
void Forget(Slot slot);

}  // namespace drell::readout_slots
