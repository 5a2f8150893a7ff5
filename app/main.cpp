#include <cstdio>
#include <cstring>

namespace {

void printHelp() {
    std::puts(
        "Usage: rvt [option]\n"
        "Mirrors the screen of an MV-6240AD power supply connected through its USB adapter box.\n"
        "\n"
        "  --help       show this text and exit\n"
        "  --version    show the program's version and exit");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("rvt %s\n", RVT_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            printHelp();
            return 0;
        }
        std::fprintf(stderr, "rvt: unknown option '%s'\n", argv[i]);
        printHelp();
        return 2;
    }
    printHelp();
    return 0;
}
