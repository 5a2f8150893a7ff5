#include "workbench/developer/csv_decoder_files.h"

#include <filesystem>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/file_system.h"
#include "base/whole_file.h"
#include "platform/prompts.h"
#include "workbench/developer/i2c_csv.h"
#include "workbench/developer/one_wire_csv.h"

namespace {

constexpr char kCantOpen[] = "Can't open file!";

// Beside the chosen file, its name without its extension, when it has one, and the ending.
std::string outputPath(const std::string& input, const char* ending) {
    const std::filesystem::path chosen(input);
    return (chosen.parent_path() / (chosen.stem().string() + ending)).string();
}

bool writeOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
    // An empty output is still a file.
    return WriteWholeFile(path, bytes) == bytes.size() && (!bytes.empty() || FileExists(path));
}

bool writeOutput(const std::string& path, std::string_view text) {
    return writeOutput(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace

void RunOneWireCsvDecoder() {
    const auto input = platform::prompts().openFileName("打开需要分析的Logic文件", "CSV (*.csv)");
    if (!input) return;
    const auto csv = ReadWholeText(*input);
    if (!csv) return platform::showError(kCantOpen);
    const OneWireDecoding out = DecodeOneWireCsv(*csv);
    // A capture with no record leaves no file behind.
    if (out.records > 0 && !writeOutput(outputPath(*input, "_ow.txt"), out.text)) return platform::showError(kCantOpen);
    // The last message is the run's word: with no record it tells of a failure.
    for (std::size_t i = 0; i + 1 < out.messages.size(); ++i) platform::showInformation(out.messages[i]);
    if (out.records > 0) platform::showInformation(out.messages.back());
    else platform::showError(out.messages.back());
}

void RunI2cCsvDecoder() {
    const auto input = platform::prompts().openFileName("打开logic的CSV文件", "CSV (*.csv);;All files (*)");
    if (!input) return;
    const auto csv = ReadWholeText(*input);
    if (!csv) return platform::showError(kCantOpen);
    const I2cLog log = DecodeI2cCsv(*csv);
    if (log.transfers == 0) return platform::showError(kI2cNothingDecoded);
    if (!writeOutput(outputPath(*input, "_1.txt"), log.text)) return platform::showError("Can't open outfile1");
    const I2cImages images = RebuildI2cImages(log.text);
    if (!writeOutput(outputPath(*input, "_2.bin"), images.imageA) ||
        !writeOutput(outputPath(*input, "_3.bin"), images.imageB)) {
        return platform::showError(kCantOpen);
    }
    platform::showInformation("transfer ok!");
}
