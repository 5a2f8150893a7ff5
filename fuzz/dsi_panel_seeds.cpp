/*
 * Turns four inline device-tree snippets and five fixture files into seed inputs, each under its
 * own name in the folder given on the command line. Each seed starts with the same one-byte
 * prefix, so its text begins at offset 1. The first read or write that fails ends the run and
 * leaves the seeds already written in place.
 */
#include <cstdint>
#include <string>
#include <iterator>
#include <vector>

#include "fuzz/seed_folder.h"

// Writes panel descriptions like the tests' ones, and the tests' fixture files, after the
// harness's fill byte.
int main(int argc, char** argv) {
    const auto folder = SeedFolder(argc, argv);
    // Exit code 2 means the wrong number of arguments; 1 means a seed could not be written or a
    // fixture could not be read.
    if (!folder) return 2;
    const struct {
        const char* name;
        std::string text;
    } seeds[] = {
        {"timings",
         "qcom,mdss-dsi-panel-name = \"demo 720p video\";\n"
         "qcom,mdss-dsi-panel-width = <0x2D0>;\nqcom,mdss-dsi-panel-height = <1280>;\n"
         "qcom,mdss-dsi-bpp = <16>;\nqcom,mdss-dsi-lane-0-state;\nqcom,mdss-dsi-lane-3-state;\n"},
        {"commands",
         "qcom,mdss-dsi-on-command-state = \"dsi_lp_mode\";\n"
         "qcom,mdss-dsi-on-command = [05 01 00 00 78 00 02 11 00\n\t29 01 00 00 00 00 02 29 00];\n"
         "qcom,mdss-dsi-off-command = [05 01 00 00 32 00 02 28 00];\n"},
        {"comments", "/* qcom,mdss-dsi-panel-width = <720>; */ qcom,mdss-dsi-panel-type = \"dsi_cmd_mode\"; /* open"},
        {"cells", "qcom,mdss-dsi-on-command = <0x15010000 0x251 /* dim */ 10>;\nk = /bits/ 8 <0x15>; // line\n"},
    };
    constexpr std::uint8_t kFill[] = {0x5A};
    for (const auto& seed : seeds) {
        std::vector<std::uint8_t> input(std::begin(kFill), std::end(kFill));
        input.insert(input.end(), seed.text.begin(), seed.text.end());
        if (!WriteSeed(*folder, seed.name, input)) return 1;
    }
    for (const char* fixture : {"commented_commands.dtsi", "decompiled_panel.dts", "two_panels.dtsi",
                                "states_before_lists.dtsi", "included_commands.dtsi"}) {
        if (!WriteFixtureSeed(*folder, SEED_FIXTURES, fixture, kFill)) return 1;
    }
    return 0;
}
