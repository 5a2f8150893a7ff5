/*
 * Joins the drawing code to whatever needs its pictures: each draw function hands back the bytes
 * of one picture by value. The vector carries no width, height or pixel format, so a caller has to
 * know them already. The layouts differ: the decimal points and the corner give one coverage byte
 * per pixel, while the Brann lights give two colour bytes per pixel. MonoRows turns grey coverage
 * into plain ink or no ink.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "tools/lcdgen/grey_image.h"

// Supersampling factor of every picture.
constexpr int kSupersample = 8;

// Coverage of at least one half is ink.
std::vector<std::uint8_t> MonoRows(const GreyImage& coverage);

// Holds only the top left corner: the rounded rectangle runs on to 1000, far outside the 16 x 16
// record, so its other corners do not show. The arc's centre is at (16, 16), from the inset of 1
// plus the radius of 15.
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

// A disc 6 across, centred at (4, 4), which leaves one pixel free on every side.
std::vector<std::uint8_t> DrawDot8x8();
// A disc 8 across. Its centre is at height 12 - 1 - 4 = 7, so it fills rows 3 to 10 and leaves row
// 11 empty.
std::vector<std::uint8_t> DrawDot12x12();
std::vector<std::uint8_t> DrawDot16x16();
// Centred at column 6, not 10: the ink has to stay within the first 12 columns, and the other 8
// are left empty.
std::vector<std::uint8_t> DrawDot20x20();
// The disc is 12 across and reaches from height 19 to 31, so the upper part of the tall record is
// blank.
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
// The size is the caller's choice here, and it has to be remembered, as the returned bytes do not
// tell it.
std::vector<std::uint8_t> DrawConfigGear(int size);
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
// A dial's arc about its needle's hub, from 45 degrees (position 0) through `lastPosition`
// (100 upright, 200 the mirrored end), with a tick every 4 positions and a long one every 20.
struct DialArc {
    // Field order matters to callers that fill the struct by position: swapping two doubles would
    // still compile and describe a different dial.
    int width;
    int height;
    // Fractions are allowed, so the hub can sit between two pixels; nothing in the type ties it to
    // the picture's inside.
    double hubX;
    double hubY;
    double radius;
    double longTick;
    // One position is 45 / 100 = 0.45 degrees, so a tick falls every 1.8 degrees and a long one
    // every 9. A value of 200 gives 51 ticks, 11 of them long.
    int lastPosition;
};
std::vector<std::uint8_t> DrawDialArc(const DialArc& dial);
std::vector<std::uint8_t> DrawSupply6240HalfDial();
std::vector<std::uint8_t> DrawSupply6240MovingMark();
std::vector<std::uint8_t> DrawKnob(int size);
std::vector<std::uint8_t> DrawSupply6240Knob();

std::vector<std::uint8_t> DrawFenn48GunFrame();
std::vector<std::uint8_t> DrawFenn48GunBase();
std::vector<std::uint8_t> DrawFenn48Fan();
std::vector<std::uint8_t> DrawFenn48SetMark();
std::vector<std::uint8_t> DrawFenn48Lock();
std::vector<std::uint8_t> DrawFenn48CornerMark();
std::vector<std::uint8_t> DrawFenn48IronHandle();
std::vector<std::uint8_t> DrawFenn48IronIdle();
std::vector<std::uint8_t> DrawFenn48IronCrossed();
std::vector<std::uint8_t> DrawFenn48Gun();
std::vector<std::uint8_t> DrawFenn48PresetMark();

std::vector<std::uint8_t> DrawStation826SetupIcon();
std::vector<std::uint8_t> DrawStation826ReturnIcon();
std::vector<std::uint8_t> DrawStation826Arrow();
std::vector<std::uint8_t> DrawStation826Speaker();
std::vector<std::uint8_t> DrawStation826FrameQuarter();
std::vector<std::uint8_t> DrawStation826Flame();
std::vector<std::uint8_t> DrawStation826Marker();
std::vector<std::uint8_t> DrawStation826PwmMarker();
std::vector<std::uint8_t> DrawStation826StateIcon();
std::vector<std::uint8_t> DrawStation826FaultMark();
std::vector<std::uint8_t> DrawStation826Dash();
std::vector<std::uint8_t> DrawStation826Handle();
std::vector<std::uint8_t> DrawStation826Scale();
std::vector<std::uint8_t> DrawStation826ThermometerHead();
std::vector<std::uint8_t> DrawBqn5214Logo();
std::vector<std::uint8_t> DrawBqn5214Buzzer();
std::vector<std::uint8_t> DrawBqn5214KeyArrow();
std::vector<std::uint8_t> DrawBqn5214Charging0();
std::vector<std::uint8_t> DrawBqn5214Charging1();
std::vector<std::uint8_t> DrawBqn5214Charging2();
std::vector<std::uint8_t> DrawBqn5214Charging3();
std::vector<std::uint8_t> DrawBqn5214Charging4();
std::vector<std::uint8_t> DrawNeedleScaleIcon();

std::vector<std::uint8_t> DrawOsselTerminals();
std::vector<std::uint8_t> DrawOsselPortQc();
std::vector<std::uint8_t> DrawOsselPortPd();
std::vector<std::uint8_t> DrawOsselUsbPlug();
std::vector<std::uint8_t> DrawOsselKnobLock();
std::vector<std::uint8_t> DrawOsselReturnArrow();
std::vector<std::uint8_t> DrawOsselPower();
std::vector<std::uint8_t> DrawOsselUpDownArrows();
std::vector<std::uint8_t> DrawOsselUpArrow();
std::vector<std::uint8_t> DrawOsselCapCorner();
std::vector<std::uint8_t> DrawOsselWattIcon();
std::vector<std::uint8_t> DrawOsselComplexIcon();
std::vector<std::uint8_t> DrawOsselDigitsIcon();
std::vector<std::uint8_t> DrawOsselWattMeterIcon();
std::vector<std::uint8_t> DrawOsselShorterIcon();
std::vector<std::uint8_t> DrawOsselWelderIcon();
std::vector<std::uint8_t> DrawOsselWaveIcon();
std::vector<std::uint8_t> DrawOsselBatteryIcon();
std::vector<std::uint8_t> DrawOsselQcIcon();
std::vector<std::uint8_t> DrawOsselPdIcon();
std::vector<std::uint8_t> DrawOsselConfigIcon();
std::vector<std::uint8_t> DrawOsselShortPicture();
std::vector<std::uint8_t> DrawOsselWelderPicture();
std::vector<std::uint8_t> DrawOsselCurrentGaugeFace();
std::vector<std::uint8_t> DrawOsselVoltageGaugeFace();
std::vector<std::uint8_t> DrawOsselGaugeHub();
std::vector<std::uint8_t> DrawOsselSpeaker();
std::vector<std::uint8_t> DrawOsselConfigColours();
std::vector<std::uint8_t> DrawDrellKeySwitch();
std::vector<std::uint8_t> DrawDrellKeyMenu();
std::vector<std::uint8_t> DrawDrellKeyScale();
std::vector<std::uint8_t> DrawDrellKeyPlayStop();
std::vector<std::uint8_t> DrawDrellKeyReset();
std::vector<std::uint8_t> DrawDrellKeyResistance();
std::vector<std::uint8_t> DrawDrellKeyDiode();
std::vector<std::uint8_t> DrawDrellKeyVoltage();
std::vector<std::uint8_t> DrawDrellKeyContinuity();
std::vector<std::uint8_t> DrawDrellOnImage();
std::vector<std::uint8_t> DrawDrellOffImage();
std::vector<std::uint8_t> DrawDrellHighRangeImage();
std::vector<std::uint8_t> DrawDrellLowRangeImage();
std::vector<std::uint8_t> DrawDrellCharging0();
std::vector<std::uint8_t> DrawDrellCharging1();
std::vector<std::uint8_t> DrawDrellCharging2();
std::vector<std::uint8_t> DrawDrellCharging3();
std::vector<std::uint8_t> DrawDrellCharging4();
std::vector<std::uint8_t> DrawDrellTesterResistance40();
std::vector<std::uint8_t> DrawDrellTesterDiode40();
std::vector<std::uint8_t> DrawDrellTesterVoltage40();
std::vector<std::uint8_t> DrawDrellTesterContinuity40();
std::vector<std::uint8_t> DrawDrellConfigGear();
std::vector<std::uint8_t> DrawDrellKeyArrow();
std::vector<std::uint8_t> DrawDrellKnobSmall();
std::vector<std::uint8_t> DrawDrellMenuKnob();
std::vector<std::uint8_t> DrawDrellMainOutput();
std::vector<std::uint8_t> DrawDrellSmallDial();
std::vector<std::uint8_t> DrawDrellSmallDialInner();
std::vector<std::uint8_t> DrawDrellBigDial();
std::vector<std::uint8_t> DrawDrellChargerDial();
std::vector<std::uint8_t> DrawDrellDialDcMark();
std::vector<std::uint8_t> DrawHotAir617SetupHeader();
std::vector<std::uint8_t> DrawHotAir617KeyQuit();
std::vector<std::uint8_t> DrawHotAir617KeyItem();
std::vector<std::uint8_t> DrawHotAir617WarningHalf();
std::vector<std::uint8_t> DrawHotAir617CoolDownArrow();
std::vector<std::uint8_t> DrawHotAir617CoolDownGun();
std::vector<std::uint8_t> DrawHotAir617Fan();
std::vector<std::uint8_t> DrawHotAir617Flame0();
std::vector<std::uint8_t> DrawHotAir617Flame1();
std::vector<std::uint8_t> DrawHotAir617Flame2();
std::vector<std::uint8_t> DrawHotAir617Flame3();
std::vector<std::uint8_t> DrawHotAir617Heating0();
std::vector<std::uint8_t> DrawHotAir617Heating1();
std::vector<std::uint8_t> DrawHotAir617Heating2();
std::vector<std::uint8_t> DrawHotAir617Lock();
std::vector<std::uint8_t> DrawHotAir617Status();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment0();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment1();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment2();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment3();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment4();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment5();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment6();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment7();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment8();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment9();
std::vector<std::uint8_t> DrawHotAir617GaugeSegment10();
std::vector<std::uint8_t> DrawHotAir617ThermoSign();
std::vector<std::uint8_t> DrawHotAir617SetBadge();
std::vector<std::uint8_t> DrawHotAir617SetThermometer();
std::vector<std::uint8_t> DrawHotAir617SetFan();
std::vector<std::uint8_t> DrawHotAir617DegreeC();
std::vector<std::uint8_t> DrawHotAir617SetUp();
std::vector<std::uint8_t> DrawHotAir617SetDown();
std::vector<std::uint8_t> DrawHotAir617SetMinus();
std::vector<std::uint8_t> DrawHotAir617SetPlus();
std::vector<std::uint8_t> DrawKalderCableTick0();
std::vector<std::uint8_t> DrawKalderCableTick1();
std::vector<std::uint8_t> DrawKalderCableTick2();
std::vector<std::uint8_t> DrawKalderCableTick3();
std::vector<std::uint8_t> DrawKalderCableBezelQuarter();
std::vector<std::uint8_t> DrawKalderCableBezelSide();
std::vector<std::uint8_t> DrawKalderCablePlug();
std::vector<std::uint8_t> DrawKalderCableSetupIcon();
std::vector<std::uint8_t> DrawKalderCableKeyArrow();
// The shackle's legs at 3.5 and 12.5 meet the arc's ends, 4.5 either side of 8, and both run down
// to the body's top at 10.
std::vector<std::uint8_t> DrawBrannPadlockClosed();
// Shares its code with the closed one: the arc rises by 2.5, the left leg grows to reach it and
// the right leg is left out.
std::vector<std::uint8_t> DrawBrannPadlockOpen();
std::vector<std::uint8_t> DrawBrannList();
std::vector<std::uint8_t> DrawBrannSun();
std::vector<std::uint8_t> DrawBrannCircle();
std::vector<std::uint8_t> DrawBrannChevron();
// The five rays fan downwards, from 200 to 340 degrees in steps of 35, since y grows down and the
// sine is subtracted.
std::vector<std::uint8_t> DrawBrannSparks();
// Drawn from its own measurements, not by shrinking the 16 x 22 padlock, so a change to one leaves
// the other alone.
std::vector<std::uint8_t> DrawBrannPadlockSmall();
// 12 x 12 pixels of two bytes, low byte first, 288 in all. Coverage of 128 or more takes the
// colour and the rest is white, so the edge has no blended shades.
std::vector<std::uint8_t> DrawBrannLightGreen();
std::vector<std::uint8_t> DrawBrannLightRed();
// The inner rectangle is cut 2.5 inside the shell, and the bolt is added in that hollow.
std::vector<std::uint8_t> DrawBrannBattery();
// The letters are holes: points outside the pill are turned away first, then the letter test is
// negated.
std::vector<std::uint8_t> DrawBrannOffPill();
// cos(8a) peaks eight times a turn, and the 0.3 threshold makes each tooth about 18 of its 45
// degrees wide.
std::vector<std::uint8_t> DrawBrannSettings();
// A pencil in spite of the name: a thick stroke ending in a triangle with its point at (2, 14).
std::vector<std::uint8_t> DrawBrannEditArrow();
// Shares its left edge at 3 and its height from 2 to 14 with DrawBrannPlay, so swapping the two
// does not shift the picture.
std::vector<std::uint8_t> DrawBrannPause();
std::vector<std::uint8_t> DrawBrannPlay();
