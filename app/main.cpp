/*
 * Reads the command line, then starts Qt and hands the two switches to CRVTApp, whose ExitInstance
 * gives the exit code. The options are settled before QApplication exists, so help, version and a
 * bad option end the program without needing a display.
 */
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "app/crvt_app.h"

namespace {

void printHelp(std::FILE* out) {
    std::fputs(
        "Usage: rvt [option]...\n"
        "Mirrors the screen of an MV-6240AD power supply connected through its USB adapter box.\n"
        "\n"
        "  --simulate   run against a simulated adapter box and power supply\n"
        "  --workbench  open the workbench: the front panels of the maker's other instruments,\n"
        "               one page at a time, on simulated readings\n"
        "  --help       show this text and exit\n"
        "  --version    show the program's version and exit\n",
        out);
}

}  // namespace

int main(int argc, char** argv) {
    bool simulate = false;
    bool workbench = false;
    // Options act in order: `--simulate --help` prints the help and returns 0, while an unknown
    // option ahead of `--help` returns 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("rvt %s\n", RVT_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            printHelp(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--simulate") == 0) {
            simulate = true;
            continue;
        }
        if (std::strcmp(argv[i], "--workbench") == 0) {
            workbench = true;
            continue;
        }
        // Qt has not seen the arguments yet, so its own options, such as -style, also end here.
        std::fprintf(stderr, "rvt: unknown option '%s'\n", argv[i]);
        printHelp(stderr);
        return 2;
    }
    QApplication application(argc, argv);
    // Matches the window to its desktop entry, whose icon the desktop shows for it.
    QGuiApplication::setDesktopFileName(QStringLiteral(RVT_APP_ID));
    CRVTApp app(simulate, workbench);
    app.InitInstance();
    return app.ExitInstance();
}
