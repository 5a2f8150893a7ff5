/*
 * Checks how device-tree text for a display panel becomes a fixed-layout binary record, and how
 * single byte and cell lists are read. Most tests fill a record with a marker byte, parse a short
 * text or a fixture into it, and compare fields at their byte offsets, some named in the record's
 * namespace and some given as plain numbers. The marker shows which bytes the parser leaves alone.
 * List syntax is tested directly through ParseDtsiBytes, and the last tests pass a report that
 * collects the lists which could not be read, with the reason.
 */
#include "workbench/developer/dsi_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "tests/workbench/developer/fixture_file.h"

namespace {

namespace rec = DSI_PANEL_RECORD;

// Differs from zero and from the defaults checked below, so a byte that was never written can be
// told from one that was set.
constexpr std::uint8_t kCallerByte = 0x5A;

// The parser is given no record size, so the buffer must hold the full rec::kSize bytes. The check
// is EXPECT because the fatal ASSERT form can't be used in a function that returns a value.
std::vector<std::uint8_t> parse(const std::string& text) {
    std::vector<std::uint8_t> record(rec::kSize, kCallerByte);
    EXPECT_TRUE(ParseDsiPanel(text.data(), text.size(), record.data()));
    return record;
}

// Reads up to the first zero byte, so it depends on the parser ending each text within its field.
// A missing terminator would show as trailing "Z" characters, the marker byte 0x5A.
std::string textAt(const std::vector<std::uint8_t>& record, std::size_t offset) {
    return reinterpret_cast<const char*>(record.data() + offset);
}

TEST(DsiPanel, EmptyTextGivesTheDefaultsAndLeavesUnnamedBytes) {
    const auto record = parse("");
    EXPECT_EQ(textAt(record, rec::kName), "unknow");
    EXPECT_EQ(textAt(record, rec::kManufacture), "unknow");
    EXPECT_EQ(textAt(record, rec::kTrafficMode), "unknow");
    EXPECT_EQ(textAt(record, rec::kOnCommandState), "unknow");
    EXPECT_EQ(record[rec::kFrameRate], 60);
    EXPECT_EQ(record[rec::kVirtualChannel], 0);
    EXPECT_EQ(record[rec::kStream], 0);
    EXPECT_EQ(ReadU16Le(&record[rec::kWidth]), 1080);
    // Offset 182 is the panel height and 206 the bits per pixel, as the key cases below show.
    // Numbers of two bytes are stored low byte first.
    EXPECT_EQ(ReadU16Le(&record[182]), 1920);
    EXPECT_EQ(ReadU16Le(&record[206]), 24);
    for (std::size_t offset : {184u, 204u, 212u, 218u, 220u, 4662u}) EXPECT_EQ(ReadU16Le(&record[offset]), 1) << offset;
    for (std::size_t offset : {250u, 251u, 252u}) EXPECT_EQ(record[offset], 1) << offset;
    for (std::size_t lane = 0; lane < 4; ++lane) EXPECT_EQ(record[rec::kLaneStates + lane], 0);
    // Both command areas are walked as one range, which relies on the off-commands following the
    // on-commands directly. ASSERT stops at the first wrong byte instead of reporting each one in
    // the area.
    for (std::size_t i = 0; i < rec::kOnCommandsSize + rec::kOffCommandsSize; ++i) {
        ASSERT_EQ(record[rec::kOnCommands + i], 0) << i;
    }
    struct Gap {
        std::size_t offset, size;
    };
    // These ranges belong to no field the parser writes, so the caller's bytes must survive there.
    // Gap{253, 7}, for example, covers offsets 253 to 259, right after the one-byte defaults at
    // 250 to 252.
    for (const Gap gap : {Gap{179, 1}, Gap{214, 4}, Gap{226, 24}, Gap{253, 7}, Gap{4484, 128}, Gap{4660, 2}}) {
        for (std::size_t i = 0; i < gap.size; ++i) EXPECT_EQ(record[gap.offset + i], kCallerByte) << gap.offset + i;
    }
}

// Covers three groups of rules: how numbers and texts are converted and cut, where comments and
// strings begin and end, and that a key matches only a whole property name and takes its value
// from that property alone. A value that can't be read falls back to the field's default, such as
// 1080 for the width or "unknow" for a text.
TEST(DsiPanel, KeysFillTheirFields) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t offset;
        int width;  // 1 or 2 for numbers, 0 for a text
        long expected;
        std::string expectedText;
    };
    // Number text is cut before it is converted: thirty zeros and "1234" keep 31 characters, which
    // end in the first 1, so the value is 1. A number past 64 bits becomes all ones, and its low
    // 16 bits give 0xFFFF. Texts lose spaces and semicolons, so "a/b c" becomes "a/bc" and "a;b"
    // becomes "ab", and are then limited to one less than their field to leave room for the
    // terminator: 127 characters for the name, 15 for the type.
    const Case cases[] = {
        {"hex width", "qcom,mdss-dsi-panel-width = <0x2D0>;", rec::kWidth, 2, 720, ""},
        {"hex width with 0X", "qcom,mdss-dsi-panel-width = <0X2D0>;", rec::kWidth, 2, 720, ""},
        {"decimal bpp", "qcom,mdss-dsi-bpp = <16>;", 206, 2, 16, ""},
        {"number truncated to its field", "qcom,mdss-dsi-panel-framerate = <0x13C>;", rec::kFrameRate, 1, 0x3C, ""},
        {"number past 64 bits saturates", "qcom,mdss-dsi-panel-height = <99999999999999999999>;", 182, 2, 0xFFFF, ""},
        {"number text cut at 31 characters", "qcom,mdss-dsi-panel-width = <" + std::string(30, '0') + "1234>;",
         rec::kWidth, 2, 1, ""},
        {"no closing bracket gives the default", "qcom,mdss-dsi-panel-width = <720", rec::kWidth, 2, 1080, ""},
        {"key inside a comment", "/* qcom,mdss-dsi-panel-width = <720>; */", rec::kWidth, 2, 1080, ""},
        {"unterminated comment drops the rest", "qcom,mdss-dsi-bpp = <16>; /* qcom,mdss-dsi-panel-width = <720>;",
         rec::kWidth, 2, 1080, ""},
        {"slash outside a comment stays", "qcom,mdss-dsi-panel-name = \"a/b c\";", rec::kName, 0, 0, "a/bc"},
        {"name cut at 127", "qcom,mdss-dsi-panel-name = \"" + std::string(200, 'n') + "\";", rec::kName, 0, 0,
         std::string(127, 'n')},
        {"short text cut at 15", "qcom,mdss-dsi-panel-type = \"dsi_video_mode_long\";", rec::kType, 0, 0,
         "dsi_video_mode_"},
        {"missing quote", "qcom,mdss-dsi-panel-version = \"v1;", rec::kVersion, 0, 0, "unknow"},
        {"a state placed first is not the on-command's property",
         "qcom,mdss-dsi-on-command-state = \"dsi_lp_mode\"; qcom,mdss-dsi-on-command = [05 01];", rec::kOnCommands,
         1, 5, ""},
        {"bpp after a bare bpp-switch", "qcom,mdss-dsi-bpp-switch;\nqcom,mdss-dsi-bpp = <30>;", 206, 2, 30, ""},
        {"a lane flag is its whole name", "qcom,mdss-dsi-lane-2-state-x;", rec::kLaneStates + 2, 1, 0, ""},
        {"number read inside its property", "qcom,mdss-dsi-panel-width; qcom,mdss-dsi-bpp = <16>;", rec::kWidth, 2,
         1080, ""},
        {"text read inside its property",
         "qcom,mdss-dsi-traffic-mode = <2>; qcom,mdss-dsi-bl-pmic-control-type = \"bl_ctrl_dcs\";",
         rec::kTrafficMode, 0, 0, "unknow"},
        {"no semicolon: the property runs to the end", "qcom,mdss-dsi-panel-width = \n <720>", rec::kWidth, 2, 720,
         ""},
        {"key inside a line comment", "// qcom,mdss-dsi-panel-width = <720>;\nqcom,mdss-dsi-bpp = <16>;",
         rec::kWidth, 2, 1080, ""},
        {"line comment ends at its line", "// old\nqcom,mdss-dsi-bpp = <16>; // was <18>", 206, 2, 16, ""},
        {"unterminated line comment drops the rest", "qcom,mdss-dsi-bpp = <16>; // qcom,mdss-dsi-panel-width",
         206, 2, 16, ""},
        {"comment marks inside a string are text",
         "qcom,mdss-dsi-panel-name = \"a//b/*c\"; qcom,mdss-dsi-bpp = <16>;", rec::kName, 0, 0, "a//b/*c"},
        {"comment after a string is a comment",
         "qcom,mdss-dsi-panel-type = \"x\"; // qcom,mdss-dsi-bpp = <16>;", 206, 2, 24, ""},
        {"escaped quote keeps the string open",
         "qcom,mdss-dsi-panel-version = \"a\\\"//\"; qcom,mdss-dsi-bpp = <16>;", 206, 2, 16, ""},
        {"semicolon inside a string ends nothing",
         "qcom,mdss-dsi-panel-type = \"a;b\"; qcom,mdss-dsi-bpp = <16>;", rec::kType, 0, 0, "ab"},
        {"lane flag", "qcom,mdss-dsi-lane-2-state;", rec::kLaneStates + 2, 1, 1, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh record, so a field that its text doesn't set shows the
        // default and not a value left by the case before.
        const auto record = parse(c.text);
        if (c.width == 0) {
            EXPECT_EQ(textAt(record, c.offset), c.expectedText) << c.name;
        } else {
            // Both branches widen to long, so one expected value serves one-byte and two-byte
            // fields alike.
            const long value = c.width == 1 ? record[c.offset] : ReadU16Le(&record[c.offset]);
            EXPECT_EQ(value, c.expected) << c.name;
        }
    }
}

TEST(DsiPanel, CommandListsTakeHexPairsUpToTheirAreas) {
    const auto nine = parse("qcom,mdss-dsi-on-command = [05 01 00 00 78 00 02 11 00];");
    const std::uint8_t expected[] = {0x05, 0x01, 0x00, 0x00, 0x78, 0x00, 0x02, 0x11, 0x00};
    EXPECT_EQ(0, std::memcmp(&nine[rec::kOnCommands], expected, sizeof expected));

    // Two hundred pairs are more than the off-command area holds. Byte 127 is the last one stored,
    // and byte 128 must still be the caller's, which proves that the excess is dropped and not
    // written past the area.
    std::string longOff = "qcom,mdss-dsi-off-command = [";
    for (int i = 0; i < 200; ++i) longOff += "AB ";
    const auto off = parse(longOff + "];");
    EXPECT_EQ(off[rec::kOffCommands + 127], 0xAB);
    EXPECT_EQ(off[rec::kOffCommands + 128], kCallerByte);

    // Starts at a value no case expects, so a call that succeeds without setting the count is
    // noticed.
    std::size_t count = 99;
    std::uint8_t bytes[8] = {};
    ASSERT_TRUE(ParseDtsiBytes(DtsiText("k=[0102zz03]"), "k", bytes, count));
    EXPECT_EQ(count, 2u);  // a pair that is not hex ends the list
    // The pair 01 is stored and the single digit left over is dropped, so the count is 1 and the
    // call still succeeds.
    ASSERT_TRUE(ParseDtsiBytes(DtsiText("k=[010]"), "k", bytes, count));
    EXPECT_EQ(count, 1u);
    EXPECT_FALSE(ParseDtsiBytes(DtsiText("k=[01"), "k", bytes, count));
    // The search for the closing bracket stops at the semicolon, so the bracket that belongs to j
    // can't close k's list.
    EXPECT_FALSE(ParseDtsiBytes(DtsiText("k=[01; j=[02]"), "k", bytes, count));
}

TEST(DsiPanel, CellListsGiveTheirBigEndianBytes) {
    struct Case {
        const char* name;
        const char* text;
        bool found;
        std::vector<std::uint8_t> bytes;
    };
    // A cell is normally 32 bits and is stored high byte first: 0x251 gives 00 00 02 51 and
    // decimal 256 gives 00 00 01 00. With "/bits/ 8" each cell is one byte, so 0x100 no longer
    // fits and the whole list is refused. Too many cells are not an error: the area is eight
    // bytes, so of <1 2 3> the first two are kept. A comment separates cells as a space would, and
    // an empty list is found with a count of zero.
    const Case cases[] = {
        {"hex cells", "k = <0x15010000 0x251>;", true, {0x15, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x51}},
        {"cells over lines and 0X", "k = <0X1\r\n\t0xAB>;", true, {0, 0, 0, 1, 0, 0, 0, 0xAB}},
        {"decimal cells", "k = <1 256>;", true, {0, 0, 0, 1, 0, 0, 1, 0}},
        {"cells past the area are dropped", "k = <1 2 3>;", true, {0, 0, 0, 1, 0, 0, 0, 2}},
        {"a comment parts two cells", "k = <0x1/* x */0x2>;", true, {0, 0, 0, 1, 0, 0, 0, 2}},
        {"empty cells", "k = <>;", true, {}},
        {"cell wider than 32 bits", "k = <0x100000000>;", false, {}},
        {"a reference is not a cell", "k = <&panel 1>;", false, {}},
        {"eight-bit cells are one byte each", "k = /bits/ 8 <0x15 0x01 7>;", true, {0x15, 0x01, 0x07}},
        {"an eight-bit cell past a byte", "k = /bits/ 8 <0x15 0x100>;", false, {}},
        {"sixteen-bit cells are not read", "k = /bits/ 16 <0x15>;", false, {}},
        {"a list past its property", "k = \"text\"; j = <0x1>;", false, {}},
        {"an open square bracket is no cell list", "k = [01 <0x1>;", false, {}},
    };
    for (const Case& c : cases) {
        std::uint8_t bytes[8] = {};
        std::size_t count = 0;
        EXPECT_EQ(ParseDtsiBytes(DtsiText(c.text), "k", bytes, count), c.found) << c.name;
        // The bytes and count are compared only for a list that was found; after a refusal the
        // test makes no demand on what they hold.
        if (c.found) {
            EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + count), c.bytes) << c.name;
        }
    }
}

// Copies one part of the record, which must contain offset + size bytes. The casts are there
// because iterator arithmetic takes signed distances.
std::vector<std::uint8_t> commandsAt(const std::vector<std::uint8_t>& record, std::size_t offset, std::size_t size) {
    return {record.begin() + static_cast<std::ptrdiff_t>(offset),
            record.begin() + static_cast<std::ptrdiff_t>(offset + size)};
}

// Pads a list with zeros to the size of its area, so that a comparison also catches stray bytes
// after the last command. The size must not be smaller than the list, since resize would then cut
// it.
std::vector<std::uint8_t> withZeros(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size, 0);
    return bytes;
}

// Each command is seven header bytes followed by its payload, and the seventh byte is the
// payload's length. The first one here is 15 01 00 00 00 00 02 with the payload FF 10, nine bytes
// in all, so the four commands make 36.
const std::vector<std::uint8_t> kWqhdOn = {
    0x15, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFF, 0x10, 0x15, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x35, 0x00,
    0x05, 0x01, 0x00, 0x00, 0x78, 0x00, 0x02, 0x11, 0x00, 0x05, 0x01, 0x00, 0x00, 0x14, 0x00, 0x02, 0x29, 0x00};
// The same as kWqhdOn except for the payload of the second command, FB 01 in place of 35 00.
const std::vector<std::uint8_t> kVideoOn = {
    0x15, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFF, 0x10, 0x15, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFB, 0x01,
    0x05, 0x01, 0x00, 0x00, 0x78, 0x00, 0x02, 0x11, 0x00, 0x05, 0x01, 0x00, 0x00, 0x14, 0x00, 0x02, 0x29, 0x00};
const std::vector<std::uint8_t> kDisplayOffSleepIn = {0x05, 0x01, 0x00, 0x00, 0x14, 0x00, 0x02, 0x28, 0x00,
                                                      0x05, 0x01, 0x00, 0x00, 0x78, 0x00, 0x02, 0x10, 0x00};

TEST(DsiPanel, CommentedCommandListsKeepEveryCommand) {
    const auto record = parse(DeveloperFixture("commented_commands.dtsi"));
    // The whole area is compared. A command lost to a comment would shift the ones after it, and
    // comment text taken for hex would add bytes, so either would fail here.
    EXPECT_EQ(commandsAt(record, rec::kOnCommands, rec::kOnCommandsSize), withZeros(kWqhdOn, rec::kOnCommandsSize));
    EXPECT_EQ(commandsAt(record, rec::kOffCommands, rec::kOffCommandsSize),
              withZeros(kDisplayOffSleepIn, rec::kOffCommandsSize));
    // The text is also cut to the field's 15 characters, which is why it ends in an underscore.
    EXPECT_EQ(textAt(record, rec::kTrafficMode), "non_burst_sync_");  // not the commented-out burst_mode
    EXPECT_EQ(ReadU16Le(&record[182]), 2560);                         // not the commented-out 1920
    EXPECT_EQ(textAt(record, rec::kName), "demowqhdcmdmodedsipanel");
    EXPECT_EQ(textAt(record, rec::kOnCommandState), "dsi_lp_mode");
    EXPECT_EQ(textAt(record, rec::kOffCommandState), "dsi_hs_mode");
    EXPECT_EQ(ReadU16Le(&record[rec::kWidth]), 1440);
    EXPECT_EQ(record[rec::kTClkPost], 0x0E);
    EXPECT_EQ(record[rec::kTClkPre], 0x33);
    for (std::size_t lane = 0; lane < 4; ++lane) EXPECT_EQ(record[rec::kLaneStates + lane], 1) << lane;
}

TEST(DsiPanel, DecompiledDescriptionReadsEachValueFromItsOwnProperty) {
    const auto record = parse(DeveloperFixture("decompiled_panel.dts"));
    EXPECT_EQ(commandsAt(record, rec::kOnCommands, rec::kOnCommandsSize), withZeros(kVideoOn, rec::kOnCommandsSize));
    EXPECT_EQ(commandsAt(record, rec::kOffCommands, rec::kOffCommandsSize),
              withZeros(kDisplayOffSleepIn, rec::kOffCommandsSize));
    EXPECT_EQ(textAt(record, rec::kTrafficMode), "unknow");  // a number where the record holds a text
    EXPECT_EQ(textAt(record, rec::kType), "dsi_video_mode");
    EXPECT_EQ(record[rec::kFrameRate], 90);
    EXPECT_EQ(ReadU16Le(&record[182]), 2340);
    // This field defaults to 1, so 100 can only have come from the description.
    EXPECT_EQ(ReadU16Le(&record[184]), 100);
}

// The parser doesn't separate the panels: each key is looked up over the whole text and its first
// occurrence wins. The record can therefore mix them, with the name and width from the first panel
// and the height from the second.
TEST(DsiPanel, TwoPanelsInOneFileGiveEachKeysFirstOccurrence) {
    const auto record = parse(DeveloperFixture("two_panels.dtsi"));
    EXPECT_EQ(textAt(record, rec::kName), "firstvideopanel");
    EXPECT_EQ(textAt(record, rec::kType), "dsi_video_mode");
    EXPECT_EQ(ReadU16Le(&record[rec::kWidth]), 720);
    EXPECT_EQ(ReadU16Le(&record[182]), 2160);  // only the second panel has a height
    EXPECT_EQ(commandsAt(record, rec::kOnCommands, 9),
              std::vector<std::uint8_t>({0x05, 0x01, 0x00, 0x00, 0x78, 0x00, 0x02, 0x11, 0x00}));
    // The zero after the nine bytes shows that the second panel's list is not appended to the
    // first one's.
    EXPECT_EQ(record[rec::kOnCommands + 9], 0);
    EXPECT_EQ(commandsAt(record, rec::kOffCommands, 9),
              std::vector<std::uint8_t>({0x05, 0x01, 0x00, 0x00, 0x14, 0x00, 0x02, 0x28, 0x00}));
    EXPECT_EQ(record[rec::kLaneStates + 0], 1);
    EXPECT_EQ(record[rec::kLaneStates + 1], 1);
    EXPECT_EQ(record[rec::kLaneStates + 2], 0);
}

// Without a record there is nowhere to write, so the call must return false before it stores even
// the defaults.
TEST(DsiPanel, NullRecordIsRefused) { EXPECT_FALSE(ParseDsiPanel("", 0, nullptr)); }

}  // namespace

namespace {

// The record of a parse that says what it could not read.
std::vector<std::uint8_t> parseReporting(const std::string& text, DsiPanelReport& report) {
    std::vector<std::uint8_t> record(rec::kSize, kCallerByte);
    // The parse returns true even when the report names unread lists: an unreadable list is
    // reported but doesn't make the parse fail.
    EXPECT_TRUE(ParseDsiPanel(text.data(), text.size(), record.data(), &report));
    return record;
}

// A state, an update list and a bare "bpp-switch;" before the properties whose names they
// start with, and an off-list written back by the compiler as "/bits/ 8": each list and
// number is read from its own property.
TEST(DsiPanel, PropertiesWhoseNamesStartAlikeAreEachReadFromTheirOwn) {
    DsiPanelReport report;
    const auto record = parseReporting(DeveloperFixture("states_before_lists.dtsi"), report);
    EXPECT_EQ(report.unreadCount, 0u);
    // Two commands of eight bytes each, since the length in the seventh byte is 1 here: the
    // payloads are 00 and 29.
    const std::vector<std::uint8_t> on = {0x05, 0x01, 0x00, 0x00, 0xF0, 0x00, 0x01, 0x00,
                                          0x05, 0x01, 0x00, 0x00, 0x14, 0x00, 0x01, 0x29};
    const std::vector<std::uint8_t> off = {0x05, 0x01, 0x00, 0x00, 0x32, 0x00, 0x02, 0x28, 0x00};
    EXPECT_EQ(commandsAt(record, rec::kOnCommands, rec::kOnCommandsSize), withZeros(on, rec::kOnCommandsSize));
    EXPECT_EQ(commandsAt(record, rec::kOffCommands, rec::kOffCommandsSize), withZeros(off, rec::kOffCommandsSize));
    // The default is 24, so 30 shows that the search went past the bare "bpp-switch;" to the real
    // property.
    EXPECT_EQ(ReadU16Le(&record[206]), 30);
    EXPECT_EQ(textAt(record, rec::kOnCommandState), "dsi_lp_mode");
    EXPECT_EQ(textAt(record, rec::kOffCommandState), "dsi_hs_mode");
    EXPECT_EQ(record[rec::kLaneStates + 0], 1);
    EXPECT_EQ(record[rec::kLaneStates + 1], 0);
}

// A list that needs the C preprocessor is said by name and reason, not read as empty; the
// other list of the file is read.
TEST(DsiPanel, AListThatNeedsThePreprocessorIsSaid) {
    DsiPanelReport report;
    const auto record = parseReporting(DeveloperFixture("included_commands.dtsi"), report);
    // Fatal, because the lines below read the first entry, which means something only when the
    // count is at least one.
    ASSERT_EQ(report.unreadCount, 1u);
    EXPECT_STREQ(report.unread[0].name, "qcom,mdss-dsi-on-command");
    EXPECT_STREQ(report.unread[0].why, kNeedsPreprocessor);
    // A list that can't be read leaves zeros in its area, the same as a missing one, so only the
    // report tells the two apart.
    EXPECT_EQ(commandsAt(record, rec::kOnCommands, 4), std::vector<std::uint8_t>(4, 0));
    EXPECT_EQ(commandsAt(record, rec::kOffCommands, 9),
              std::vector<std::uint8_t>({0x05, 0x01, 0x00, 0x00, 0x32, 0x00, 0x02, 0x28, 0x00}));

    // Each form of unreadable list has its own reason: a square bracket that never closes, a cell
    // width that is not supported, and a reference where a number is needed.
    const struct {
        const char* name;
        const char* text;
        const char* why;
    } cases[] = {
        {"an open list", "qcom,mdss-dsi-on-command = [05 01", kNoByteList},
        {"sixteen-bit cells", "qcom,mdss-dsi-on-command = /bits/ 16 <0x0501>;", kOtherCellWidth},
        {"a reference among the cells", "qcom,mdss-dsi-on-command = <&cmds 1>;", kNotACell},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The report is reused and still holds the entry from the parse before. Expecting exactly
        // one entry each time requires the parser to start its count again on every call.
        parseReporting(c.text, report);
        ASSERT_EQ(report.unreadCount, 1u);
        EXPECT_STREQ(report.unread[0].why, c.why);
    }
}

}  // namespace
