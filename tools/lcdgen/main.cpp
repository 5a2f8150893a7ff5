/*
 * Reads the manifest, generates the assets and writes them to the output folder, returning 2 for a
 * wrong argument count and 1 for an exception reported on stderr.
 */
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/lcdgen/asset_generator.h"
#include "tools/lcdgen/manifest.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: lcdgen <manifest> <output folder> [<depfile>]\n");
        return 2;
    }
    try {
        const std::filesystem::path manifestFile(argv[1]);
        const std::filesystem::path outputDir(argv[2]);
        const GeneratedFiles generated = GenerateAssets(ReadManifestFile(manifestFile));
        WriteGeneratedFiles(generated, outputDir);
        // Runs last, so a failed generation or write leaves this step undone.
        if (argc == 4) WriteDepfile(generated, argv[3], outputDir / GeneratedFileNames().front(), manifestFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lcdgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
