/*
 * Places four labelled LEDs beside the panel and lights the one whose index equals g_BrannChannel.
 * The constructor shows the channel once; later only F4 refreshes the LEDs, after a delay, so a
 * channel changed in another way stays unseen until then.
 */
#include <QTimer>

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "platform/qt/resource_image.h"
#include "screens/brann/brann_screen_state.h"
#include "workbench/pages/brann_controls.h"
#include "workbench/pages/device_page_classes.h"

namespace {

constexpr int kLedOnIcon = 211;
constexpr int kLedOffIcon = 210;
constexpr int kLedX = 234;
constexpr int kLedYs[] = {26, 63, 100, 135};
constexpr int kLabelX = 231;
constexpr int kLabelYs[] = {15, 52, 89, 126};
// F4 reaches the program through the key queue; its choice is read once it had time to act.
constexpr int kChannelReadDelayMs = 100;
constexpr std::uint16_t kDigitsScreen = 1;
constexpr std::uint16_t kComplexScreen = 0;

QPixmap LedPicture(bool on) {
    QImage picture;
    LoadResourceImage(on ? kLedOnIcon : kLedOffIcon, QStringLiteral("PNG"), picture);
    return QPixmap::fromImage(picture);
}

}  // namespace

CDialogBrann::CDialogBrann(QWidget* parent) : DevicePageWidget(BrannPageRow(), parent) {
    for (std::size_t i = 0; i < leds_.size(); ++i) {
        auto* label = new QLabel(QStringLiteral("LED%1").arg(i + 1), this);
        label->move(DialogXToPixels(kLabelX), DialogYToPixels(kLabelYs[i]));
        auto* led = new QLabel(this);
        led->setObjectName(QString::number(kBrannLedIds[i]));
        // The edges are converted, not the size: x 234 to 243 becomes 410 to 425, 15 px wide,
        // where 9 units alone would round to 16.
        const PixelRect place = DialogToPixels({kLedX, kLedYs[i], 9, 10});
        led->setGeometry(place.left, place.top, place.width(), place.height());
        led->setAlignment(Qt::AlignCenter);
        leds_[i] = led;
    }
    // Needs leds_ filled, as it writes through each pointer.
    ShowChannelLeds();
}

// channel must be 0..3; it is not checked.
bool CDialogBrann::ledOn(int channel) const { return on_[static_cast<std::size_t>(channel)]; }

void CDialogBrann::ShowChannelLeds() {
    for (std::size_t i = 0; i < leds_.size(); ++i) {
        // A channel past the last LED matches none, and all go dark.
        on_[i] = g_BrannChannel == i;
        leds_[i]->setPixmap(LedPicture(on_[i]));
    }
}

// The LEDs follow the channel only where the screen shown has one.
void CDialogBrann::OnKey(const PageKey& key) {
    DevicePageWidget::OnKey(key);
    if (key.controlId != kBrannF4) return;
    // With the page as context, Qt drops the shot if the page is destroyed first.
    QTimer::singleShot(kChannelReadDelayMs, this, [this] {
        // Tested when the delay ends, not at the key press; on other screens the LEDs keep their
        // last state.
        if (g_ScreenIndex == kDigitsScreen || (g_ScreenIndex == kComplexScreen && g_BrannState.complexMode == 0))
            ShowChannelLeds();
    });
}
