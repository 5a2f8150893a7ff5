#pragma once

#include <cstdint>
#include <vector>

#include "tools/lcdgen/grey_image.h"

// Supersampling factor of every picture.
constexpr int kSupersample = 8;

// Coverage of at least one half is ink.
std::vector<std::uint8_t> MonoRows(const GreyImage& coverage);

std::vector<std::uint8_t> DrawCornerAlpha16();

std::vector<std::uint8_t> DrawLevelGaugeTop();
std::vector<std::uint8_t> DrawLevelGaugeBottom();
std::vector<std::uint8_t> DrawLevelSliceEmpty();
std::vector<std::uint8_t> DrawLevelSliceLow();
std::vector<std::uint8_t> DrawLevelSliceLowTop();
std::vector<std::uint8_t> DrawLevelSliceNormal();
std::vector<std::uint8_t> DrawLevelSliceNormalTop();

std::vector<std::uint8_t> DrawLightningBolt32x58();
std::vector<std::uint8_t> DrawMainsPlug32x49();

std::vector<std::uint8_t> DrawDot8x8();
std::vector<std::uint8_t> DrawDot12x12();
std::vector<std::uint8_t> DrawDot16x16();
std::vector<std::uint8_t> DrawDot20x20();
std::vector<std::uint8_t> DrawDot16x32();

std::vector<std::uint8_t> DrawToastIconDone48();
std::vector<std::uint8_t> DrawToastIconInfo48();
std::vector<std::uint8_t> DrawToastIconWarning48();
std::vector<std::uint8_t> DrawToastIconProhibited48();

std::vector<std::uint8_t> DrawSupply6240Logo();
std::vector<std::uint8_t> DrawSupply6240TileSquare();
std::vector<std::uint8_t> DrawSupply6240MeterIcon();
std::vector<std::uint8_t> DrawSupply6240DigitsIcon();
std::vector<std::uint8_t> DrawSupply6240WaveIcon();
std::vector<std::uint8_t> DrawSupply6240WattMeterIcon();
std::vector<std::uint8_t> DrawSupply6240ChargerIcon();
std::vector<std::uint8_t> DrawSupply6240ConfigIcon();
std::vector<std::uint8_t> DrawSupply6240BuzzerOn();
std::vector<std::uint8_t> DrawSupply6240BuzzerOff();
std::vector<std::uint8_t> DrawSupply6240MenuDevice();
std::vector<std::uint8_t> DrawNoLinkIcon64x65();
std::vector<std::uint8_t> DrawNoLinkIcon36x36();

std::vector<std::uint8_t> DrawSupply6240StepFine();
std::vector<std::uint8_t> DrawSupply6240StepCoarse();
std::vector<std::uint8_t> DrawSupply6240Lock();
std::vector<std::uint8_t> DrawSupply6240ProtectBracket();
std::vector<std::uint8_t> DrawSupply6240PortUsbA();
std::vector<std::uint8_t> DrawSupply6240PortUsbC();
std::vector<std::uint8_t> DrawSupply6240ChargingMark();
std::vector<std::uint8_t> DrawSupply6240MenuImage();
std::vector<std::uint8_t> DrawSupply6240Arrow();
std::vector<std::uint8_t> DrawSupply6240Play();
std::vector<std::uint8_t> DrawSupply6240Pause();

std::vector<std::uint8_t> DrawSupply6240WaveScale();
std::vector<std::uint8_t> DrawSupply6240ConfigHeader();
std::vector<std::uint8_t> DrawSupply6240ChargerCurrentFace();
std::vector<std::uint8_t> DrawSupply6240ChargerVoltageFace();
std::vector<std::uint8_t> DrawSupply6240ChargerGaugeCentre();
std::vector<std::uint8_t> DrawSupply6240HalfDial();
std::vector<std::uint8_t> DrawSupply6240MovingMark();
std::vector<std::uint8_t> DrawSupply6240Knob();

std::vector<std::uint8_t> DrawHotAir617SetupHeader();
std::vector<std::uint8_t> DrawHotAir617KeyQuit();
std::vector<std::uint8_t> DrawHotAir617KeyItem();
std::vector<std::uint8_t> DrawHotAir617WarningHalf();
std::vector<std::uint8_t> DrawHotAir617CoolDownArrow();
std::vector<std::uint8_t> DrawHotAir617CoolDownGun();
