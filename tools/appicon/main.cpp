// rvt-icon: renders the program's icon as PNG files for the desktop's icon theme.
// Usage: rvt-icon <theme folder> <size>...; writes <theme folder>/<size>x<size>/apps/rvt.png.
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

#include "app/window_icon.h"

namespace {

// Returns false when the folder cannot be made or the PNG cannot be saved. A folder that already
// exists counts as success.
bool WriteIcon(const QString& themeFolder, int size) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeFolder).arg(size);
    if (!QDir().mkpath(folder)) return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is saved, so painting has finished by
        // then.
        QPainter painter(&image);
        DrawWindowIcon(painter, size);
    }
    return image.save(folder + QStringLiteral("/rvt.png"), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("Usage: rvt-icon <theme folder> <size>...\n", stderr);
        return 2;
    }
    // Sizes are handled one at a time, so arguments "48 9" write the 48x48 icon before the 9 ends
    // the run with 2.
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        // An empty argument parses as 0 and an overflowing one as the largest long, so the range
        // check rejects both.
        if (*end != '\0' || size < 16 || size > 512) {
            std::fprintf(stderr, "rvt-icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        if (!WriteIcon(QString::fromLocal8Bit(argv[1]), static_cast<int>(size))) {
            std::fprintf(stderr, "rvt-icon: cannot write the %ldx%ld icon under %s\n", size, size, argv[1]);
            return 1;
        }
    }
    return 0;
}
