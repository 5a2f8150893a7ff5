#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/qt/resource_image.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/temp_dir.h"
#include "workbench/nav_button.h"
#include "workbench/pages/device_page_classes.h"
#include "workbench/tool_pages/cdialog_welcome.h"
#include "workbench/widgets/cknobs.h"
#include "workbench/widgets/ctra_button.h"

namespace {

using testing_support::Eventually;

constexpr QPoint kAt(20, 20);
constexpr QSize kControl(80, 40);
constexpr int kPictureId = 9101;

// Black on one half, white on the other: a mark of any one colour vanishes on one of them.
QImage SplitPicture(QSize size, bool blackLeft) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(blackLeft ? Qt::white : Qt::black);
    QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height(), blackLeft ? Qt::black : Qt::white);
    return picture;
}

// A window with a button to start from and, behind the control under test, a split backdrop.
class Bench final : public QWidget {
public:
    Bench() {
        resize(160, 140);
        start = new QPushButton(QStringLiteral("start"), this);
        start->setGeometry(0, 110, 60, 24);
    }
    QPushButton* start;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(kAt, SplitPicture(kControl, true)); }
};

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(Eventually([&] { return window.isActiveWindow(); }));
}

// Tab as the user presses it, on whatever has the focus.
void Tab(QWidget& window, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, modifiers);
    QApplication::sendEvent(focused, &tab);
    QApplication::processEvents();
}

bool TabTo(QWidget& window, const QWidget* target) {
    for (int step = 0; step < 200 && window.focusWidget() != target; ++step) Tab(window);
    return window.focusWidget() == target;
}

// What the user sees of `control` in its window.
QImage Picture(QWidget& window, const QWidget& control) {
    return window.grab(QRect(control.mapTo(&window, QPoint(0, 0)), control.size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool VisiblyApart(QRgb a, QRgb b) {
    const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    return most >= 96;
}

// Where the focused picture stands visibly apart from the unfocused one: in the band 1 to 3
// pixels inside the edge (a rectangle inset in the control), per half, or anywhere else.
struct MarkDifference {
    std::array<int, 2> band{};
    std::array<int, 2> ring{};  // the pixels of the rectangle 2 inside, per half
    int elsewhere = 0;

    MarkDifference(const QImage& unfocused, const QImage& focused) {
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const int edge = std::min({x, y, focused.width() - 1 - x, focused.height() - 1 - y});
                const std::size_t half = x < focused.width() / 2 ? 0 : 1;
                if (edge == 2) ++ring[half];
                if (!VisiblyApart(unfocused.pixel(x, y), focused.pixel(x, y))) continue;
                if (edge >= 1 && edge <= 3) ++band[half];
                else ++elsewhere;
            }
        }
    }
    // A mark along the rectangle, seen on both halves.
    bool marksBothHalves() const { return band[0] * 10 >= ring[0] * 4 && band[1] * 10 >= ring[1] * 4; }
    bool marksTheRing() const { return (band[0] + band[1]) * 10 >= (ring[0] + ring[1]) * 4; }
};

class FocusMarks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
        static testing_support::TempDir dir;
        QImage strip(4 * kControl.width(), kControl.height(), QImage::Format_RGB32);
        for (int k = 0; k < 4; ++k) QPainter(&strip).drawImage(k * kControl.width(), 0, SplitPicture(kControl, false));
        const QString path = QString::fromStdString((dir.path() / "key.png").string());
        ASSERT_TRUE(strip.save(path));
        RegisterResourceImage(kPictureId, QStringLiteral("PNG"), path);
    }
};

QIcon SquareIcon() {
    QPixmap square(16, 16);
    square.fill(QColor(0x80, 0x40, 0xC0));
    return QIcon(square);
}

struct ControlCase {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    bool markAlone;  // nothing but the mark tells the focus
};

// Each control Tab reaches shows a mark round it that shows on black and on white, and only
// once the keyboard moved the focus: the window's first focus leaves the pictures as they were.
TEST_F(FocusMarks, EachControlShowsAMarkWhileTabHasPutTheFocusOnIt) {
    const ControlCase cases[] = {
        {"image key",
         [](QWidget* parent) {
             auto* key = new CTraButton(parent);
             key->LoadStateImages(kPictureId, kControl.width(), 0);
             return key;
         },
         true},
        {"icon button",
         [](QWidget* parent) {
             auto* button = new NavButton(parent);
             button->setIcon(SquareIcon());
             return button;
         },
         true},
        {"navigation button",
         [](QWidget* parent) {
             auto* button = new NavButton(parent);
             button->setIcon(SquareIcon());
             button->setText(QStringLiteral("Drell"));
             return button;
         },
         false},
        {"chosen navigation button",
         [](QWidget* parent) {
             auto* button = new NavButton(parent);
             button->setText(QStringLiteral("Drell"));
             button->setCheckable(true);
             button->setChecked(true);
             return button;
         },
         false},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        QWidget* control = c.make(&bench);
        control->setGeometry(QRect(kAt, kControl));
        ShowActive(bench);
        bench.start->setFocus();
        const QImage never = Picture(bench, *control);
        control->setFocus(Qt::ActiveWindowFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const MarkDifference first(never, Picture(bench, *control));
        EXPECT_EQ(first.band[0] + first.band[1], 0) << "no keyboard move yet";

        bench.start->setFocus();
        Tab(bench);
        ASSERT_TRUE(control->hasFocus());
        const QImage focused = Picture(bench, *control);
        Tab(bench);
        ASSERT_TRUE(bench.start->hasFocus());
        const QImage unfocused = Picture(bench, *control);
        EXPECT_EQ(unfocused, never);
        const MarkDifference mark(unfocused, focused);
        EXPECT_TRUE(mark.marksBothHalves()) << mark.band[0] << " of " << mark.ring[0] << ", " << mark.band[1] << " of "
                                            << mark.ring[1];
        if (c.markAlone) {
            EXPECT_EQ(mark.elsewhere, 0);
        }
    }
}

TEST_F(FocusMarks, AnImageKeyWithoutTheFocusShowsItsPictureAsItIs) {
    Bench bench;
    auto* key = new CTraButton(&bench);
    key->LoadStateImages(kPictureId, kControl.width(), 0);
    key->setGeometry(QRect(kAt, kControl));
    ShowActive(bench);
    bench.start->setFocus();
    Tab(bench);
    Tab(bench);
    ASSERT_TRUE(bench.start->hasFocus());
    EXPECT_EQ(Picture(bench, *key), SplitPicture(kControl, false));
}

// The knob's own mark: dots of 0xA0A0A0 on a circle of radius knob / 2 - 10 about the centre,
// each in its full colour, and nothing else changes.
TEST_F(FocusMarks, AFocusedKnobShowsItsDottedCircle) {
    Bench bench;
    auto* knob = new CKnobs(&bench);
    knob->setGeometry(QRect(kAt, QSize(100, 80)));
    knob->SetScale(300, 2);
    ShowActive(bench);
    bench.start->setFocus();
    const QImage unfocused = Picture(bench, *knob);
    knob->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(knob->hasFocus());
    const QImage focused = Picture(bench, *knob);
    const double radius = knob->knobSize() / 2.0 - 10;
    const QPointF centre(knob->width() / 2.0, knob->height() / 2.0);
    int dots = 0;
    int astray = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
            const double off = std::hypot(x - centre.x(), y - centre.y()) - radius;
            if (std::abs(off) > 2) {
                ++astray;
            } else if (focused.pixel(x, y) == qRgb(0xA0, 0xA0, 0xA0)) {
                ++dots;
            }
        }
    }
    EXPECT_EQ(astray, 0);
    EXPECT_GE(dots, 2 * std::numbers::pi * radius / 4) << "dots in full colour round the circle";
}

// Tab walks a device page's keys in turn; each shows the mark while it has the focus.
TEST_F(FocusMarks, TabWalksAPagesKeysAndEachShowsTheMark) {
    CDialogLCD6240 page(nullptr);
    ShowActive(page);
    Tab(page);  // the window's own first focus shows none
    for (const PageKey& row : page.row().keys) {
        CTraButton* key = page.key(row.controlId);
        ASSERT_TRUE(TabTo(page, key)) << row.controlId;
        const QImage focused = Picture(page, *key);
        Tab(page);
        ASSERT_FALSE(key->hasFocus());
        const MarkDifference mark(Picture(page, *key), focused);
        EXPECT_TRUE(mark.marksTheRing()) << row.controlId << ": " << mark.band[0] + mark.band[1] << " of "
                                         << mark.ring[0] + mark.ring[1];
    }
}

// The help and update buttons are flat: the style's focus cue, drawn on a button's panel,
// has nothing to show on.
TEST_F(FocusMarks, TheWelcomePagesFlatButtonsShowTheMark) {
    CDialogWelcome page(nullptr);
    ShowActive(page);
    Tab(page);
    for (QPushButton* button : {page.helpButton(), page.deviceUpdateButton()}) {
        ASSERT_TRUE(TabTo(page, button)) << button->text().toStdString();
        const QImage focused = Picture(page, *button);
        Tab(page);
        const MarkDifference mark(Picture(page, *button), focused);
        EXPECT_TRUE(mark.marksTheRing()) << button->text().toStdString();
    }
}

}  // namespace
