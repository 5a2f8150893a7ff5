/*
 * Draws a button from frames cut out of one numbered picture, with its caption over them.
 * LoadStateImages fetches the picture, premultiplies it if it is a PNG with alpha, and stores as
 * many frames as CutStateFrames counts; paintEvent later picks one by the button's state. Until a
 * load succeeds the frames are null, and just the caption and the focus mark are painted.
 */
#include "workbench/widgets/ctra_button.h"

#include <QPainter>
#include <cstring>

#include "platform/qt/resource_image.h"
#include "workbench/widgets/focus_mark.h"
#include "workbench/widgets/state_frames.h"

namespace {

constexpr int kHandCursorId = 140;

// The picture is first brought to straight alpha, because PremultiplyArgb multiplies whatever it
// is given and would darken premultiplied pixels a second time.
QImage Premultiplied(const QImage& picture) {
    QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(argb.scanLine(y));
        PremultiplyArgb(std::span<std::uint32_t>(row, static_cast<std::size_t>(argb.width())));
    }
    // The pixels are premultiplied now: say so, without Qt converting them again.
    QImage out(argb.width(), argb.height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(out.scanLine(y), argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * 4);
    return out;
}

}  // namespace

CTraButton::CTraButton(QWidget* parent) : QAbstractButton(parent) { setAttribute(Qt::WA_Hover); }

void CTraButton::LoadStateImages(int resourceId, int width, int height, const QString& type) {
    QImage picture;
    if (!LoadResourceImage(resourceId, type, picture)) return;
    if (type.compare(QStringLiteral("PNG"), Qt::CaseInsensitive) == 0 && picture.hasAlphaChannel())
        picture = Premultiplied(picture);
    // Slots past the count keep their earlier image: a 60 x 20 picture cut at 20 x 20 fills slots
    // 0 to 2 and leaves slot 3 alone.
    const StateFrames frames = CutStateFrames(picture.width(), picture.height(), width, height);
    for (int k = 0; k < frames.count; ++k)
        images_[static_cast<std::size_t>(k)] = picture.copy(k * frames.width, 0, frames.width, frames.height);
}

int CTraButton::SetHandCursor(int cursorId, bool repaint) {
    // The old cursor goes first, so an unknown id also ends with the default one.
    unsetCursor();
    if (cursorId == 0) return 0;
    if (cursorId != kHandCursorId) return 1;
    setCursor(Qt::PointingHandCursor);
    if (repaint) update();
    return 0;
}

void CTraButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pressed = isDown() || isChecked();
    // Disabled wins over pressed, and a checked button keeps the pressed frame after the mouse is
    // released.
    const int state = !isEnabled() ? 3 : pressed ? 2 : 0;
    const QImage& image = images_[static_cast<std::size_t>(state)];
    if (!image.isNull()) {
        if (stretch_) {
            painter.drawImage(rect(), image);
        } else {
            QRect place(QPoint(0, 0), image.size());
            place.moveCenter(rect().center());
            painter.drawImage(place, image);
        }
    }
    QString caption = text();
    caption.remove(QLatin1Char(' '));
    if (!caption.isEmpty()) {
        QRect textRect = rect();
        if (pressed && isEnabled()) textRect.adjust(1, 1, 0, 0);
        painter.setPen(isEnabled() ? QColor(0x1E, 0x1E, 0x1E) : QColor(0x64, 0x64, 0x64));
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    if (ShowsFocusMark(*this)) DrawFocusMark(painter, rect());
}
