/*
 * Paints a caption bar in two layers: background() caches the gradient with the embossed title,
 * and paintEvent draws that image and then text_ over it. A new text_ therefore needs only a
 * repaint, while setConstantText drops the image so that the next paint builds it again.
 */
#include "workbench/widgets/csaprefs_static.h"

#include <QPainter>

#include "platform/qt/colorref.h"
#include "workbench/widgets/list_stripes.h"

namespace {

constexpr int kTextMargin = 5;
constexpr int kTitlePixels = 18;
constexpr int kFontPixels = 12;

// A COLORREF has red in its low byte and blue in its third: red 0x11, green 0x22, blue 0x33 give
// 0x332211.
platform::COLORREF ToColorref(const QColor& c) {
    return static_cast<platform::COLORREF>(c.red()) | (static_cast<platform::COLORREF>(c.green()) << 8) |
           (static_cast<platform::COLORREF>(c.blue()) << 16);
}

}  // namespace

CSAPrefsStatic::CSAPrefsStatic(QWidget* parent) : QFrame(parent) {}

void CSAPrefsStatic::setConstantText(const QString& text) {
    constantText_ = text;
    background_ = {};
    update();
}

void CSAPrefsStatic::setText(const QString& text) {
    text_ = text;
    update();
}

const QImage& CSAPrefsStatic::background() {
    if (!background_.isNull() && background_.size() == size()) return background_;
    const int w = width();
    // A side of 0 would make a null image, which a QPainter cannot paint on.
    background_ = QImage(std::max(w, 1), std::max(height(), 1), QImage::Format_RGB32);
    background_.fill(Qt::black);
    QPainter painter(&background_);
    const platform::COLORREF face = ToColorref(palette().color(QPalette::Button));
    const int strip = CaptionStripWidth(w);
    // Strips run from the right edge leftwards, and what is left, at most one strip wide, keeps
    // the black fill. With w = 100 and strips of 8, the last starts at 4.
    for (int right = w; right > strip; right -= strip) {
        const int x = right - strip;
        painter.fillRect(x, 0, strip, height(), platform::ColorFromColorref(CaptionStripColour(x, w, face)));
    }
    QFont title(face_);
    title.setStyleHint(QFont::TypeWriter);
    title.setPixelSize(kTitlePixels);
    title.setBold(true);
    painter.setFont(title);
    const QRect place = rect().adjusted(0, 0, -kTextMargin, 0);
    painter.setPen(palette().color(QPalette::Highlight));
    // The highlight copy goes first, one pixel right and down, so the shadow copy covers all but
    // its edge.
    painter.drawText(place.translated(1, 1), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, constantText_);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, constantText_);
    return background_;
}

void CSAPrefsStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, background());
    QFont font = parentWidget() != nullptr ? parentWidget()->font() : this->font();
    if (!face_.isEmpty()) {
        font = QFont(face_);
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(kFontPixels);
    }
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Button));
    painter.drawText(rect().adjusted(kTextMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}
