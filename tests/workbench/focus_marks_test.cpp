#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/qt/resource_image.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "workbench/device_pages.h"
#include "workbench/nav_button.h"
#include "workbench/page_factory.h"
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
    int outline = 0;  // of those elsewhere, on the control's outermost pixels

    MarkDifference(const QImage& unfocused, const QImage& focused) {
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const int edge = std::min({x, y, focused.width() - 1 - x, focused.height() - 1 - y});
                const std::size_t half = x < focused.width() / 2 ? 0 : 1;
                if (edge == 2) ++ring[half];
                if (!VisiblyApart(unfocused.pixel(x, y), focused.pixel(x, y))) continue;
                if (edge >= 1 && edge <= 3) {
                    ++band[half];
                } else {
                    ++elsewhere;
                    if (edge == 0) ++outline;
                }
            }
        }
    }
    // A mark along the rectangle, seen on both halves.
    bool marksBothHalves() const { return band[0] * 10 >= ring[0] * 4 && band[1] * 10 >= ring[1] * 4; }
    bool marksTheRing() const { return (band[0] + band[1]) * 10 >= (ring[0] + ring[1]) * 4; }
    // A style's cue: a frame round the control, on its edge or just inside.
    bool framesIt() const { return (outline + band[0] + band[1]) * 10 >= (ring[0] + ring[1]) * 4; }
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

// The controls Tab reaches on `page`, once round from the one with the focus (the first,
// when none has it).
std::vector<QWidget*> TabChain(QWidget& page) {
    std::vector<QWidget*> chain;
    if (page.focusWidget() == nullptr) Tab(page);
    QWidget* first = page.focusWidget();
    for (QWidget* at = first; at != nullptr && chain.size() < 64; at = page.focusWidget()) {
        chain.push_back(at);
        Tab(page);
        if (page.focusWidget() == first) break;
    }
    return chain;
}

// Tab walks each device page's controls in turn; each shows that it has the focus: the image
// keys their mark, the cable page's edits and button the style's cue.
TEST_F(FocusMarks, TabWalksEachPagesControlsAndEachShowsItHasTheFocus) {
    testing_support::SilentTone tone;
    for (const DevicePage& row : DevicePages()) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CSAPrefsSubDlg> page(CreatePage(row.index, nullptr));
        ShowActive(*page);
        Tab(*page);  // the window's own first focus shows none
        for (QWidget* control : TabChain(*page)) {
            ASSERT_TRUE(TabTo(*page, control)) << control->objectName().toStdString();
            const QImage focused = Picture(*page, *control);
            Tab(*page);
            ASSERT_FALSE(control->hasFocus());
            const MarkDifference mark(Picture(*page, *control), focused);
            const bool imageKey = qobject_cast<CTraButton*>(control) != nullptr;
            EXPECT_TRUE(imageKey ? mark.marksTheRing() : mark.framesIt())
                << control->objectName().toStdString() << ": " << mark.band[0] + mark.band[1] << " inside and "
                << mark.outline << " on the edge of " << mark.ring[0] + mark.ring[1];
        }
    }
}

// A reader's next control: on the same line (its middle within the height of this one) and
// to the right, or on a line below.
bool ReadsAfter(const QRect& from, const QRect& to) {
    const int middle = to.center().y();
    if (middle >= from.top() && middle <= from.bottom()) return to.left() > from.left();
    return middle > from.center().y();
}

struct PageCase {
    int index;
    std::vector<int> order;  // control ids
};

// Left to right, top to bottom on every device page: on the LCD6240 and Ossel pages the left
// knob before the right one, on the BQN5214 and Drell pages the knobs at the top first, on
// the cable page the keys, then the edits line by line with "IIC" beside the middle one.
TEST_F(FocusMarks, TabGoesThroughEachDevicePageAsItIsSeen) {
    testing_support::SilentTone tone;
    const PageCase cases[] = {
        {1, {}},
        {7, {2019, 2018, 2020, 2016, 2015, 2017, 2010, 2011, 2012, 2013, 2014, 2021}},
        {8, {1145, 1146, 1147, 1148, 1152, 1149, 1150, 1151, 1154, 1153, 1155}},
        {9, {1156, 1157, 1158, 1159, 1161, 1162, 1163, 1164, 1165, 1166, 1160}},
        {3, {1189, 1188, 1190, 1192, 1191, 1193, 1167, 1168, 1169, 1170, 1171, 1172, 1173}},
        {5, {1118, 1119, 1120, 1121, 1127, 1128, 1129}},
        {4, {1017, 1018, 1019, 1020, 1091, 1092, 1093, 1094, 1095, 1096}},
        {2, {1055, 1056, 1057, 1098, 1100, 1101, 1099}},
    };
    ASSERT_EQ(std::size(cases), DevicePages().size()) << "every device page";
    for (const PageCase& c : cases) {
        const DevicePage* row = DevicePageAt(c.index);
        ASSERT_NE(row, nullptr) << c.index;
        SCOPED_TRACE(row->name);
        std::unique_ptr<QWidget> page(CreatePage(c.index, nullptr));
        ShowActive(*page);
        const std::vector<QWidget*> chain = TabChain(*page);
        std::vector<int> ids;
        for (const QWidget* w : chain) ids.push_back(w->objectName().toInt());
        EXPECT_EQ(ids, c.order);
        for (std::size_t i = 1; i < chain.size(); ++i) {
            EXPECT_TRUE(ReadsAfter(chain[i - 1]->geometry(), chain[i]->geometry())) << ids[i - 1] << " to " << ids[i];
        }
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

// The open help pane takes the focus by Tab and shows the mark inside its frame.
TEST_F(FocusMarks, TheOpenHelpPaneShowsTheMark) {
    CDialogWelcome page(nullptr);
    ShowActive(page);
    page.OnHelp();
    ASSERT_TRUE(page.helpShown());
    const QWidget& text = *page.browser()->viewport();
    Tab(page);
    ASSERT_TRUE(TabTo(page, page.browser()));
    const QImage focused = Picture(page, text);
    page.helpButton()->setFocus(Qt::TabFocusReason);
    const MarkDifference mark(Picture(page, text), focused);
    EXPECT_TRUE(mark.marksTheRing()) << mark.band[0] + mark.band[1] << " of " << mark.ring[0] + mark.ring[1];
    EXPECT_EQ(mark.elsewhere, 0);
}

// Scrolling keeps what it can of the shown pixels: on the screen the mark stays where a fresh
// draw puts it and leaves no copy in the text. (Offscreen, every picture is a fresh draw.)
TEST_F(FocusMarks, TheHelpPanesMarkStaysInItsPlaceAsTheTextScrolls) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
    CDialogWelcome page(nullptr);
    ShowActive(page);
    page.OnHelp();
    QTextBrowser* pane = page.browser();
    pane->setHtml(QStringLiteral("<p>help</p>").repeated(100));
    Tab(page);
    ASSERT_TRUE(TabTo(page, pane));
    QWidget& text = *pane->viewport();
    const auto onScreen = [&] {
        const QPoint at = text.mapToGlobal(QPoint(0, 0)) - page.screen()->geometry().topLeft();
        return page.screen()->grabWindow(0, at.x(), at.y(), text.width(), text.height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    };
    ASSERT_TRUE(Eventually([&] { return onScreen() == Picture(page, text); }));
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->value() + 45);
    EXPECT_TRUE(Eventually([&] { return onScreen() == Picture(page, text); }));
}

}  // namespace
