// Renders every screen of each screen program, in each language, with set readings, to
// <folder>/<program>/<index>-<screen>-<language>.png.
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/canvas.h"
#include "screens/common/offscreen_driver.h"
#include "tools/screenshots/showcase.h"
#include "tools/screenshots/silence.h"

namespace {

// Enough 20 ms ticks for the chart to fill a stretch and every slow readout to run.
constexpr int kTicks = 301;

constexpr const char* kLanguageNames[] = {"en", "zh", "es", "fr"};

bool WritePng(const platform::Canvas& canvas, const std::filesystem::path& file) {
    QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const platform::COLORREF c = canvas.getPixel(x, y);
            line[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    return image.save(QString::fromStdString(file.string()), "PNG");
}

// Writes every screen of one program in every language into `folder`; the number written, or -1.
int WriteScreens(const Showcase& showcase, const std::filesystem::path& folder) {
    const ScreenProgram& program = showcase.program();
    const auto& names = showcase.screenNames;
    int written = 0;
    for (std::uint8_t language = 0; language < std::min<std::size_t>(showcase.languages, std::size(kLanguageNames)); ++language) {
        // An index past the table is the program's menu.
        for (std::uint16_t index = 0; index < names.size(); ++index) {
            const platform::Canvas& frame = RenderScreenOffscreen(program, index, kTicks, showcase.advance,
                                                                  [&] { showcase.applyState(language); });
            const std::filesystem::path file =
                folder / (std::to_string(index) + "-" + names[index] + "-" + kLanguageNames[language] + ".png");
            if (!WritePng(frame, file)) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                return -1;
            }
            ++written;
        }
    }
    std::printf("%d screenshots in %s\n", written, folder.c_str());
    return written;
}

// Writes every screen of one program in every language; the number written, or -1.
int WriteShowcase(const Showcase& showcase, const std::filesystem::path& top) {
    const std::filesystem::path folder = top / showcase.folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return -1;
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    if (showcase.runsInItsFolder) std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot enter %s: %s\n", folder.c_str(), error.message().c_str());
        return -1;
    }
    const int written = WriteScreens(showcase, folder);
    if (showcase.runsInItsFolder) std::filesystem::current_path(previous, error);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const Silence silence;
    // A showcase may run its screens in a folder of its own.
    const std::filesystem::path top = std::filesystem::absolute(argv[1]);
    for (const Showcase& showcase : Showcases()) {
        if (WriteShowcase(showcase, top) < 0) return 1;
    }
    return 0;
}
