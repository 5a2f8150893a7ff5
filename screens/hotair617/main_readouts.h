#pragma once

#include <cstdint>

// The readouts and signs the three main screens share, each drawn at its screen's place.

// What a screen drew last, so a temperature readout redraws only when what it shows changed;
// -1 draws at once.
struct HotAir617TempCache {
    std::int32_t measured = -1;
    bool fault = false;
    bool hot = false;
    std::int32_t external = -1;
    bool noExternal = false;
};

// The measured temperature in the 52 x 59 digits in a 208 x 59 area at (x, y): the warning
// sign on a sensor fault; three digits from x (0xFEFB when more than 20 above the set
// temperature); fewer centred in the cleared area. Only when the temperature, the fault or
// the colour changed.
void DrawHotAir617MeasuredTemp(HotAir617TempCache& cache, std::uint16_t x, std::uint16_t y);

// Whether a measured temperature is drawn warm: three digits and more than 20 above the set
// temperature.
bool HotAir617TempIsHot(std::int32_t temperature, std::int32_t setTemp);

// The external temperature "%3dC" in the 20 x 29 strip digits over `back`, or a blank field
// when no external sensor is fitted. Only when the temperature or the sensor changed.
void DrawHotAir617ExtTemp(HotAir617TempCache& cache, std::uint16_t x, std::uint16_t y, std::uint16_t back);

// A "%3d" field holds three characters: a value past them shows the nearest that fits.
std::int32_t HotAir617ThreeDigits(std::int64_t value);

// "%3dC" in the 20 x 29 strip digits in its field, the field cleared first so a narrower
// text leaves nothing of a wider one.
constexpr std::uint16_t kHotAir617StripFieldWidth = 3 * 20 + 14;
void DrawHotAir617StripField(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fore,
                             std::uint16_t back);

// "%3dC" of the set temperature, "---" above 500 and where three characters cannot hold it.
struct HotAir617SetTempText {
    char text[16];
};
HotAir617SetTempText HotAir617SetTempString();

// The air speed of g_HotAirFanSpeed (1/125 m/s) in four characters: "9.99" below 10 m/s,
// then "99.9", then whole metres; rounded before the format is chosen.
struct HotAir617AirSpeedText {
    char text[8];
};
HotAir617AirSpeedText HotAir617AirSpeedString(std::uint16_t speed);

// The mains voltage g_HotAirAcVoltage as the signed reading it is, kept to three characters.
std::int32_t HotAir617ShownMains();

// The air as drawn: a value outside 0..100 is set to 50 first.
std::int32_t HotAir617ShownAir();

// The fan sign: its phase moves every few 20 ms ticks, faster as the fan level rises. A fan
// that stands shows the sign at rest, in the phase the layout draws.
struct HotAir617FanSign {
    std::int32_t ticks = 0;
    std::int32_t phase = 0;
    std::int32_t shownPhase = 0;  // what the panel shows
    std::uint16_t shownColour = 0;
};
void DrawHotAir617Fan(HotAir617FanSign& fan, std::uint16_t x, std::uint16_t y, std::uint16_t colour);
// The colour the air mark selects.
std::uint16_t HotAir617FanColour();
// One 20 ms tick: the phase moves when its count falls due, and the sign is drawn while the
// fan turns; a standing sign is drawn again when its colour or its phase is not the one due.
void TickHotAir617Fan(HotAir617FanSign& fan, std::uint16_t x, std::uint16_t y, std::uint16_t colour);

// The next of the three heating-sign frames at (x, y) over `back`.
void DrawHotAir617Heating(std::int32_t& frame, std::uint16_t x, std::uint16_t y, std::uint16_t colour,
                          std::uint16_t back);

// The lock sign where the knob is locked, else its 16 x 28 cell in `back`.
void DrawHotAir617LockMark(std::uint16_t x, std::uint16_t y, bool locked, std::uint16_t back);

// The status sign while g_HotAirStatusMark is set, else its 64 x 50 cell black; `shown`
// keeps which of the two is on the panel.
void DrawHotAir617StatusSign(std::uint16_t x, std::uint16_t y, bool& shown);

// The speaker and, while the beep is off, its cross.
void DrawHotAir617Speaker(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t back,
                          std::uint16_t cross);

// The clock "%2d:%02d:%02d" in font 2.
void DrawHotAir617Clock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back);
