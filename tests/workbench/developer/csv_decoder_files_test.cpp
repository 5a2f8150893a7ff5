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

namespace {

using testing_support::RecordingPrompts;
using testing_support::TempDir;
using Boxes = std::vector<std::string>;
using Dialogs = std::vector<std::pair<std::string, std::string>>;

class CsvDecoderFiles : public testing::Test {
protected:
    std::string path(const char* name) const { return (dir.path() / name).string(); }

    void chooseInput(const char* name, const std::string& bytes) {
        std::ofstream(path(name), std::ios::binary) << bytes;
        prompts.openAnswer = path(name);
    }

    std::string output(const char* name) const { return ReadWholeText(path(name)).value_or("<none>"); }

    TempDir dir;
    RecordingPrompts prompts;
};

TEST_F(CsvDecoderFiles, OneWireWritesItsTextBesideTheInput) {
    chooseInput("run.csv", "1.0000000, 0\n1.0000070, 1\n1.0003000, 0\n1.0003010, 1\n");
    RunOneWireCsvDecoder();
    EXPECT_EQ(prompts.dialogs(), Dialogs({{"打开需要分析的Logic文件", "CSV (*.csv)"}}));
    EXPECT_EQ(output("run_ow.txt"), "");
    EXPECT_EQ(prompts.boxes(), Boxes({"Low tw:1.000000", "okla"}));
}

TEST_F(CsvDecoderFiles, I2cWritesTheLogAndBothImages) {
    chooseInput("bus.csv",
                "0.1,I2C,Setup Write to [0x20] + ACK\n0.2,I2C,0x20 + ACK\n0.3,I2C,0x01 + ACK\n0.4,I2C,0xAA + ACK\n0.5,I2C,0xBB + ACK\n");
    RunI2cCsvDecoder();
    EXPECT_EQ(prompts.dialogs(), Dialogs({{"打开logic的CSV文件", "CSV (*.csv);;All files (*)"}}));
    EXPECT_EQ(output("bus_1.txt"), "\n\xA1\xBE" "20\xA1\xBF-> 20 01 AA BB");
    EXPECT_EQ(output("bus_2.bin"), std::string("\0\xAA\xBB", 3));
    EXPECT_EQ(output("bus_3.bin"), "");
    EXPECT_EQ(prompts.boxes(), Boxes({"transfer ok!"}));
}

TEST_F(CsvDecoderFiles, FailuresAreReported) {
    RunI2cCsvDecoder();  // Cancel
    EXPECT_TRUE(prompts.boxes().empty());

    prompts.openAnswer = path("missing.csv");
    RunOneWireCsvDecoder();
    chooseInput("bus.csv", "0.1,I2C,0x20 + ACK\n");
    std::filesystem::create_directory(path("bus_1.txt"));
    RunI2cCsvDecoder();
    EXPECT_EQ(prompts.boxes(), Boxes({"Can't open file!", "Can't open outfile1"}));
}

}  // namespace
