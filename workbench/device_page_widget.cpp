/*
 * Builds a page from its table row and ties the controls to a program running on a PageThread.
 * Construction prepares the program's port and canvases, the frames and the keys; a show that is
 * not spontaneous then starts the thread, and the matching hide stops it. Input reaches the
 * program as key codes through PushKey, from clicks, from the repeat timer while a key is held,
 * and from wheel notches over a knob. The event filter sees the buttons' mouse events before they
 * do, while the page's own mouse handlers cover presses beside the keys. Painting goes from the
 * page's background up to the panel on top.
 */
#include "workbench/device_page_widget.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWheelEvent>

#include "lcd/key_queue.h"
#include "platform/qt/colorref.h"
#include "platform/qt/resource_image.h"
#include "workbench/widgets/ctra_button.h"
#include "workbench/widgets/seen_tab_order.h"

namespace {

// The longest one round of event processing may take, in milliseconds.
constexpr int kPumpMs = 20;

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// A 1-pixel 3-D rectangle: top and left in the first colour, bottom and right in the second.
void Draw3dRect(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // The first two strips stop one pixel short, leaving the top right and bottom left corners to
    // the second colour. QRect's right() and bottom() are the last pixels inside, so the other
    // strips need no - 1.
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
}

// Raised outer, sunken inner: a ridge round the rectangle.
void DrawBumpEdge(QPainter& painter, const QRect& r, const QPalette& palette) {
    Draw3dRect(painter, r, palette.color(QPalette::Light), palette.color(QPalette::Shadow));
    Draw3dRect(painter, r.adjusted(1, 1, -1, -1), palette.color(QPalette::Dark), palette.color(QPalette::Midlight));
}

}  // namespace

// The row is kept by reference, and the buttons' click handlers refer to its keys, so the row must
// outlive the page.
DevicePageWidget::DevicePageWidget(const DevicePage& row, QWidget* parent)
    : CSAPrefsSubDlg(row.dialogId, parent),
      row_(row),
      sink_(panel_, row.presentOffsetX, row.presentOffsetY),
      hold_(row.repeat) {
    setObjectName(QString::fromLatin1(row.className));
    repeatTimer_.setInterval(static_cast<int>(row.repeatMs));
    connect(&repeatTimer_, &QTimer::timeout, this, &DevicePageWidget::OnTimer);
    OnInitDialog();
}

// Stops the program while the panel and the sink it presents into still exist.
DevicePageWidget::~DevicePageWidget() { thread_.hide(); }

void DevicePageWidget::PumpEventsWithoutInput() {
    // Paint and timer events are still handled during the wait, but a click or key press cannot
    // start anything in the middle of a stop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kPumpMs);
}

void DevicePageWidget::OnInitDialog() {
    const PixelRect client = DialogToPixels(row_.templateSize);
    resize(client.width(), client.height());
    if (row_.whiteBackground) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    const ScreenProgram& program = row_.program();
    LCD_PORT& port = *program.port;
    // The port belongs to the program, not to this widget, so it must be set up before the first
    // show starts the thread.
    port.panelRect = PanelRect{row_.panelX, row_.panelY, row_.panelX + program.panelWidth, row_.panelY + program.panelHeight};
    port.canvas = platform::Canvas(program.panelWidth, program.panelHeight, row_.canvasFill);
    if (program.secondLayer) port.layerCanvas = platform::Canvas(program.panelWidth, program.panelHeight, row_.canvasFill);
    for (const DialogRect& frame : row_.frames) {
        auto* box = new QGroupBox(this);
        box->setGeometry(ToQRect(DialogToPixels(frame)));
        // Puts the frame beneath its sibling controls, so that it covers none of them.
        box->lower();
    }
    for (const PageKey& key : row_.keys) {
        auto* button = new CTraButton(this);
        // key() turns this name back into a number to find the button, so it must stay the plain
        // control id.
        button->setObjectName(QString::number(key.controlId));
        button->setText(QString::fromUtf8(key.label));
        button->setGeometry(ToQRect(DialogToPixels(key.place)));
        if (key.imageId != 0) button->LoadStateImages(key.imageId, key.imageWidth, key.imageHeight);
        if (key.handCursor) button->SetHandCursor(140, false);
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, &key] { OnKey(key); });
        // Buttons are added in the order of row_.keys; keyOf() relies on equal indexes in both.
        keys_.push_back(button);
    }
    // What the page paints belongs to it as much as its keys: none of it is cut off.
    painted_ = QRect(port.panelRect.left, port.panelRect.top, port.panelRect.width(), port.panelRect.height());
    const PagePaint& paint = row_.paint;
    // An empty fill is a null QRect, which the union ignores.
    painted_ |= ToQRect(paint.fill);
    if (paint.sunkenFrame) painted_ |= ToQRect(*paint.sunkenFrame);
    if (paint.bumpEdge) painted_ |= ToQRect(*paint.bumpEdge);
    if (paint.pictureId != 0) {
        QImage picture;
        if (LoadResourceImage(paint.pictureId, QStringLiteral("PNG"), picture)) painted_ |= picture.rect();
    }
    // right() is the last column inside: a rectangle starting at 10 and 240 wide ends at 249, so
    // the minimum width is 250.
    setMinimumSize(painted_.right() + 1, painted_.bottom() + 1);
}

CTraButton* DevicePageWidget::key(int controlId) const {
    for (CTraButton* button : keys_) {
        if (button->objectName().toInt() == controlId) return button;
    }
    return nullptr;
}

void DevicePageWidget::OnKey(const PageKey& key) {
    // A click code of 0 stands for a key that pushes nothing.
    if (key.clickCode != 0) PushKey(key.clickCode);
}

void DevicePageWidget::OnTimer() {
    // Stays false unless hold_ asks for another period, so the timer stops by default.
    bool keepTimer = false;
    const std::uint8_t code = hold_.periodEnded(keepTimer);
    if (code != 0) PushKey(code);
    if (!keepTimer) repeatTimer_.stop();
}

void DevicePageWidget::OnShowWindow(bool shown) {
    if (shown) {
        thread_.show(row_, &sink_);
    } else {
        // The timer and the hold end before the thread does: timer events still run while it is
        // being joined, and a repeat would push codes into a program that is stopping.
        repeatTimer_.stop();
        hold_.released();
        thread_.hide();
    }
}

void DevicePageWidget::StopForExit() { thread_.exit(); }

void DevicePageWidget::OnPaint(QPainter& painter) {
    const PagePaint& paint = row_.paint;
    // The order is the stacking: the picture, the fill over it, then the two frames.
    QImage picture;
    if (paint.pictureId != 0 && LoadResourcePicture(paint.pictureId, QStringLiteral("PNG"), picture))
        painter.drawImage(QPoint(0, 0), picture);
    if (paint.fill.width() > 0) painter.fillRect(ToQRect(paint.fill), platform::ColorFromColorref(paint.fillColour));
    if (paint.sunkenFrame) Draw3dRect(painter, ToQRect(*paint.sunkenFrame), QColor(0x80, 0x80, 0x80), QColor(0x40, 0x40, 0x40));
    if (paint.bumpEdge) DrawBumpEdge(painter, ToQRect(*paint.bumpEdge), palette());
}

void DevicePageWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    OnPaint(painter);
    // Comes last, so the panel covers whatever the page painted beneath it.
    panel_.paint(painter, event->rect());
}

// Minimising hides and shows the page spontaneously: the program goes on.
void DevicePageWidget::showEvent(QShowEvent* event) {
    CSAPrefsSubDlg::showEvent(event);
    if (!event->spontaneous()) OnShowWindow(true);
}

void DevicePageWidget::hideEvent(QHideEvent* event) {
    CSAPrefsSubDlg::hideEvent(event);
    if (!event->spontaneous()) OnShowWindow(false);
}

// The pages that add controls of their own have all of them by the first show, which
// polishes the page before anything takes the focus.
bool DevicePageWidget::event(QEvent* event) {
    if (event->type() == QEvent::Polish) OrderTabsAsSeen(*this);
    return CSAPrefsSubDlg::event(event);
}

// A left press on a key starts its repeat; any left release on the page ends it. The wheel
// over a knob's key turns the knob.
bool DevicePageWidget::eventFilter(QObject* watched, QEvent* event) {
    // The cast holds only for mouse events, so each use below tests the event type first.
    const auto leftButton = [event] { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; };
    if (event->type() == QEvent::MouseButtonPress && leftButton()) {
        // start() on a running timer begins a new full period, so each press that repeats waits
        // the whole time. The press itself still goes on to the button.
        if (hold_.pressed(keyOf(watched))) {
            repeatTimer_.start();
        } else {
            repeatTimer_.stop();
        }
    } else if (event->type() == QEvent::MouseButtonRelease && leftButton()) {
        hold_.released();
        repeatTimer_.stop();
    } else if (event->type() == QEvent::Wheel) {
        const PageKey* over = keyOf(watched);
        // A wheel event that turned a knob is used up here; over other keys it takes its normal
        // way.
        if (over != nullptr && TurnKnob(*over, *static_cast<QWheelEvent*>(event))) return true;
    }
    return CSAPrefsSubDlg::eventFilter(watched, event);
}

const PageKey* DevicePageWidget::keyOf(const QObject* button) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // The address stays valid with the row, so callers may keep and compare it, as TurnKnob
        // does. Objects that are not keys of the row give null.
        if (keys_[i] == button) return &row_.keys[i];
    }
    return nullptr;
}

// Each notch over a knob clicks its turn key: up the right one, as the up arrow turns it.
bool DevicePageWidget::TurnKnob(const PageKey& over, const QWheelEvent& event) {
    const PageKey* right = KnobTurnKey(row_, over, true);
    const PageKey* left = KnobTurnKey(row_, over, false);
    // Both turn keys must be on the page, even if the wheel goes one way.
    if (right == nullptr || left == nullptr) return false;
    // The right turn key identifies the knob. Moving to another knob resets wheel_, so nothing
    // kept from the earlier one counts for it.
    if (right != wheelKnob_) {
        wheel_.reset();
        wheelKnob_ = right;
    }
    // Counts towards zero from either side: -2 clicks the left key twice, 3 the right one three
    // times. Going through OnKey includes what a derived page adds to a click.
    for (int notches = wheel_.take(event); notches != 0; notches += notches > 0 ? -1 : 1)
        OnKey(notches > 0 ? *right : *left);
    return true;
}

void DevicePageWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A press beside the keys is handed on as a press on no key, which also ends a running
        // repeat.
        hold_.pressed(nullptr);
        repeatTimer_.stop();
    }
    CSAPrefsSubDlg::mousePressEvent(event);
}

void DevicePageWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        hold_.released();
        repeatTimer_.stop();
    }
    CSAPrefsSubDlg::mouseReleaseEvent(event);
}
