#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/lcdgen/manifest.h"

struct GeneratedFiles {
    std::vector<std::pair<std::string, std::string>> files;  // file name, content
    std::vector<std::filesystem::path> inputs;              // fonts and texts read
};

// The file names GenerateAssets writes, in its order.
const std::vector<std::string>& GeneratedFileNames();

// Renders, packs and converts everything the manifest names. Throws LcdgenError on the
// first fault.
GeneratedFiles GenerateAssets(const Manifest& manifest);

void WriteGeneratedFiles(const GeneratedFiles& generated, const std::filesystem::path& outputDir);

// A make-style dependency file: the first output depends on the manifest and every input.
void WriteDepfile(const GeneratedFiles& generated, const std::filesystem::path& depfile,
                  const std::filesystem::path& firstOutput, const std::filesystem::path& manifest);
