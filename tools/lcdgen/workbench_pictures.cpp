// Draws the workbench's pictures (the logo, the key and knob faces, the button icons and the
// cable page's device picture) as PNG files named <resource id>.png, at the sizes the pages
// load them with. Run at build time; the output depends on nothing but this code.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

// One file to write: id becomes its name, and width and height give both the image size and the
// rectangle handed to draw, whose origin is 0,0.
struct Picture {
    int id;
    int width;
    int height;
    std::function<void(QPainter&, QRectF)> draw;
};

void SoftKey(QPainter& p, QRectF r) {
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    shade.setColorAt(1, QColor(0xB8, 0xB8, 0xB8));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
    p.setBrush(shade);
    // The pen is centred on the outline, so the 1 pixel inset leaves room for its outer 0.75
    // pixel, which the image edge would otherwise cut.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 7, 7);
}

void RoundKey(QPainter& p, QRectF r) {
    // Moves the highlight up and left of the middle so the key looks domed. At 72 pixels wide it
    // shifts 12 pixels across with a radius of 45; the far rim lies beyond that and keeps the last
    // colour, as gradients pad by default.
    QRadialGradient shade(r.center() - QPointF(r.width() / 6, r.height() / 6), r.width() / 1.6);
    shade.setColorAt(0, QColor(0xF8, 0xF8, 0xF8));
    shade.setColorAt(1, QColor(0x90, 0x90, 0x90));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(shade);
    p.drawEllipse(r.adjusted(3, 3, -3, -3));
}

// A curved arrow along the knob's side: the way the knob turns.
void TurnArrow(QPainter& p, QRectF r, bool left) {
    QPainterPath path;
    // Both ends of the curve share x, and bulge is only the control point, which the curve is
    // drawn halfway towards. For the left arrow in a 40 pixel width, x is 34 and bulge 6, so the
    // curve's middle is at 20.
    const double x = left ? r.right() - 6 : r.left() + 6;
    const double bulge = left ? r.left() + 6 : r.right() - 6;
    path.moveTo(x, r.top() + 10);
    // Ends 2 pixels inside the arrow head, whose base is at bottom - 24, so the head drawn later
    // covers the line's round cap.
    path.quadTo(bulge, r.center().y(), x, r.bottom() - 22);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QPointF tip(x, r.bottom() - 8);
    QPolygonF head{tip, QPointF(x - 9, r.bottom() - 24), QPointF(x + 9, r.bottom() - 24)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawPolygon(head);
}

void KnobPush(QPainter& p, QRectF r) {
    // The key goes first because its filled ellipse would paint over the inner circle, which has a
    // radius of 18 on the 90 pixel knob.
    RoundKey(p, r);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.center(), r.width() / 5, r.width() / 5);
}

// The maker's mark: a ring and a bolt, then the name.
void Logo(QPainter& p, QRectF r) {
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    // The ring and bolt use fixed coordinates for a 30 pixel high picture at the origin; only the
    // text follows r. The ring ends near x = 28 with its pen, so the text's inset of 32 clears it.
    p.drawEllipse(QRectF(3, 3, 24, 24));
    QPolygonF bolt{{17, 6}, {10, 16}, {15, 16}, {12, 25}, {20, 13}, {15, 13}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x40));
    p.drawPolygon(bolt);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size keeps the text the same height whatever the screen's resolution; a point size
    // would depend on it.
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r.adjusted(32, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("RVT"));
}

// The pen and brush set here serve each kind unless a case changes them. Several shapes have fixed
// coordinates for a 32 x 32 picture, so another size in the table would not scale them. Any kind
// without a case of its own draws the supply.
void Icon(QPainter& p, QRectF r, QColor colour, int kind) {
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(colour);
    switch (kind) {
        case 0:  // welcome: a house
            p.drawPolygon(QPolygonF{{16, 4}, {29, 15}, {25, 15}, {25, 28}, {7, 28}, {7, 15}, {3, 15}});
            break;
        case 1:  // a panel with a screen
            p.drawRoundedRect(r.adjusted(3, 6, -3, -6), 3, 3);
            p.setBrush(QColor(0x20, 0x20, 0x20));
            // In a 32 pixel icon the screen covers x 7 to 20 and y 10 to 22, left of the middle,
            // so a strip of the panel's colour stays visible on its right.
            p.drawRect(r.adjusted(7, 10, -12, -10));
            break;
        case 2:  // exit: a door and an arrow
            p.drawRect(QRectF(5, 4, 14, 24));
            p.drawLine(QPointF(14, 16), QPointF(29, 16));
            p.drawLine(QPointF(24, 11), QPointF(29, 16));
            p.drawLine(QPointF(24, 21), QPointF(29, 16));
            break;
        case 3:  // a station: two tips
            p.drawRect(QRectF(4, 18, 24, 10));
            p.drawLine(QPointF(10, 18), QPointF(8, 4));
            p.drawLine(QPointF(22, 18), QPointF(24, 4));
            break;
        default:  // a supply: a box with a plus and a minus
            p.drawRoundedRect(r.adjusted(3, 5, -3, -5), 3, 3);
            p.drawLine(QPointF(9, 16), QPointF(15, 16));
            p.drawLine(QPointF(12, 13), QPointF(12, 19));
            p.drawLine(QPointF(19, 16), QPointF(25, 16));
    }
}

void TitleIcon(QPainter& p, QRectF r, bool close) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The inset leaves room for the round caps, which reach 1.25 pixels past the line ends; in a
    // 24 pixel icon the box runs from 5 to 19.
    const QRectF box = r.adjusted(5, 5, -5, -5);
    if (close) {
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
    } else {
        p.drawLine(QPointF(box.left(), box.bottom()), box.bottomRight());
    }
}

void Led(QPainter& p, QRectF r, bool on) {
    QRadialGradient shade(r.center(), r.width() / 2);
    shade.setColorAt(0, on ? QColor(0x80, 0xFF, 0x80) : QColor(0x70, 0x70, 0x70));
    shade.setColorAt(1, on ? QColor(0x00, 0x90, 0x00) : QColor(0x30, 0x30, 0x30));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(shade);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
}

// The power cable's body, with the window the panel shows through.
void CableDevice(QPainter& p, QRectF r) {
    QLinearGradient body(r.topLeft(), r.topRight());
    body.setColorAt(0, QColor(0x3A, 0x3A, 0x40));
    body.setColorAt(0.5, QColor(0x60, 0x60, 0x68));
    body.setColorAt(1, QColor(0x3A, 0x3A, 0x40));
    p.setPen(QPen(QColor(0x18, 0x18, 0x18), 3));
    p.setBrush(body);
    p.drawRoundedRect(r.adjusted(10, 20, -10, -10), 36, 36);
    p.setBrush(QColor(0x28, 0x28, 0x28));
    // Drawn after the body because it overlaps it: the body starts at y = 20 and this block
    // reaches 28, hiding the body's edge there. Its fixed x range, 130 to 198, is centred on 164,
    // half of the table's 328 pixel width.
    p.drawRoundedRect(QRectF(130, 0, 68, 28), 6, 6);
}

// The welcome page's background, stretched over the page: a light sky with two soft rings.
void WelcomeBackground(QPainter& p, QRectF r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0xF4, 0xF8, 0xFC));
    sky.setColorAt(1, QColor(0xC8, 0xDC, 0xF0));
    p.fillRect(r, sky);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xA8, 0xC4, 0xE4), 18));
    // The centre scales with the page but the radii do not. At 945 x 576 it lies near (737, 242),
    // and the larger ring with half its pen reaches x = 942, just inside the right edge.
    p.drawEllipse(QPointF(r.width() * 0.78, r.height() * 0.42), 150, 150);
    p.setPen(QPen(QColor(0xB8, 0xD0, 0xEA), 10));
    p.drawEllipse(QPointF(r.width() * 0.78, r.height() * 0.42), 200, 200);
}

// The ids must be unique, since a repeated one would overwrite the earlier file. The lambdas fix
// the extra argument of the functions that draw several variants.
const Picture kPictures[] = {
    {202, 945, 576, WelcomeBackground},
    {158, 100, 36, SoftKey},
    {182, 72, 73, RoundKey},
    {183, 90, 90, KnobPush},
    {184, 40, 115, [](QPainter& p, QRectF r) { TurnArrow(p, r, true); }},
    {185, 40, 115, [](QPainter& p, QRectF r) { TurnArrow(p, r, false); }},
    {175, 128, 30, Logo},
    {174, 328, 590, CableDevice},
    {143, 32, 32, [](QPainter& p, QRectF r) { Icon(p, r, QColor(0xE0, 0x80, 0x20), 0); }},
    {145, 32, 32, [](QPainter& p, QRectF r) { Icon(p, r, QColor(0x30, 0x80, 0xD0), 4); }},
    {146, 32, 32, [](QPainter& p, QRectF r) { Icon(p, r, QColor(0xC0, 0x30, 0x30), 2); }},
    {148, 32, 32, [](QPainter& p, QRectF r) { Icon(p, r, QColor(0x40, 0xA0, 0x40), 1); }},
    {149, 32, 32, [](QPainter& p, QRectF r) { Icon(p, r, QColor(0xA0, 0x40, 0xA0), 3); }},
    {203, 24, 24, [](QPainter& p, QRectF r) { TitleIcon(p, r, false); }},
    {205, 24, 24, [](QPainter& p, QRectF r) { TitleIcon(p, r, true); }},
    {210, 16, 16, [](QPainter& p, QRectF r) { Led(p, r, false); }},
    {211, 16, 16, [](QPainter& p, QRectF r) { Led(p, r, true); }},
};

}  // namespace

// Exits with 2 for a wrong argument count and 1 at the first picture that can't be written,
// leaving the earlier files in place and the later ones undrawn.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Qt's fonts need an application object, so it must exist before Logo draws its text.
    QGuiApplication app(argc, argv);
    for (const Picture& picture : kPictures) {
        QImage image(picture.width, picture.height, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels; clearing them also keeps the area around round
        // shapes transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.draw(painter, QRectF(0, 0, picture.width, picture.height));
        // Finishes painting before the image is saved.
        painter.end();
        const QString path = QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(picture.id);
        // Saving doesn't create folders, so the output folder must already exist.
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
