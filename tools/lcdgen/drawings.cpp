#include "tools/lcdgen/drawings.h"

#include <algorithm>
#include <iterator>

#include "tools/lcdgen/bit_packing.h"
#include "tools/lcdgen/drawing_functions.h"

namespace {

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
    {"needle_scale_icon", RecordKind::kAlpha, 16, 16, DrawNeedleScaleIcon},
    {"ossel_terminals", RecordKind::kAlpha, 56, 20, DrawOsselTerminals},
    {"ossel_port_qc", RecordKind::kAlpha, 44, 20, DrawOsselPortQc},
    {"ossel_port_pd", RecordKind::kAlpha, 44, 20, DrawOsselPortPd},
    {"ossel_usb_plug", RecordKind::kAlpha, 40, 20, DrawOsselUsbPlug},
    {"ossel_knob_lock", RecordKind::kAlpha, 32, 28, DrawOsselKnobLock},
    {"ossel_return_arrow", RecordKind::kAlpha, 16, 16, DrawOsselReturnArrow},
    {"ossel_power", RecordKind::kAlpha, 16, 16, DrawOsselPower},
    {"ossel_up_down_arrows", RecordKind::kAlpha, 16, 16, DrawOsselUpDownArrows},
    {"ossel_up_arrow", RecordKind::kAlpha, 16, 16, DrawOsselUpArrow},
    {"ossel_cap_corner", RecordKind::kAlpha, 8, 8, DrawOsselCapCorner},
    {"ossel_watt_icon", RecordKind::kAlpha, 20, 20, DrawOsselWattIcon},
    {"ossel_complex_icon", RecordKind::kAlpha, 32, 32, DrawOsselComplexIcon},
    {"ossel_digits_icon", RecordKind::kAlpha, 32, 32, DrawOsselDigitsIcon},
    {"ossel_wattmeter_icon", RecordKind::kAlpha, 32, 32, DrawOsselWattMeterIcon},
    {"ossel_shorter_icon", RecordKind::kAlpha, 32, 32, DrawOsselShorterIcon},
    {"ossel_welder_icon", RecordKind::kAlpha, 32, 32, DrawOsselWelderIcon},
    {"ossel_wave_icon", RecordKind::kAlpha, 32, 32, DrawOsselWaveIcon},
    {"ossel_battery_icon", RecordKind::kAlpha, 32, 32, DrawOsselBatteryIcon},
    {"ossel_qc_icon", RecordKind::kAlpha, 32, 32, DrawOsselQcIcon},
    {"ossel_pd_icon", RecordKind::kAlpha, 32, 32, DrawOsselPdIcon},
    {"ossel_config_icon", RecordKind::kAlpha, 32, 32, DrawOsselConfigIcon},
    {"ossel_short_picture", RecordKind::kAlpha, 80, 32, DrawOsselShortPicture},
    {"ossel_welder_picture", RecordKind::kAlpha, 64, 52, DrawOsselWelderPicture},
    {"ossel_current_gauge_face", RecordKind::kAlpha, 156, 50, DrawOsselCurrentGaugeFace},
    {"ossel_voltage_gauge_face", RecordKind::kAlpha, 156, 50, DrawOsselVoltageGaugeFace},
    {"ossel_gauge_hub", RecordKind::kAlpha, 16, 15, DrawOsselGaugeHub},
    {"ossel_speaker", RecordKind::kAlpha, 16, 16, DrawOsselSpeaker},
    {"ossel_config_colours", RecordKind::kRgb565, 24, 24, DrawOsselConfigColours},
};

}  // namespace

const Drawing* FindDrawing(std::string_view name) {
    const auto found = std::find_if(std::begin(kDrawings), std::end(kDrawings),
                                    [&](const Drawing& d) { return name == d.name; });
    return found == std::end(kDrawings) ? nullptr : &*found;
}

std::vector<std::uint8_t> MonoRows(const GreyImage& coverage) { return PackGlyphRows(coverage, BitOrder::kMsbLeft); }
