// Pins every generated table, record and text, so a change of a font package or of the
// generator shows here rather than as silently different pixels.
#include <lzo/lzo1x.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "gfx/generated_assets.h"
#include "tests/support/frame_digests.h"

namespace {

using testing_support::Fnv1a;

// Hashes the content of one asset. For a text, data points to an array of C strings and size
// counts them, so the strings themselves are hashed; hashing the array would take in addresses,
// which say nothing about the words. Width, height and kind do not enter the digest: a change of
// those alone passes here and is left to EveryRecordExpandsToExactlyItsSize, which holds them
// against the packed records.
std::uint64_t Digest(const GeneratedAsset& asset) {
    // Everything but a text is one run of asset.size bytes in memory order. For a table with
    // elements wider than a byte, the digest therefore also depends on the byte order and element
    // layout of the machine that runs the test.
    if (asset.kind != GeneratedAssetKind::kText) return Fnv1a(static_cast<const std::uint8_t*>(asset.data), asset.size);
    const auto* lines = static_cast<const char* const*>(asset.data);
    // The hash of each string is the start value for the next, which makes one digest for the
    // whole text. Swapping two strings changes it even though the same characters are hashed. A
    // text without strings gives just this start value.
    std::uint64_t hash = testing_support::kFnv1aStart;
    for (std::size_t i = 0; i < asset.size; ++i) {
        // The + 1 takes in the terminating zero, which marks where each string ends. Without it
        // "ab", "c" and "a", "bc" would both be hashed as abc; with it an empty string still adds
        // one byte. Each entry must point to a string, as strlen accepts no null pointer.
        hash = Fnv1a(reinterpret_cast<const std::uint8_t*>(lines[i]), std::strlen(lines[i]) + 1, hash);
    }
    return hash;
}

// What is remembered of an asset in place of its content. The digest alone would notice a change,
// but the size tells a reader at once whether the asset grew, shrank or kept its length with other
// bytes.
struct Pinned {
    std::size_t size;
    // A 64-bit FNV-1a value. It shows that something changed, though not where, and it serves to
    // notice accidental changes, not to prove where the data came from.
    std::uint64_t digest;
};

// Name, size in bytes (lines of a text), digest.
const std::map<std::string, Pinned> kPinned = {
    {"g_Ascii10x20", {3800, 0xAF7B8B63A2239523ull}},
    {"g_Ascii12x24", {4560, 0x2F775481BCFC9EC6ull}},
    {"g_Ascii16x24", {4560, 0xF1292DB2738B1908ull}},
    {"g_Ascii16x32", {6080, 0x0378050193FA401Aull}},
    {"g_Ascii6x12", {1140, 0x9F847F56A52FDD38ull}},
    {"g_Ascii8x16", {1520, 0xCA1541F7B191313Dull}},
    {"g_BQN5214Buzzer", {146, 0xF8CC60F8EE328B8Bull}},
    {"g_BQN5214Charging0", {200, 0x2DB6ECDAE678FE18ull}},
    {"g_BQN5214Charging1", {235, 0xFF30EAB3A010116Bull}},
    {"g_BQN5214Charging2", {265, 0xA63E30F9DA2DF438ull}},
    {"g_BQN5214Charging3", {295, 0xDA5D7F4DD54648A9ull}},
    {"g_BQN5214Charging4", {320, 0x4CA79DDF56A4E6F7ull}},
    {"g_BQN5214KeyArrow", {104, 0xA48E95D209FF30E5ull}},
    {"g_BQN5214Logo", {1028, 0xD17AD59F71B9E572ull}},
    {"g_BQN5214MarkPd30", {594, 0x81F24BEA5FFC31C7ull}},
    {"g_BQN5214MarkQc30", {671, 0xE66C8657ECB570FBull}},
    {"g_BQN5214Texts", {130, 0x078238E0CDCB0B8Dull}},
    {"g_BenchTexts", {1, 0x75D9F5AFC594284Eull}},
    {"g_BrannBattery", {309, 0xA6050665DE768B47ull}},
    {"g_BrannChevron", {176, 0x814BF923F97B22E7ull}},
    {"g_BrannCircle", {155, 0x7CBC5D0594901910ull}},
    {"g_BrannEditArrow", {118, 0xA754C521FABA221Eull}},
    {"g_BrannLightGreen", {96, 0x5D8119F291A1C635ull}},
    {"g_BrannLightRed", {96, 0xB550D994C37395B5ull}},
    {"g_BrannList", {75, 0xFF5CC5D325D6254Dull}},
    {"g_BrannLogo", {356, 0x5CD910A39EB280DAull}},
    {"g_BrannOffPill", {408, 0x6163997604D86E65ull}},
    {"g_BrannPadlockClosed", {190, 0xDB4495436E8B47CBull}},
    {"g_BrannPadlockOpen", {183, 0x316D448D4F4D335Full}},
    {"g_BrannPadlockSmall", {143, 0x41A24C57AE3656CFull}},
    {"g_BrannPause", {69, 0x2D42AEC0E2097563ull}},
    {"g_BrannPlay", {104, 0x70C62F6148B68FA2ull}},
    {"g_BrannSettings", {152, 0x4145A1A025F463B0ull}},
    {"g_BrannSparks", {314, 0x36BD20C41C101866ull}},
    {"g_BrannSun", {159, 0xFBEEFE8EBA8A6401ull}},
    {"g_BrannTexts", {176, 0x92FB92DF76A162D6ull}},
    {"g_CornerAlpha16", {155, 0xE5179850A5242BD3ull}},
    {"g_DegC20x23", {344, 0x2EEFD8A949CDD4DCull}},
    {"g_Digit20x22_0", {324, 0xE6E14F9F541A402Aull}},
    {"g_Digit20x22_1", {117, 0x24AE976F9DD1D450ull}},
    {"g_Digit20x22_2", {250, 0x0907E29C6C6A3F94ull}},
    {"g_Digit20x22_3", {272, 0xF7D5FE815896D77Aull}},
    {"g_Digit20x22_4", {191, 0xA4DBF71B54863A44ull}},
    {"g_Digit20x22_5", {229, 0x3CA5FA9C53ED8B7Full}},
    {"g_Digit20x22_6", {299, 0xEF08487661895B55ull}},
    {"g_Digit20x22_7", {222, 0xD698AA31EF01594Aull}},
    {"g_Digit20x22_8", {321, 0x909DFAF70423F870ull}},
    {"g_Digit20x22_9", {303, 0x210B342511BDCD24ull}},
    {"g_Digit28x30_0", {423, 0xCB32C74EC74EDF2Bull}},
    {"g_Digit28x30_1", {132, 0x8FEC75ED6209E70Eull}},
    {"g_Digit28x30_2", {319, 0x4AA3FE806177A813ull}},
    {"g_Digit28x30_3", {395, 0x722070871CFC0548ull}},
    {"g_Digit28x30_4", {256, 0x9E84E27FAF09CCBAull}},
    {"g_Digit28x30_5", {307, 0x0CC0CD645B000CA7ull}},
    {"g_Digit28x30_6", {433, 0x27094C8976E0D742ull}},
    {"g_Digit28x30_7", {279, 0xDF88E6CDE4E216F0ull}},
    {"g_Digit28x30_8", {469, 0x96F391CC2B02B3C3ull}},
    {"g_Digit28x30_9", {429, 0x293E8337A6414F9Full}},
    {"g_Digit32x36_0", {512, 0xDE34F66F31E11D05ull}},
    {"g_Digit32x36_1", {147, 0xEDCA057CD080148Full}},
    {"g_Digit32x36_2", {376, 0x19CC54C35873975Bull}},
    {"g_Digit32x36_3", {473, 0x4A0DA59F556FFC8Bull}},
    {"g_Digit32x36_4", {298, 0x6EE75535C0F32D53ull}},
    {"g_Digit32x36_5", {377, 0x1D118F4E5AFC8D27ull}},
    {"g_Digit32x36_6", {526, 0x1BD433BE15DB86ADull}},
    {"g_Digit32x36_7", {352, 0xE3A37A42E9F11AC0ull}},
    {"g_Digit32x36_8", {565, 0xC6E3859497F358E4ull}},
    {"g_Digit32x36_9", {521, 0x135DC410AABCFB0Aull}},
    {"g_Digit32x43_0", {627, 0xB7CAB322068B5C92ull}},
    {"g_Digit32x43_1", {147, 0x5F308B015D4E7913ull}},
    {"g_Digit32x43_2", {479, 0xDC944C03B11D2EB1ull}},
    {"g_Digit32x43_3", {561, 0x8F99F44E8E669B4Aull}},
    {"g_Digit32x43_4", {318, 0x9119E1C43EE23541ull}},
    {"g_Digit32x43_5", {453, 0x3F071BEF1CF85F4Aull}},
    {"g_Digit32x43_6", {634, 0xD0297A1A06221FEAull}},
    {"g_Digit32x43_7", {330, 0xDBD40ADE5509E663ull}},
    {"g_Digit32x43_8", {656, 0x0E3F4CE5F731BD4Dull}},
    {"g_Digit32x43_9", {623, 0xA4563C7D5B286C84ull}},
    {"g_Digit40x45_0", {742, 0x914B10DA2B0BAC4Full}},
    {"g_Digit40x45_1", {163, 0xBE6DCA2F979BBE91ull}},
    {"g_Digit40x45_2", {496, 0x52244D4B47CA6087ull}},
    {"g_Digit40x45_3", {645, 0x71B90AAB55B0BAC5ull}},
    {"g_Digit40x45_4", {338, 0x93A8597397CE2CD9ull}},
    {"g_Digit40x45_5", {494, 0x5516A08F340A7DE0ull}},
    {"g_Digit40x45_6", {725, 0xA23C27F292B4E669ull}},
    {"g_Digit40x45_7", {406, 0x115681D59C3566A4ull}},
    {"g_Digit40x45_8", {735, 0x6A519107B42977FEull}},
    {"g_Digit40x45_9", {718, 0x70ABED768022BBEBull}},
    {"g_Digit40x62_0", {962, 0x7146AB76FBA26B15ull}},
    {"g_Digit40x62_1", {193, 0x4F941E39AB8DB536ull}},
    {"g_Digit40x62_2", {682, 0x302398CFBA5D6234ull}},
    {"g_Digit40x62_3", {813, 0xE5F5806D2A0A5928ull}},
    {"g_Digit40x62_4", {413, 0xF23C839F2D2A6D62ull}},
    {"g_Digit40x62_5", {638, 0xEB6FF35D7FA4B263ull}},
    {"g_Digit40x62_6", {932, 0x92AC84F78A4602E5ull}},
    {"g_Digit40x62_7", {516, 0x2A5F178B3C2DFE0Dull}},
    {"g_Digit40x62_8", {1017, 0x4F1BEF45482FC391ull}},
    {"g_Digit40x62_9", {952, 0xA18A9CF09C31B991ull}},
    {"g_Digit40x66_0", {1032, 0xCBC94A433071867Eull}},
    {"g_Digit40x66_1", {203, 0xE0C0B8FEF8E94270ull}},
    {"g_Digit40x66_2", {697, 0xDB27B8F3AFD282E8ull}},
    {"g_Digit40x66_3", {874, 0x696EEB7C9FEA7EC3ull}},
    {"g_Digit40x66_4", {447, 0x980E82C3B9342AB5ull}},
    {"g_Digit40x66_5", {661, 0x9F8C506160D8365Cull}},
    {"g_Digit40x66_6", {1032, 0x5009EA3D1D2DB538ull}},
    {"g_Digit40x66_7", {545, 0x10CD5CBD5352D51Bull}},
    {"g_Digit40x66_8", {1064, 0x7BB2414FDED7207Cull}},
    {"g_Digit40x66_9", {990, 0xB885F1BD1532EE53ull}},
    {"g_Digit48x76_0", {1272, 0xEFD079B994F646E4ull}},
    {"g_Digit48x76_1", {215, 0xA45840F1728145B2ull}},
    {"g_Digit48x76_2", {757, 0xA02B6C851EF3F7E5ull}},
    {"g_Digit48x76_3", {1051, 0x8FF8C61F864BB178ull}},
    {"g_Digit48x76_4", {529, 0xB214AC6E03CF1C74ull}},
    {"g_Digit48x76_5", {788, 0x6481C3E051793EE3ull}},
    {"g_Digit48x76_6", {1208, 0x36A5EA0140C574DCull}},
    {"g_Digit48x76_7", {519, 0xC596B144C19D7667ull}},
    {"g_Digit48x76_8", {1283, 0xBCBF1E1D9DDA0EE8ull}},
    {"g_Digit48x76_9", {1214, 0x78A25BD4D490C5F9ull}},
    {"g_Digit52x59_0", {1040, 0x2FF72168699887EBull}},
    {"g_Digit52x59_1", {185, 0xE7198FCCC4157CB3ull}},
    {"g_Digit52x59_2", {721, 0x6362F83CE35EBBF8ull}},
    {"g_Digit52x59_3", {834, 0x25A4547091AD02F3ull}},
    {"g_Digit52x59_4", {475, 0x944085CCF1834A81ull}},
    {"g_Digit52x59_5", {689, 0x82FF4C2E70857B9Dull}},
    {"g_Digit52x59_6", {990, 0x77B52DDF66060278ull}},
    {"g_Digit52x59_7", {641, 0x81A5909E866A3928ull}},
    {"g_Digit52x59_8", {1031, 0xE3A7DBB3D7652B95ull}},
    {"g_Digit52x59_9", {985, 0x11898D9C2115C7B2ull}},
    {"g_DigitStrip12x16", {2457, 0xE68FDAA3A3EB364Cull}},
    {"g_DigitStrip12x17", {2179, 0xCB43D9F9EAA66421ull}},
    {"g_DigitStrip16x23", {3222, 0x68EBAAD816804678ull}},
    {"g_DigitStrip20x29", {4459, 0xC3581FC9025E36A8ull}},
    {"g_DigitStrip24x34", {5336, 0xCF489EA94F474F00ull}},
    {"g_DigitStrip24x34A", {2243, 0xE4C06EA81FB21DA7ull}},
    {"g_DigitStrip24x34B", {3081, 0x29AE9555B0C480F7ull}},
    {"g_Digits24x28", {1260, 0x995596B1EFFF1BBCull}},
    {"g_Digits32x46", {2576, 0x409CF9E3B1967107ull}},
    {"g_Dot12x12", {74, 0xF79D436741316324ull}},
    {"g_Dot16x16", {107, 0x63492E4D0D74342Eull}},
    {"g_Dot16x32", {108, 0x06EEBA4F13A322EDull}},
    {"g_Dot20x20", {94, 0xB59F14F489BCE71Bull}},
    {"g_Dot8x8", {59, 0x73E76BFDC21E1BD2ull}},
    {"g_Fenn48CornerMark", {109, 0xC8C97D469BD05426ull}},
    {"g_Fenn48Fan", {1335, 0xD381890146C1274Aull}},
    {"g_Fenn48Gun", {514, 0x8D990661952A1F9Dull}},
    {"g_Fenn48GunBase", {363, 0x8967A67DFF8574E8ull}},
    {"g_Fenn48GunFrame", {1294, 0x68BC55D70AD4890Eull}},
    {"g_Fenn48IronCrossed", {667, 0x0C2D40F219A92911ull}},
    {"g_Fenn48IronHandle", {305, 0xFBBB1F3C30088A2Cull}},
    {"g_Fenn48IronIdle", {536, 0xEA49374D79F7A96Aull}},
    {"g_Fenn48Lock", {288, 0x6DB4C7B042A675EFull}},
    {"g_Fenn48PresetMark", {116, 0x3E9AFA2D566F1710ull}},
    {"g_Fenn48SetMark", {257, 0xED65BDCB6F1A7B51ull}},
    {"g_Fenn48Texts", {11, 0xFEDC94D4DCEAEAA4ull}},
    {"g_Fenn48TitleMark", {87, 0x5CF5469F34448622ull}},
    {"g_Fenn48WorkOff", {706, 0x9B4F27A65933A51Aull}},
    {"g_Fenn48WorkOn", {833, 0xDCBDA8C96BB9C192ull}},
    {"g_GbkGlyphBits", {56600, 0xA34109D9C61B96CDull}},
    {"g_GbkGlyphIndex", {7544, 0xB442A60209B0B176ull}},
    {"g_DrellCharging0", {150, 0x0F39697C794A2E7Bull}},
    {"g_DrellCharging1", {204, 0xBF743B42C9A2D3EAull}},
    {"g_DrellCharging2", {236, 0x0977083FF4A3D551ull}},
    {"g_DrellCharging3", {244, 0x81692AF38D0B4E73ull}},
    {"g_DrellCharging4", {307, 0x2DC6A779E44BC862ull}},
    {"g_DrellConfigGear", {730, 0xB8E28448C8C9C048ull}},
    {"g_DrellHighRangeImage", {1102, 0x1A253ECC74B22C7Full}},
    {"g_DrellHighRangePicture", {148, 0xBB1DD61F156701A5ull}},
    {"g_DrellKeyArrow", {123, 0x6A04969CFEBC6640ull}},
    {"g_DrellKeyContinuity", {172, 0x1539206EA406AB2Cull}},
    {"g_DrellKeyDiode", {143, 0xAF70206D44B1C6E7ull}},
    {"g_DrellKeyMenu", {107, 0x84FD4A437A8043FCull}},
    {"g_DrellKeyPlayStop", {136, 0xD91C766DF40833CAull}},
    {"g_DrellKeyReset", {252, 0xFBA41AA296CA8F84ull}},
    {"g_DrellKeyResistance", {240, 0xA7B5ACED67C23206ull}},
    {"g_DrellKeyScale", {107, 0x957369576032EAFCull}},
    {"g_DrellKeySwitch", {158, 0x55EE8AC4422E7232ull}},
    {"g_DrellKeyVoltage", {282, 0x0DB15687D104B0BEull}},
    {"g_DrellKnobSmall", {121, 0x331CDE341BFDCBF9ull}},
    {"g_DrellMenuKnob", {484, 0xA423E03E6372BFB1ull}},
    {"g_DrellSmallDial", {3692, 0x51D933C6C1634377ull}},
    {"g_DrellSmallDialInner", {1161, 0x45AF4B9E803AD97Cull}},
    {"g_DrellBigDial", {6398, 0x83D797407C0D5930ull}},
    {"g_DrellChargerDial", {2895, 0x761045705F567E64ull}},
    {"g_DrellDialDcMark", {76, 0xCA19575FC59DB23Eull}},
    {"g_DrellDialMicroAmps", {301, 0xDB2CF12CFEE1C2C1ull}},
    {"g_DrellLowRangeImage", {1446, 0x14DF909AD6F48F16ull}},
    {"g_DrellLowRangePicture", {522, 0xB739638846D03744ull}},
    {"g_DrellMainOutput", {1538, 0x1F8F1118940626CEull}},
    {"g_DrellMeterOverload", {879, 0xE00A984EC8F9608Eull}},
    {"g_DrellMeterUnitKiloOhm", {556, 0xC6734C9B88084104ull}},
    {"g_DrellMeterUnitMegaOhm", {588, 0x5F126469EBB332CBull}},
    {"g_DrellMeterUnitOhm", {477, 0x99E9E7B0A6957E6Cull}},
    {"g_DrellMeterUnitVolt", {462, 0x38B6A78FECE389CBull}},
    {"g_DrellOffImage", {1409, 0x67228F9C2A693A0Aull}},
    {"g_DrellOffPicture", {628, 0x8381B0BDDA533EFDull}},
    {"g_DrellOnImage", {1693, 0xBCA2CA4AA9CC4D45ull}},
    {"g_DrellOnPicture", {712, 0x320F9AD1C847793Aull}},
    {"g_DrellOverload", {558, 0x761B5D50A610BC9Full}},
    {"g_DrellTesterContinuity40", {424, 0x5D0E94F1F01BF2A7ull}},
    {"g_DrellTesterDiode40", {262, 0x7CE5EED276F9F6E0ull}},
    {"g_DrellTesterResistance40", {418, 0xF5DC1661CADE0435ull}},
    {"g_DrellTesterVoltage40", {649, 0xE7938F868D75FAD9ull}},
    {"g_DrellTexts", {176, 0xB7EA2C7C1C03BF8Dull}},
    {"g_DrellUnitKiloOhm", {313, 0x9E2A177C730C5B0Cull}},
    {"g_DrellUnitMegaOhm", {354, 0x71B1F25A31E9A690ull}},
    {"g_DrellUnitMicro", {201, 0x96A045BA70DBD6E7ull}},
    {"g_DrellUnitMilli", {256, 0x607ED3EA6DCFF9AEull}},
    {"g_DrellUnitOhm", {308, 0xA66B7BA18BC935AFull}},
    {"g_DrellUnitVolt", {314, 0xF67A9A84C5698CFAull}},
    {"g_Glyph40x62DegC", {1002, 0x4531D685625FA8CDull}},
    {"g_Glyph52x59DegC", {1079, 0x61D6F1A9701E1DDCull}},
    {"g_Glyph52x59W", {1547, 0x7F2D063D167F16CDull}},
    {"g_KnobDotAlpha", {121, 0xCB14C7027C487DEBull}},
    {"g_LevelGaugeBottom", {195, 0x3B4A05406B5D7EFAull}},
    {"g_LevelGaugeTop", {226, 0x8F82B075462F481Full}},
    {"g_LevelSignType1", {236, 0x3A18E01AFE534ED9ull}},
    {"g_LevelSignType2", {200, 0x72BEEC264E909E16ull}},
    {"g_LevelSliceEmpty", {84, 0x21824884B9395B92ull}},
    {"g_LevelSliceLow", {103, 0xC78605A42F79D33Full}},
    {"g_LevelSliceLowTop", {125, 0x66B81B55EC3C3B5Eull}},
    {"g_LevelSliceNormal", {122, 0x4F281014DF00BC12ull}},
    {"g_LevelSliceNormalTop", {122, 0x27E6F8683BCF3069ull}},
    {"g_MonoDot8x8", {12, 0xEDE383C8B32DA84Dull}},
    {"g_NeedleDialTicks", {252, 0xADB69765E5F895BAull}},
    {"g_NeedleDialTicksPixels", {2265, 0xCD9E9FDD0739C9CDull}},
    {"g_NeedleNumeral_0_25", {292, 0xBB2605FFC05A0789ull}},
    {"g_NeedleNumeral_0_5", {203, 0xE0A2D4F639D57779ull}},
    {"g_NeedleNumeral_0_75", {282, 0xD827C8045A511C89ull}},
    {"g_NeedleNumeral_1", {62, 0x13F0FAE11426BF68ull}},
    {"g_NeedleNumeral_100", {187, 0x293A79C0CB85660Dull}},
    {"g_NeedleNumeral_12", {151, 0x6D0EB548BB8F35AEull}},
    {"g_NeedleNumeral_1200", {254, 0x30B7033C0A0F9E19ull}},
    {"g_NeedleNumeral_16", {154, 0x39EF6923B4422A4Full}},
    {"g_NeedleNumeral_1_0", {173, 0xF081BD1A5BC0B2B6ull}},
    {"g_NeedleNumeral_1_5", {166, 0xB5ADC7DA78EC9D00ull}},
    {"g_NeedleNumeral_2", {94, 0xB5D2F189F75E9C47ull}},
    {"g_NeedleNumeral_200", {210, 0x1F5AE183E25C81EDull}},
    {"g_NeedleNumeral_2200", {239, 0x606EF6D8C9FA8410ull}},
    {"g_NeedleNumeral_24", {170, 0xBA2B5631A541AE0Eull}},
    {"g_NeedleNumeral_2_0", {209, 0x53D852ED0A681786ull}},
    {"g_NeedleNumeral_3", {94, 0xBCDA95EFA42DBEB0ull}},
    {"g_NeedleNumeral_300", {212, 0x0EE36ADA19CC240Cull}},
    {"g_NeedleNumeral_32", {176, 0xB82087EC48FE19B6ull}},
    {"g_NeedleNumeral_4", {90, 0xFA2DB01433B40E2Aull}},
    {"g_NeedleNumeral_400", {208, 0xEA4A849CE30B0BEAull}},
    {"g_NeedleNumeral_6", {94, 0xDF6DDAB076DB581Aull}},
    {"g_NeedleNumeral_8", {94, 0x7C3FCE2FFFF61991ull}},
    {"g_NeedleScaleIcon", {170, 0xCCF80BDCF37E15DCull}},
    {"g_NeedleUnitMilliAmps", {294, 0xD66F9F205E3A4740ull}},
    {"g_NoLinkIcon36x36", {274, 0xA9F1CDF1A8522D00ull}},
    {"g_NoLinkIcon64x65", {337, 0x49800AF29BC657E8ull}},
    {"g_OsselBatteryIcon", {152, 0xE4C6C2592AD1EB5Eull}},
    {"g_OsselCapCorner", {63, 0xA68176656CF7F71Bull}},
    {"g_OsselComplexIcon", {413, 0x00979C1F04D4503Aull}},
    {"g_OsselConfigColours", {82, 0xD3200B08B46558CDull}},
    {"g_OsselConfigIcon", {307, 0x66A459D7E9389149ull}},
    {"g_OsselCurrentGaugeFace", {1081, 0x84283EA574B06C7Bull}},
    {"g_OsselDigitsIcon", {176, 0xEB0DC9111E904D01ull}},
    {"g_OsselGaugeHub", {123, 0xC7285D73B14911AFull}},
    {"g_OsselKnobLock", {332, 0xD8125EA55DDAFB49ull}},
    {"g_OsselLogo", {568, 0x7BCE7E2A09717601ull}},
    {"g_OsselModeCc", {342, 0x79336A99C1A5A864ull}},
    {"g_OsselModeCv", {384, 0xF7A45851D492C463ull}},
    {"g_OsselPdIcon", {222, 0x5A681E7DB5218C70ull}},
    {"g_OsselPortPd", {213, 0x95A9AA2C99107ED5ull}},
    {"g_OsselPortQc", {166, 0xDC8CD5F7A965F6EBull}},
    {"g_OsselPower", {206, 0x252E60E1DF1CE21Dull}},
    {"g_OsselQcIcon", {188, 0x1C25B8D55C8A663Dull}},
    {"g_OsselReturnArrow", {139, 0xC898FC86ECE0ABD7ull}},
    {"g_OsselShortPicture", {331, 0xC5EB6008B199EAB5ull}},
    {"g_OsselShorterIcon", {302, 0xBF956B9BA3EAFF03ull}},
    {"g_OsselSpeaker", {144, 0x5C028D06D5703D6Full}},
    {"g_OsselTerminals", {450, 0x922F969BA10B233Full}},
    {"g_OsselTexts", {196, 0x5557807168D9B705ull}},
    {"g_OsselUpArrow", {88, 0x856B7637B61CCE3Aull}},
    {"g_OsselUpDownArrows", {108, 0x7AF76016A6F21264ull}},
    {"g_OsselUsbPlug", {133, 0x75BC938C65213330ull}},
    {"g_OsselVoltageGaugeFace", {926, 0x176CA378729F2395ull}},
    {"g_OsselWattIcon", {255, 0x86DAEB45F4388B3Aull}},
    {"g_OsselWattmeterIcon", {281, 0x6BE0ABBA66369175ull}},
    {"g_OsselWaveIcon", {429, 0x64B292E513C978B9ull}},
    {"g_OsselWelderIcon", {339, 0xB400A0351366AA8Dull}},
    {"g_OsselWelderPicture", {525, 0x45163FB19883643Cull}},
    {"g_RingPoints", {3380, 0xF374BA61E7F88EFFull}},
    {"g_SegmentSprites", {1128, 0x100B4316A0733654ull}},
    {"g_SmallRingPoints", {960, 0x3F588B5227DFE21Bull}},
    {"g_SoftDotAlpha", {49, 0x4B1FFC7F07287D14ull}},
    {"g_Station826Arrow", {106, 0x2DDAB79DA16C3C17ull}},
    {"g_Station826Dash", {76, 0xF5ABB0E3D34986D2ull}},
    {"g_Station826FaultMark", {426, 0xD4C17BD5B8A45C49ull}},
    {"g_Station826Flame", {138, 0xD542AECAB76855B8ull}},
    {"g_Station826FrameQuarter", {473, 0x6BA83B4459C57FAEull}},
    {"g_Station826Handle", {267, 0x2C607B9A462538F9ull}},
    {"g_Station826Logo", {2052, 0x2FB92A770150DBC0ull}},
    {"g_Station826Marker", {239, 0xEF5BF13B465B823Eull}},
    {"g_Station826PowerLabel", {533, 0x42EE91DE2B2FE53Cull}},
    {"g_Station826PwmMarker", {144, 0xE6A93359D239549Cull}},
    {"g_Station826ReturnIcon", {137, 0x5E613E4C78A23CBCull}},
    {"g_Station826Scale", {1112, 0xF8ED1674CECC72DFull}},
    {"g_Station826SetupIcon", {163, 0xE89E9DD3A6A165DFull}},
    {"g_Station826Speaker", {139, 0xB92522C2B809C61Eull}},
    {"g_Station826StateIcon", {374, 0x3668DAF0BB15DC16ull}},
    {"g_Station826Texts", {124, 0xCF719AAE8FD12FF1ull}},
    {"g_Station826ThermometerHead", {110, 0xA6BBDDDD49B6E50Cull}},
    {"g_SupplyArrow", {110, 0xECD2AB6B37968DBDull}},
    {"g_SupplyBuzzerOff", {155, 0x7CEB6FCA2686A78Cull}},
    {"g_SupplyBuzzerOn", {192, 0xD662AAC33FDEFAE4ull}},
    {"g_SupplyChargerCurrentFace", {1353, 0xC4390DFDFDFEA845ull}},
    {"g_SupplyChargerGaugeCentre", {96, 0x83BF270980D77177ull}},
    {"g_SupplyChargerIcon", {376, 0x19A12E46465322F0ull}},
    {"g_SupplyChargerVoltageFace", {1447, 0xFAAC9857BCA6B191ull}},
    {"g_Supply6240ChargingMark", {343, 0x8C1F65836355BAE8ull}},
    {"g_Supply6240ConfigHeader", {393, 0x70FF84A28C788B96ull}},
    {"g_SupplyConfigIcon", {420, 0x579EB28B2B907A81ull}},
    {"g_SupplyDigitsIcon", {195, 0x6B8CA3CE1BF788C1ull}},
    {"g_SupplyHalfDial", {1875, 0x0363D2164B42CC4Cull}},
    {"g_SupplyKnob", {609, 0xF4B9359AAF006748ull}},
    {"g_SupplyLock", {195, 0x0CADA8676F2E4FBAull}},
    {"g_SupplyLogo", {374, 0x4D14CFFCC8C62BDDull}},
    {"g_SupplyMenuDevice", {337, 0x11B412035B3640F4ull}},
    {"g_SupplyMenuImage", {93, 0x562DF6032055E604ull}},
    {"g_SupplyMeterIcon", {449, 0x91CA63A0B1AD57F2ull}},
    {"g_SupplyMeterUnitAmps", {215, 0x2E5B93980E99960Cull}},
    {"g_SupplyMeterUnitMilliAmps", {293, 0x5FE61237BABFEC2Full}},
    {"g_SupplyModeCc", {308, 0x07C85C59A07F5143ull}},
    {"g_SupplyModeCv", {429, 0x303A1D879313F17Aull}},
    {"g_Supply6240MovingMark", {98, 0x8ADB1E9A282FD4AAull}},
    {"g_SupplyOutputOff", {450, 0x6BCCE540B50C4F15ull}},
    {"g_SupplyOutputOn", {521, 0x03E5D4CB66080FAFull}},
    {"g_SupplyPause", {69, 0x2D42AEC0E2097563ull}},
    {"g_SupplyPlay", {104, 0x70C62F6148B68FA2ull}},
    {"g_SupplyPortUsbA", {143, 0x662C4CB550367120ull}},
    {"g_SupplyPortUsbC", {189, 0x1E7E39A0A861EC85ull}},
    {"g_SupplyProtectBracket", {207, 0x709D26E809DE90B9ull}},
    {"g_SupplyScaleLabel_0p5", {250, 0xF50515FF6E8035DEull}},
    {"g_SupplyScaleLabel_1", {72, 0x467C4EFB8BC188ACull}},
    {"g_SupplyScaleLabel_10", {192, 0x99F1C1B4C7158927ull}},
    {"g_SupplyScaleLabel_100", {219, 0x521985EE9701C157ull}},
    {"g_SupplyScaleLabel_150", {270, 0xE3F3C1A89A34BC48ull}},
    {"g_SupplyScaleLabel_1p0", {205, 0xF322C2E21B826409ull}},
    {"g_SupplyScaleLabel_1p5", {184, 0xFDC4E636845F9E60ull}},
    {"g_SupplyScaleLabel_2", {112, 0x01940D28BEBF2E5Eull}},
    {"g_SupplyScaleLabel_20", {221, 0xA26F14C05D961038ull}},
    {"g_SupplyScaleLabel_200", {249, 0xBD680024466BF437ull}},
    {"g_SupplyScaleLabel_250", {312, 0xE3CAA9254F188510ull}},
    {"g_SupplyScaleLabel_2p0", {240, 0x09AC5E82DF41CCE1ull}},
    {"g_SupplyScaleLabel_2p5", {221, 0xC534E209CEF38E21ull}},
    {"g_SupplyScaleLabel_3", {122, 0xBB407F2DE47C34FFull}},
    {"g_SupplyScaleLabel_30", {235, 0x9AEF4593615A4AACull}},
    {"g_SupplyScaleLabel_300", {262, 0x77C6B1AAEE8F0C76ull}},
    {"g_SupplyScaleLabel_4", {101, 0x3241586B1D43E09Full}},
    {"g_SupplyScaleLabel_40", {232, 0x54206AAFD179C927ull}},
    {"g_SupplyScaleLabel_400", {251, 0x8AB247B5475322EEull}},
    {"g_SupplyScaleLabel_5", {115, 0x2B5CC6A5A8FE7528ull}},
    {"g_SupplyScaleLabel_50", {228, 0x4A992FEA2C1ADF94ull}},
    {"g_SupplyScaleLabel_500", {256, 0xB80711F15DA8EBDAull}},
    {"g_SupplyScaleLabel_6", {122, 0xF31CB20F38C94C63ull}},
    {"g_SupplyScaleLabel_8", {122, 0xD41E63BF4A783C76ull}},
    {"g_SupplyStepCoarse", {186, 0xA95F33D0A2D7CFB8ull}},
    {"g_SupplyStepFine", {154, 0xF214DA2E24C9DB6Eull}},
    {"g_SupplyTMark", {86, 0xA9D1D41D46642527ull}},
    {"g_Supply6240Texts", {264, 0x74F70FE8742910F5ull}},
    {"g_SupplyTileSquare", {171, 0xE068E6563D343959ull}},
    {"g_SupplyWattMeterIcon", {647, 0x0CAD6FC23C159B0Eull}},
    {"g_Supply6240WattMeterPortPd1", {647, 0xA0FFB3A574FC5F43ull}},
    {"g_Supply6240WattMeterPortPd2", {726, 0x92F140DA6F5FC5D0ull}},
    {"g_Supply6240WattMeterPortQc30", {849, 0x4CD09DA09B486E28ull}},
    {"g_SupplyWaveIcon", {412, 0x0798980E978253FBull}},
    {"g_Supply6240WaveScale", {135, 0x2C8C2E8B630AD62Bull}},
    {"g_ToastIconDone48", {642, 0x7EFB10119F03318Dull}},
    {"g_ToastIconInfo48", {538, 0xF2A0341B9CC5E12Eull}},
    {"g_ToastIconProhibited48", {594, 0xA7E1D29C3D055CECull}},
    {"g_ToastIconWarning48", {535, 0xEDA4718A02F9F2F6ull}},
    {"g_ToastMessages", {104, 0xAEB08A69D5464414ull}},
    {"g_ToastTitles", {16, 0xCE44B9D919DE74FDull}},
    {"g_Unit16_A", {174, 0xCCE64EE07DCCDCA5ull}},
    {"g_Unit16_C", {221, 0xB96F7678A2E73CAAull}},
    {"g_Unit16_P", {156, 0xCCD4E1FD7CA3890Full}},
    {"g_Unit16_V", {163, 0x117D5F38FC6DB089ull}},
    {"g_Unit16_W", {251, 0xEE2CEB17F967C652ull}},
    {"g_Unit16_m", {136, 0xC7500798C09CF9F5ull}},
    {"g_Unit16_u", {116, 0x1BAA50B2C8007DFDull}},
    {"g_Unit24_A", {374, 0x9888214B23C36281ull}},
    {"g_Unit24_V", {385, 0xD216C38B7B302220ull}},
    {"g_Unit24_W", {602, 0x3BC06CB44546062Dull}},
    {"g_Unit24_m", {260, 0x92BBB1520CD631A7ull}},
    {"g_Unit24_u", {221, 0x95D8D701328E76AFull}},
    {"g_HotAir617KeyItem", {150, 0xD53D1F773B84AF09ull}},
    {"g_HotAir617KeyQuit", {165, 0x79A61AC4B2D927C1ull}},
    {"g_HotAir617SetupHeader", {355, 0x761861FC4953D91Aull}},
    {"g_HotAir617Texts", {70, 0xF17348EF48C00BEAull}},
    {"g_HotAir617CoolDownArrow", {199, 0x5A7C76AAF7F52285ull}},
    {"g_HotAir617CoolDownGun", {521, 0x622B23C665CDB0DFull}},
    {"g_HotAir617WarningHalf", {328, 0xA8F217C2780C474Dull}},
    {"g_HotAir617DegreeC", {305, 0xAA15BCBE8BA86EFCull}},
    {"g_HotAir617Fan", {336, 0xD2489A4343EE2C47ull}},
    {"g_HotAir617Flame0", {448, 0x147001F939805614ull}},
    {"g_HotAir617Flame1", {446, 0x69FEBA821A18E278ull}},
    {"g_HotAir617Flame2", {435, 0xD33B955A013BF631ull}},
    {"g_HotAir617Flame3", {452, 0x063403ACCA602D31ull}},
    {"g_HotAir617GaugeSegment0", {163, 0x983D5D55959D9B5Dull}},
    {"g_HotAir617GaugeSegment1", {178, 0xD703A23EA3D5ED34ull}},
    {"g_HotAir617GaugeSegment10", {186, 0x15E8191840816795ull}},
    {"g_HotAir617GaugeSegment2", {168, 0x09F9DC67CD35E7B2ull}},
    {"g_HotAir617GaugeSegment3", {177, 0x351683BB77CD12F2ull}},
    {"g_HotAir617GaugeSegment4", {160, 0x11BEF027D9687506ull}},
    {"g_HotAir617GaugeSegment5", {62, 0xF38647C6B1A91CB4ull}},
    {"g_HotAir617GaugeSegment6", {169, 0x820F8A03DE3DFF85ull}},
    {"g_HotAir617GaugeSegment7", {185, 0xBB56821AB2734C96ull}},
    {"g_HotAir617GaugeSegment8", {185, 0xD71AABE023CFB8D1ull}},
    {"g_HotAir617GaugeSegment9", {190, 0x268F5B17F04C605Aull}},
    {"g_HotAir617Heating0", {137, 0x6342AC6F415ACEC4ull}},
    {"g_HotAir617Heating1", {136, 0xFEA6AE91A9089C29ull}},
    {"g_HotAir617Heating2", {135, 0xAD5AE8B33EB5B45Cull}},
    {"g_HotAir617Lock", {181, 0xE6F967CAAFF43EF4ull}},
    {"g_HotAir617SetBadge", {834, 0xCA07E25569F5082Dull}},
    {"g_HotAir617SetDown", {128, 0x5CFC1FFDE40820A6ull}},
    {"g_HotAir617SetFan", {216, 0x91DBA4FAE7BFA90Full}},
    {"g_HotAir617SetMinus", {66, 0x7C3B7DDA0F7A9330ull}},
    {"g_HotAir617SetPlus", {99, 0x9299DFCEE1C991A3ull}},
    {"g_HotAir617SetThermometer", {114, 0x3F1212785A78C302ull}},
    {"g_HotAir617SetUp", {131, 0x6E8786FD4365FE49ull}},
    {"g_HotAir617Speaker", {144, 0x5C028D06D5703D6Full}},
    {"g_HotAir617Status", {566, 0xAB39D2DD63A96354ull}},
    {"g_HotAir617ThermoSign", {85, 0xD2F24EBD3C867493ull}},
    {"g_KalderCableBezelQuarter", {752, 0x0265B435C44FB69Eull}},
    {"g_KalderCableBezelSide", {537, 0x3617D911B9C4A637ull}},
    {"g_KalderCableBigAmp", {338, 0xF5540692FFC9B902ull}},
    {"g_KalderCableBigDot", {54, 0x240D0CB2571F97EBull}},
    {"g_KalderCableBigVolt", {360, 0xB71200D86DBD4DF2ull}},
    {"g_KalderCableBottomKey", {145, 0x3912A92E65594BA0ull}},
    {"g_KalderCableDcMark", {182, 0x67286DF8399E3110ull}},
    {"g_KalderCableKeyArrow", {103, 0x6160631BAAB28982ull}},
    {"g_KalderCableLabel0Left", {132, 0xC061DCEEB984CBD8ull}},
    {"g_KalderCableLabel0Right", {125, 0x5F6D7B09EAD2ACAFull}},
    {"g_KalderCableLabel1Left", {158, 0x907A6B97173145D4ull}},
    {"g_KalderCableLabel1Right", {181, 0xE6A763A9A54E91FDull}},
    {"g_KalderCableLabel2Left", {208, 0x66E417600503BE94ull}},
    {"g_KalderCableLabel2Right", {229, 0x9AF1A0435BBCAB89ull}},
    {"g_KalderCablePlug", {117, 0xC5CA081C57A240A3ull}},
    {"g_KalderCableSetupIcon", {155, 0xC5F3733897478278ull}},
    {"g_KalderCableSpeaker", {144, 0x5C028D06D5703D6Full}},
    {"g_KalderCableTexts", {42, 0x1FD1044F97D70A98ull}},
    {"g_KalderCableTick0", {53, 0x4E3B6D4718EBF06Aull}},
    {"g_KalderCableTick1", {138, 0xCB43BE1C293785B9ull}},
    {"g_KalderCableTick2", {65, 0x1107ED244A64A521ull}},
    {"g_KalderCableTick3", {178, 0xC8C56E3B89A0B78Cull}},
    {"g_KalderCableUnitAmp", {158, 0xD55DCCF8B759A7C9ull}},
    {"g_KalderCableUnitMilliAmp", {215, 0x7510F96B687263B1ull}},
};

// Gathers the size and digest of each generated asset and compares them with kPinned. The counts
// are compared first and then each pinned name is looked up. Once the counts agree and all pinned
// names are found, there can be no additional asset, so new, dropped and renamed ones all show.
// After an intended change, the lines printed on failure can be pasted over the entries of
// kPinned, since they are written in the same form.
TEST(GeneratedAssetsDigest, EveryTableRecordAndTextIsPinned) {
    // Keyed by name, so the order in kGeneratedAssets does not matter and the printed table comes
    // out sorted. Two assets with the same name would share one entry, the later one winning, and
    // the count would then fall short.
    std::map<std::string, Pinned> actual;
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        actual[kGeneratedAssets[i].name] = {kGeneratedAssets[i].size, Digest(kGeneratedAssets[i])};
    }
    // Built before any check, because the failure messages below print the whole table and the
    // first failed ASSERT ends the test.
    std::string table;
    for (const auto& [name, pinned] : actual) {
        // Apart from the name and the size, a line takes 37 characters, 16 of them the digest.
        // With a size of five digits, that leaves 117 of the 159 usable characters for the name. A
        // longer name would be cut off by snprintf, not written past the end, but the printed line
        // could then no longer be pasted.
        char line[160];
        // The digest is padded with zeros to 16 digits, so one that starts with a zero is printed
        // as it stands in kPinned. The cast is needed because std::uint64_t is unsigned long on
        // some platforms, while the format expects unsigned long long.
        std::snprintf(line, sizeof line, "    {\"%s\", {%zu, 0x%016llXull}},\n", name.c_str(), pinned.size,
                      static_cast<unsigned long long>(pinned.digest));
        table += line;
    }
    // An added or dropped asset ends the test here, with the full table as its message. A renamed
    // one leaves the count the same and is caught by the lookup below.
    ASSERT_EQ(actual.size(), kPinned.size()) << "the generated assets are now:\n" << table;
    for (const auto& [name, pinned] : kPinned) {
        const auto found = actual.find(name);
        // This has to be an ASSERT: the next two lines read through the iterator, which is not
        // allowed at the end of the map.
        ASSERT_NE(found, actual.end()) << name << " is no longer generated; the assets are now:\n" << table;
        // Size and digest are checked with EXPECT, so one run reports all assets that changed and
        // not just the first. An asset whose length changed normally fails in both lines, one with
        // other bytes of the same length only in the second.
        EXPECT_EQ(found->second.size, pinned.size) << name;
        EXPECT_EQ(found->second.digest, pinned.digest) << name << "; the assets are now:\n" << table;
    }
}

// Gives the bytes one pixel takes after unpacking, or 0 for a kind that is not a packed image,
// which the caller takes as the sign to skip the asset. A new packed kind has to be added here: it
// would otherwise fall into the default and its records would go unchecked without a failure. Mono
// assets also give 0, but they are handled before this is called.
int BytesPerPixel(GeneratedAssetKind kind) {
    switch (kind) {
        case GeneratedAssetKind::kAlpha: return 1;
        case GeneratedAssetKind::kRgb565: return 2;
        case GeneratedAssetKind::kRgb565Alpha: return 3;
        case GeneratedAssetKind::kArgb: return 4;
        default: return 0;
    }
}

// Holds three sources against each other: the width and height listed for an asset, the header at
// the start of its data and the length its data really has. A packed record has six header bytes,
// namely width, height and packed length, each in 16 bits with the low byte first, followed by an
// LZO1X stream. A mono asset has four header bytes and then its plain rows. The other kinds are
// passed over.
TEST(GeneratedAssetsDigest, EveryRecordExpandsToExactlyItsSize) {
    // LZO requires this call before its other functions. It also checks that the library was built
    // with the same type sizes as this program, so there is no point in going on when it fails.
    ASSERT_EQ(lzo_init(), LZO_E_OK);
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        const GeneratedAsset& asset = kGeneratedAssets[i];
        const auto* bytes = static_cast<const std::uint8_t*>(asset.data);
        if (asset.kind == GeneratedAssetKind::kMono) {
            // The low byte comes first and the shift binds tighter than the OR: bytes 0x2C, 0x01
            // give 44 + 256 = 300. The bytes are promoted to int before the shift, so the high
            // byte is not lost.
            EXPECT_EQ(bytes[0] | bytes[1] << 8, asset.width) << asset.name;
            EXPECT_EQ(bytes[2] | bytes[3] << 8, asset.height) << asset.name;
            // Four header bytes plus one bit a pixel: 8 x 8 gives 4 + 1 x 8 = 12, the size pinned
            // for g_MonoDot8x8. The division is by whole bytes and drops a remainder, so the
            // formula suits widths that are a multiple of eight.
            EXPECT_EQ(asset.size, 4u + asset.width / 8u * asset.height) << asset.name;
            // Mono data is not compressed, and its fifth and sixth bytes are already pixels, so it
            // must not reach the reading of a packed length below.
            continue;
        }
        const int bpp = BytesPerPixel(asset.kind);
        // Tables and texts have no such header. Their data has been cast to a byte pointer above,
        // but it is not read through it.
        if (bpp == 0) continue;
        // Must stop the test and not merely report: the six header bytes are read next, and
        // asset.size - 6 is unsigned and would wrap to a huge number for a shorter asset.
        ASSERT_GE(asset.size, 6u) << asset.name;
        EXPECT_EQ(bytes[0] | bytes[1] << 8, asset.width) << asset.name;
        EXPECT_EQ(bytes[2] | bytes[3] << 8, asset.height) << asset.name;
        // The stream must fill the rest of the asset exactly, so an asset of 49 bytes has to state
        // 43. As the field has 16 bits, a packed stream can be 65535 bytes long at most.
        const std::size_t packed = bytes[4] | bytes[5] << 8;
        EXPECT_EQ(packed, asset.size - 6) << asset.name;
        // The cast comes first so that the whole product is computed in std::size_t. An image of
        // 20 x 22 pixels with one byte each gives 440, and the same image with four bytes each
        // 1760.
        const std::size_t expected = static_cast<std::size_t>(asset.width) * asset.height * bpp;
        std::vector<std::uint8_t> out(expected + 1);  // one spare byte shows a stream that runs long
        // Goes in as the room in the buffer and comes back as the number of bytes written, so it
        // has to be set afresh for each record.
        lzo_uint length = out.size();
        // The safe variant checks the bounds of both buffers. LZO_E_OK also means that the end
        // marker lies exactly at the end of the input, as leftover input has an error code of its
        // own. The last argument is work memory, which decompression does not need.
        EXPECT_EQ(lzo1x_decompress_safe(bytes + 6, packed, out.data(), &length, nullptr), LZO_E_OK) << asset.name;
        // Needed besides the return code, because a stream that ends early can still be well
        // formed. With 440 bytes expected and room for 441, a stream of 441 also returns LZO_E_OK
        // and is caught only here; a longer one already fails above for lack of room.
        EXPECT_EQ(length, expected) << asset.name;
    }
}

// Finds an asset by its exact name with a linear search, which is enough for the few lookups made
// here. The reference points into kGeneratedAssets and not to a copy, so callers can keep it for
// the length of a test.
const GeneratedAsset& Asset(const char* name) {
    for (std::size_t i = 0; i < kGeneratedAssetCount; ++i) {
        if (std::strcmp(kGeneratedAssets[i].name, name) == 0) return kGeneratedAssets[i];
    }
    // A reference cannot say "not found", so an unknown name throws. GoogleTest reports the
    // exception as a failure of the test that asked, with the name in its text, which helps when
    // an asset is renamed but a test still uses the old name.
    throw std::runtime_error(std::string("no asset ") + name);
}

// Tells whether a glyph has a set pixel at column x and row y, counted from the top left. The
// glyphs follow one another without a header, in the order of font.characters. The character has
// to occur in that string, since strchr otherwise returns null and the index means nothing. Nor
// may it be the zero character, for which strchr finds the terminator and the index is one past
// the last glyph. x and y must lie within the cell, as they are not checked.
bool Ink(const GeneratedAsset& font, char c, int x, int y) {
    // Rows start on a byte boundary, so the width is rounded up: 6 pixels take 1 byte, 10 and 12
    // take 2, and 24 take 3.
    const int rowBytes = (font.width + 7) / 8;
    const auto index = static_cast<std::size_t>(std::strchr(font.characters, c) - font.characters);
    // Skips the glyphs before this one. In the 10 x 20 font each takes 2 x 20 = 40 bytes, so the
    // glyph with index 3 starts at byte 120; the pinned size of 3800 bytes is 95 such glyphs.
    const auto* glyph = static_cast<const std::uint8_t*>(font.data) + index * rowBytes * font.height;
    // Fonts differ in which end of a byte is the left one. For x = 10 the pixel is in the second
    // byte of its row with x % 8 = 2: that is bit 2 where the lowest bit is leftmost, and bit 7 -
    // 2 = 5 where the highest is.
    return (glyph[y * rowBytes + x / 8] >> (font.lsbLeft ? x % 8 : 7 - x % 8)) & 1;
}

// The renderers advance less than a cell after "."; ink right of that would be overdrawn.
TEST(GeneratedAssetsDigest, DotsLieWithinTheirAdvance) {
    // The second number is the advance after the dot in pixels. An advance of 4 in the 6 x 12 font
    // allows ink in columns 0 to 3 and none in 4 and 5. The advances are written out here and not
    // read from the renderers, so one that is changed there has to be changed here too.
    const std::pair<const char*, int> cases[] = {{"g_Ascii6x12", 4},   {"g_Ascii10x20", 8}, {"g_Ascii12x24", 8},
                                                 {"g_Ascii16x32", 8},  {"g_Digits24x28", 8}, {"g_Digits32x46", 16}};
    for (const auto& [name, advance] : cases) {
        const GeneratedAsset& font = Asset(name);
        // Counted so that an empty glyph cannot pass. Without ink the comparison in the loop would
        // never run, and a wrong character order or bit position that lands on a blank glyph would
        // go unnoticed.
        int ink = 0;
        for (int y = 0; y < font.height; ++y) {
            for (int x = 0; x < font.width; ++x) {
                if (!Ink(font, '.', x, y)) continue;
                ++ink;
                // The column must be below the advance and not equal to it, since the next cell
                // begins at the advance itself. Each stray pixel is reported, which shows how far
                // the ink reaches.
                EXPECT_LT(x, advance) << name;
            }
        }
        EXPECT_GT(ink, 0) << name;
    }
}

// The RGB565 renderer draws 23 of the 24 rows of a 16 x 24 glyph.
TEST(GeneratedAssetsDigest, Ascii16x24LeavesItsLastRowClear) {
    const GeneratedAsset& font = Asset("g_Ascii16x24");
    // Walks the character list up to its terminating zero, so each glyph of the font is looked at.
    // At 48 bytes a glyph the pinned 4560 bytes hold 95 of them, and 16 columns each make 1520
    // pixels to check.
    for (const char* c = font.characters; *c; ++c) {
        // The last row has index 23, as rows count from 0. Ink there would be lost in the renderer
        // that stops one row short, and the same character would look different in the two
        // renderers.
        for (int x = 0; x < font.width; ++x) EXPECT_FALSE(Ink(font, *c, x, font.height - 1)) << *c;
    }
}

// Compares addresses, not contents, which are pinned by digest above. The font members are plain
// pointers, so two of them set to each other's tables would still compile and would draw wrong
// glyphs or read past the end of the smaller table. A member added to FontTables needs a line of
// its own here, as nothing goes through them automatically.
TEST(GeneratedAssetsDigest, FontTablesPointAtTheGeneratedTables) {
    const FontTables& t = GeneratedFontTables();
    EXPECT_EQ(t.ascii6x12, g_Ascii6x12);
    EXPECT_EQ(t.ascii8x16, g_Ascii8x16);
    EXPECT_EQ(t.ascii10x20, g_Ascii10x20);
    EXPECT_EQ(t.ascii12x24, g_Ascii12x24);
    EXPECT_EQ(t.ascii16x24, g_Ascii16x24);
    EXPECT_EQ(t.ascii16x32, g_Ascii16x32);
    EXPECT_EQ(t.digits24x28, g_Digits24x28);
    EXPECT_EQ(t.digits32x46, g_Digits32x46);
    EXPECT_EQ(t.gbkGlyphIndex, g_GbkGlyphIndex);
    EXPECT_EQ(t.gbkGlyphBits, g_GbkGlyphBits);
    EXPECT_EQ(t.monoDot8x8, g_MonoDot8x8);
    // Laid out like any mono asset: width 8 and height 8 with the low byte first, then one byte
    // for each of the eight rows, which makes 12 bytes.
    const std::uint8_t dot[] = {8, 0, 8, 0, 0x00, 0x18, 0x3C, 0x7E, 0x7E, 0x3C, 0x18, 0x00};
    // Compares the bytes themselves, so a failure here points straight at the dot, whereas its
    // digest in kPinned only tells that it changed. The length comes from the array above and
    // equals the pinned size of 12, so no byte of the asset is left out.
    EXPECT_EQ(std::memcmp(g_MonoDot8x8, dot, sizeof dot), 0);
}

}  // namespace
