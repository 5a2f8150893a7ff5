// Renders every screen of the 6240 program, in each language, with set readings, to
// <folder>/6240/<index>-<screen>-<language>.png.
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/canvas.h"
#include "screens/6240/supply6240_program.h"
#include "screens/common/offscreen_driver.h"
#include "tools/screenshots/silence.h"
#include "tools/screenshots/supply6240_showcase.h"

namespace {

// Enough 20 ms ticks for the chart to fill a stretch and every slow readout to run.
constexpr int kTicks = 301;

constexpr const char* kScreenNames[] = {"meter", "digits", "wave", "wattmeter", "charger", "config", "menu"};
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const Silence silence;
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "6240";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    const ScreenProgram& program = Supply6240MirrorProgram();
    int written = 0;
    for (std::uint8_t language = 0; language < std::size(kLanguageNames); ++language) {
        for (std::uint16_t index = 0; index < program.screenCount && index < std::size(kScreenNames); ++index) {
            ApplySupply6240ShowcaseState(language);
            const platform::Canvas& frame = RenderScreenOffscreen(program, index, kTicks, AdvanceSupply6240Showcase);
            const std::filesystem::path file =
                folder / (std::to_string(index) + "-" + kScreenNames[index] + "-" + kLanguageNames[language] + ".png");
            if (!WritePng(frame, file)) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d screenshots in %s\n", written, folder.c_str());
    return 0;
}
