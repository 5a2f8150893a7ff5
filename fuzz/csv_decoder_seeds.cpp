#include <cstdint>
#include <string>

#include "fuzz/seed_folder.h"

// Writes the exports the decoders' tests read: a one-wire edge list and an I2C export with
// its log, and the tests' fixture exports. One program serves both harnesses; each reads all
// the seeds.
int main(int argc, char** argv) {
    const auto folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    const std::string open = "\xA1\xBE", close = "\xA1\xBF";
    const std::string tag = open + "20" + close + "-> ";
    std::string block;
    for (int i = 0; i < 64; ++i) block += " 5C";
    const struct {
        const char* name;
        std::string text;
    } seeds[] = {
        {"one_wire",
         "Time[s], Channel 0\r\n1.0000000, 0\r\n1.0000070, 1\r\n1.0000370, 0\r\n1.0000570, 1\r\n"
         "1.0001050, 0\r\n1.0001120, 1\r\n1.0201120, 0\r\n1.0201355, 1\r\n1.0203000, 0\r\n"},
        {"i2c_export",
         "Time [s],Analyzer Name,Decoded Protocol Result\r\n0.1,I2C,Setup Write to [0x20] + ACK\r\n"
         "0.2,I2C,0x20 + ACK\r\n0.3,I2C,0x10 + ACK\r\n0.4,I2C,0xAA + ACK\r\n0.5,I2C,Setup Read to [0x21] + ACK\r\n"
         "0.6,I2C,0x5A + NAK\r\n0.7,7,0x30,0x11,Write,ACK\r\n"},
        {"i2c_log", "\n" + tag + "20 10 AA BB\n" + tag + "E0 02 05\n" + tag + "E0 04\n" + tag + block + "\r\n"},
    };
    for (const auto& seed : seeds) {
        if (!WriteSeed(*folder, seed.name, {reinterpret_cast<const std::uint8_t*>(seed.text.data()), seed.text.size()})) {
            return 1;
        }
    }
    for (const char* fixture : {"one_wire_uart.csv", "i2c_iso_times.csv", "i2c_table_export.csv"}) {
        if (!WriteFixtureSeed(*folder, SEED_FIXTURES, fixture)) return 1;
    }
    return 0;
}
