#pragma once

#include <cstdint>
#include <map>
#include <string>

// The developer files the tools read and write, from section [Developer] of Sperrin.ini:
// ImageFolder, the burn images per box type (BurnImageC100, BurnImage0102, ...), the 030
// images per chip id (ChipImage0030, ChipImage0131, ChipImage0181) and DumpFile. An empty or
// missing key turns its file off.
struct DeveloperFiles {
    std::string imageFolder;
    std::map<std::uint32_t, std::string> burnImages;
    std::map<std::uint16_t, std::string> chipImages;
    std::string dumpFile;
};

// The CH103's image, in the image folder.
inline constexpr const char* kCh103ImageName = "T113_6240_APP.bin";

DeveloperFiles ReadDeveloperFiles();

// The file in the image folder; empty when either is not set.
std::string DeveloperImagePath(const DeveloperFiles& files, const std::string& name);
std::string BurnImagePath(const DeveloperFiles& files, std::uint32_t boxType);
std::string ChipImagePath(const DeveloperFiles& files, std::uint16_t chipId);
