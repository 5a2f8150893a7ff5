// Saves what the X display shows (the whole screen, or the rectangle x y width height) as a
// PNG file: the picture of a running program under Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: %s <file.png> [x y width height]\n", argv[0]);
        return 2;
    }
    int place[4] = {0, 0, -1, -1};
    for (int i = 0; argc == 6 && i < 4; ++i) place[i] = std::atoi(argv[2 + i]);
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr ||
        !screen->grabWindow(0, place[0], place[1], place[2], place[3]).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
