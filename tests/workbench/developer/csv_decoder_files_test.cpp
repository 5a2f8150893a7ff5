/*
 * Runs the one-wire and I2C CSV decoders end to end and checks what the user would be shown and
 * what is left on disk. A test puts capture bytes in a temporary folder and makes that path the
 * answer to the open dialog, then calls a decoder, which takes no arguments and so gets its input
 * only through the prompts. Results are read back from files named after the input, with endings
 * such as _ow.txt or _1.txt. Recorded boxes add up over the runs within one test, so their order
 * is checked too.
 */
#include "workbench/developer/csv_decoder_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/whole_file.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "tests/workbench/developer/fixture_file.h"
#include "tests/workbench/developer/one_wire_capture.h"

namespace {

using testing_support::RecordingPrompts;
using testing_support::TempDir;
using Boxes = std::vector<std::string>;
using Dialogs = std::vector<std::pair<std::string, std::string>>;

class CsvDecoderFiles : public testing::Test {
protected:
    std::string path(const char* name) const { return (dir.path() / name).string(); }

    // The temporary stream closes at the end of its statement, so the bytes are on disk before a
    // decoder opens the file. Binary mode keeps the line endings exactly as given. A folder within
    // the name must already exist.
    void chooseInput(const char* name, const std::string& bytes) {
        std::ofstream(path(name), std::ios::binary) << bytes;
        prompts.openAnswer = path(name);
    }

    std::string output(const char* name) const { return ReadWholeText(path(name)).value_or("<none>"); }

    TempDir dir;
    RecordingPrompts prompts;
};

TEST_F(CsvDecoderFiles, OneWireWritesItsTextBesideTheInput) {
    chooseInput("run.csv", "Time[s], Channel 0\r\n" +
                               Capture().pulse(7, 293).pulse(1, 99).pulse(20, 180).bits("00000000000").csv());
    RunOneWireCsvDecoder();
    EXPECT_EQ(prompts.dialogs(), Dialogs({{"打开需要分析的Logic文件", "CSV (*.csv)"}}));
    EXPECT_EQ(output("run_ow.txt"), "<S00000000000>");
    EXPECT_EQ(prompts.boxes(), Boxes({"Low tw:1.000000", "okla"}));
}

TEST_F(CsvDecoderFiles, OneWireCaptureWithNoRecordLeavesNoFile) {
    // Reset pulses and their answers only: 480 us lows, 60 us and 240 us highs.
    chooseInput("reset.csv",
                "Time[s], Channel 0\r\n0.000000000000000e+00, 1\r\n1.000000000000000e-03, 0\r\n"
                "1.480000000000000e-03, 1\r\n1.540000000000000e-03, 0\r\n1.780000000000000e-03, 1\r\n");
    RunOneWireCsvDecoder();
    EXPECT_EQ(output("reset_ow.txt"), "<none>");
    EXPECT_EQ(prompts.boxes(), Boxes({"No one-wire record in the capture!"}));
    EXPECT_EQ(prompts.kinds(), std::vector<platform::MessageKind>{platform::MessageKind::Error});
}

TEST_F(CsvDecoderFiles, OneWireCaptureOfAnotherSignalShowsEachKindOnce) {
    chooseInput("uart.csv", DeveloperFixture("one_wire_uart.csv"));
    RunOneWireCsvDecoder();
    EXPECT_EQ(output("uart_ow.txt"), "00000000000>00000000000>");
    // Each kind of trouble gets one box at its first occurrence and a count of the rest at the
    // end. The file holds two records closed by ">" without "<S": the first gives "XXXXXXX", the
    // second is the 1 in "More records without a start".
    EXPECT_EQ(prompts.boxes(), Boxes({"Low tw:43.402778",
                                      "XXXXXXX",
                                      "More low times not placed: 9",
                                      "More records without a start: 1",
                                      "okla"}));
}

TEST_F(CsvDecoderFiles, I2cExportWithNoTransferIsAFailureAndLeavesNoFiles) {
    for (const char* name : {"i2c_iso_times.csv", "i2c_table_export.csv"}) {
        chooseInput("bus.csv", DeveloperFixture(name));
        RunI2cCsvDecoder();
        for (const char* ending : {"bus_1.txt", "bus_2.bin", "bus_3.bin"}) {
            EXPECT_FALSE(std::filesystem::exists(path(ending))) << name << " " << ending;
        }
    }
    EXPECT_EQ(prompts.boxes(),
              Boxes({"No I2C transfer in the file!", "No I2C transfer in the file!"}));
}

TEST_F(CsvDecoderFiles, I2cWritesTheLogAndBothImages) {
    chooseInput("bus.csv",
                "0.1,I2C,Setup Write to [0x20] + ACK\n0.2,I2C,0x20 + ACK\n0.3,I2C,0x01 + ACK\n0.4,I2C,0xAA + ACK\n0.5,I2C,0xBB + ACK\n");
    RunI2cCsvDecoder();
    EXPECT_EQ(prompts.dialogs(), Dialogs({{"打开logic的CSV文件", "CSV (*.csv);;All files (*)"}}));
    // The literal is split after \xBE because a hex escape takes every hex digit that follows, so
    // "\xBE20" would be read as one oversized character.
    EXPECT_EQ(output("bus_1.txt"), "\n\xA1\xBE" "20\xA1\xBF-> 20 01 AA BB");
    // The data bytes AA and BB land at offsets 1 and 2, with a zero filling offset 0. The explicit
    // length 3 is needed because the leading zero byte would otherwise end the string at once.
    EXPECT_EQ(output("bus_2.bin"), std::string("\0\xAA\xBB", 3));
    EXPECT_EQ(output("bus_3.bin"), "");
    EXPECT_EQ(prompts.boxes(), Boxes({"transfer ok!"}));
}

// The outputs go beside the chosen file, under its name less its extension when it has one:
// a name without one, a dot in a folder's name or a hidden file's leading dot lose nothing.
TEST_F(CsvDecoderFiles, OutputsGoBesideTheInputWhateverItsNameEndsIn) {
    const std::string capture = "0.1,I2C,Setup Write to [0x20] + ACK\n0.2,I2C,0x20 + ACK\n0.3,I2C,0x01 + ACK\n";
    // Opening a stream for writing creates no folders, so the one for "u.d/ab" has to be there
    // first.
    std::filesystem::create_directory(dir.path() / "u.d");
    const struct {
        const char* input;
        const char* log;
    } cases[] = {
        {"ab", "ab_1.txt"},
        {"u.d/ab", "u.d/ab_1.txt"},
        {"cap.logic.csv", "cap.logic_1.txt"},
        {"c.txt", "c_1.txt"},
        {".hidden", ".hidden_1.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        chooseInput(c.input, capture);
        RunI2cCsvDecoder();
        EXPECT_NE(output(c.log), "<none>");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "_1.txt")) << "nothing one folder up";
    // Cutting ".hidden" at its only dot would leave an empty stem and produce this name.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "_1.txt"));
}

TEST_F(CsvDecoderFiles, FailuresAreReported) {
    RunI2cCsvDecoder();  // Cancel
    EXPECT_TRUE(prompts.boxes().empty());

    prompts.openAnswer = path("missing.csv");
    RunOneWireCsvDecoder();
    chooseInput("bus.csv", "0.1,I2C,Setup Read to [0x21] + ACK\n0.2,I2C,0x5A + NAK\n");
    // A folder already holding the log's name makes opening it for writing fail, while the input
    // itself stays readable.
    std::filesystem::create_directory(path("bus_1.txt"));
    RunI2cCsvDecoder();
    EXPECT_EQ(prompts.boxes(), Boxes({"Can't open file!", "Can't open outfile1"}));
}

}  // namespace
