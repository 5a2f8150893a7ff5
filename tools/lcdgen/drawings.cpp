/*
 * Keeps a fixed table that ties each drawing's name to its record kind, pixel size and drawing
 * function, and looks entries up by name. A lookup draws nothing: the caller gets the entry and
 * calls its `draw` pointer when it wants the pixels, so an unused picture costs no rendering. The
 * table is constant and nothing here holds other state, so lookups may come in any order. The mono
 * packing helper stands apart from the table and turns a coverage image into the row layout that
 * mono records use.
 */
#include "tools/lcdgen/drawings.h"

#include <algorithm>
#include <iterator>

#include "tools/lcdgen/bit_packing.h"
#include "tools/lcdgen/drawing_functions.h"

namespace {

// Each row fills Drawing by position: name, kind, width, height, function. Width and height are
// both ints, so swapping them still compiles. The function returns only a flat run of bytes, so
// the size and kind given here are what tell a reader how to cut it into rows, and they must
// change together with the function. For example, the mono 32 x 58 bolt has 32 / 8 = 4 bytes a
// row, so 58 rows make 232 bytes.
const Drawing kDrawings[] = {
    {"corner_alpha_16", RecordKind::kAlpha, 16, 16, DrawCornerAlpha16},
    {"level_gauge_top", RecordKind::kRgb565, 60, 11, DrawLevelGaugeTop},
    {"level_gauge_bottom", RecordKind::kRgb565, 60, 6, DrawLevelGaugeBottom},
    {"level_slice_empty", RecordKind::kRgb565, 60, 1, DrawLevelSliceEmpty},
    {"level_slice_low", RecordKind::kRgb565, 60, 1, DrawLevelSliceLow},
    {"level_slice_low_top", RecordKind::kRgb565, 60, 1, DrawLevelSliceLowTop},
    {"level_slice_normal", RecordKind::kRgb565, 60, 1, DrawLevelSliceNormal},
    {"level_slice_normal_top", RecordKind::kRgb565, 60, 1, DrawLevelSliceNormalTop},
    {"lightning_bolt_32x58", RecordKind::kMono, 32, 58, DrawLightningBolt32x58},
    {"mains_plug_32x49", RecordKind::kMono, 32, 49, DrawMainsPlug32x49},
    {"dot_8x8", RecordKind::kAlpha, 8, 8, DrawDot8x8},
    {"dot_12x12", RecordKind::kAlpha, 12, 12, DrawDot12x12},
    {"dot_16x16", RecordKind::kAlpha, 16, 16, DrawDot16x16},
    {"dot_20x20", RecordKind::kAlpha, 20, 20, DrawDot20x20},
    {"dot_16x32", RecordKind::kAlpha, 16, 32, DrawDot16x32},
    {"toast_icon_done_48", RecordKind::kAlpha, 48, 48, DrawToastIconDone48},
    {"toast_icon_info_48", RecordKind::kAlpha, 48, 48, DrawToastIconInfo48},
    {"toast_icon_warning_48", RecordKind::kAlpha, 48, 48, DrawToastIconWarning48},
    {"toast_icon_prohibited_48", RecordKind::kAlpha, 48, 48, DrawToastIconProhibited48},
    {"supply6240_logo", RecordKind::kAlpha, 40, 23, DrawSupply6240Logo},
    {"supply6240_tile_square", RecordKind::kAlpha, 56, 56, DrawSupply6240TileSquare},
    {"supply6240_meter_icon", RecordKind::kAlpha, 40, 40, DrawSupply6240MeterIcon},
    {"supply6240_digits_icon", RecordKind::kAlpha, 40, 40, DrawSupply6240DigitsIcon},
    {"supply6240_wave_icon", RecordKind::kAlpha, 40, 40, DrawSupply6240WaveIcon},
    {"supply6240_wattmeter_icon", RecordKind::kAlpha, 40, 40, DrawSupply6240WattMeterIcon},
    {"supply6240_charger_icon", RecordKind::kAlpha, 40, 40, DrawSupply6240ChargerIcon},
    {"supply6240_config_icon", RecordKind::kAlpha, 40, 40, DrawSupply6240ConfigIcon},
    {"supply6240_buzzer_on", RecordKind::kAlpha, 24, 20, DrawSupply6240BuzzerOn},
    {"supply6240_buzzer_off", RecordKind::kAlpha, 24, 20, DrawSupply6240BuzzerOff},
    {"supply6240_menu_device", RecordKind::kAlpha, 84, 100, DrawSupply6240MenuDevice},
    {"no_link_icon_64x65", RecordKind::kAlpha, 64, 65, DrawNoLinkIcon64x65},
    {"no_link_icon_36x36", RecordKind::kAlpha, 36, 36, DrawNoLinkIcon36x36},
    {"supply6240_step_fine", RecordKind::kAlpha, 20, 16, DrawSupply6240StepFine},
    {"supply6240_step_coarse", RecordKind::kAlpha, 20, 16, DrawSupply6240StepCoarse},
    {"supply6240_lock", RecordKind::kAlpha, 18, 20, DrawSupply6240Lock},
    {"supply6240_protect_bracket", RecordKind::kAlpha, 40, 20, DrawSupply6240ProtectBracket},
    {"supply6240_port_usb_a", RecordKind::kAlpha, 48, 20, DrawSupply6240PortUsbA},
    {"supply6240_port_usb_c", RecordKind::kAlpha, 48, 20, DrawSupply6240PortUsbC},
    {"supply6240_charging_mark", RecordKind::kAlpha, 40, 40, DrawSupply6240ChargingMark},
    {"supply6240_menu_image", RecordKind::kAlpha, 16, 16, DrawSupply6240MenuImage},
    {"supply6240_arrow", RecordKind::kAlpha, 16, 16, DrawSupply6240Arrow},
    {"supply6240_play", RecordKind::kAlpha, 16, 16, DrawSupply6240Play},
    {"supply6240_pause", RecordKind::kAlpha, 16, 16, DrawSupply6240Pause},
    {"supply6240_wave_scale", RecordKind::kAlpha, 16, 16, DrawSupply6240WaveScale},
    {"supply6240_config_header", RecordKind::kAlpha, 56, 24, DrawSupply6240ConfigHeader},
    {"supply6240_charger_current_face", RecordKind::kAlpha, 157, 70, DrawSupply6240ChargerCurrentFace},
    {"supply6240_charger_voltage_face", RecordKind::kAlpha, 157, 70, DrawSupply6240ChargerVoltageFace},
    {"supply6240_charger_gauge_centre", RecordKind::kAlpha, 14, 20, DrawSupply6240ChargerGaugeCentre},
    {"supply6240_half_dial", RecordKind::kAlpha, 160, 120, DrawSupply6240HalfDial},
    {"supply6240_moving_mark", RecordKind::kAlpha, 16, 16, DrawSupply6240MovingMark},
    {"supply6240_knob", RecordKind::kAlpha, 38, 38, DrawSupply6240Knob},
    {"hotair617_setup_header", RecordKind::kAlpha, 40, 24, DrawHotAir617SetupHeader},
    {"hotair617_key_quit", RecordKind::kAlpha, 32, 16, DrawHotAir617KeyQuit},
    {"hotair617_key_item", RecordKind::kAlpha, 32, 16, DrawHotAir617KeyItem},
    {"hotair617_warning_half", RecordKind::kAlpha, 32, 40, DrawHotAir617WarningHalf},
    {"hotair617_cool_down_arrow", RecordKind::kAlpha, 48, 24, DrawHotAir617CoolDownArrow},
    {"hotair617_cool_down_gun", RecordKind::kRgb565, 64, 40, DrawHotAir617CoolDownGun},
};

}  // namespace

// The result points into the static table, so it stays valid for the whole run and must not be
// freed. A caller has to test for null before it reads the size or calls `draw`.
const Drawing* FindDrawing(std::string_view name) {
    // The scan goes from the top and stops at the first match, so a second row with the same name
    // would never be found. The comparison covers the whole text and its case: "dot_8" does not
    // find "dot_8x8".
    const auto found = std::find_if(std::begin(kDrawings), std::end(kDrawings),
                                    [&](const Drawing& d) { return name == d.name; });
    // `&*found` turns the iterator into a plain pointer to the table's own entry, not to a copy.
    return found == std::end(kDrawings) ? nullptr : &*found;
}

// The bit order has to be kMsbLeft because mono drawings promise bit 7 as the leftmost pixel; the
// opposite order would mirror each group of eight pixels.
std::vector<std::uint8_t> MonoRows(const GreyImage& coverage) { return PackGlyphRows(coverage, BitOrder::kMsbLeft); }
