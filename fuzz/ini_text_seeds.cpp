/*
 * Produces four harness inputs that share the same settings but differ in line break, byte order
 * mark and the value to be set. The settings go through the real parser and writer, so the text
 * has the form the program itself saves.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/seed_folder.h"
#include "base/ini_text.h"

using namespace std::string_view_literals;

// Writes settings texts made by the settings writer, each after the section, key and value
// the harness sets.
int main(int argc, char** argv) {
    const auto folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    const struct {
        const char* name;
        const char* lineBreak;
        bool byteOrderMark;
        // The sv suffix keeps the embedded zero bytes; a plain C string would end at the first
        // one, after the section.
        std::string_view target;  // section, key and value with zero bytes between
    } seeds[] = {
        {"developer_crlf", "\r\n", false, "Developer\0ImageFolder\0/home/dev/images"sv},
        {"developer_lf", "\n", false, "developer\0imagefolder\0\"quoted value\""sv},
        {"new_section", "\r\n", false, "Window\0Language\0zh"sv},
        {"byte_order_mark", "\r\n", true, "Developer\0NeedleFolder\0/opt/needles"sv},
    };
    for (const auto& seed : seeds) {
        IniDocument document = ParseIni("; settings\r\n");
        // Set after parsing, so that these replace whatever the parser took from the one-line
        // text.
        document.lineBreak = seed.lineBreak;
        document.byteOrderMark = seed.byteOrderMark;
        SetIniValue(document, "Developer", "ImageFolder", "/opt/images");
        SetIniValue(document, "Developer", "NeedleFolder", "'needles'");
        SetIniValue(document, "Mirror", "Scale", "2");
        // The added zero byte ends the value; without it the harness would read the settings text
        // as part of the value.
        const std::string text = std::string(seed.target) + '\0' + SerialiseIni(document);
        if (!WriteSeed(*folder, seed.name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) return 1;
    }
    return 0;
}
