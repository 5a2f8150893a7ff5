/*
 * Drives the workbench's widgets with events made by hand and checks the state they report. Events
 * go out through sendEvent, which returns once they are handled, so a check can follow at once
 * without an event loop. Pictures take the road the program uses: a file in a temporary folder is
 * registered under a number, and a button loads its states by that number. The knob tests also
 * count the signal that tells of a user's change, as opposed to one made by code.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QWheelEvent>

#include <filesystem>
#include <vector>

#include "platform/qt/resource_image.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"
#include "workbench/widgets/cknobs.h"
#include "workbench/widgets/cmac_addr_edit.h"
#include "workbench/widgets/cprompt_edit.h"
#include "workbench/widgets/csaprefs_static.h"
#include "workbench/widgets/ctra_button.h"
#include "workbench/widgets/state_frames.h"
#include "workbench/widgets/cwp_list_ctrl.h"

namespace {

// Qt aborts when a widget is built without an application object, so one is ensured before the
// first test of the suite.
class WidgetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    // Sends a press without a release, straight to the target, so the widget needs no focus.
    // `text` is what the key types; an edit may go by it rather than by the key code.
    static void Key(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(target, &press);
    }
};

TEST_F(WidgetsTest, AnImageKeyCutsItsStatesAndPremultipliesItsPicture) {
    testing_support::TempDir dir;
    // 400 pixels at 100 a state make the four states, each the full 36 high.
    QImage strip(400, 36, QImage::Format_ARGB32);
    strip.fill(QColor(255, 0, 0, 128));
    const QString path = QString::fromStdString((dir.path() / "strip.png").string());
    ASSERT_TRUE(strip.save(path));
    RegisterResourceImage(9001, QStringLiteral("PNG"), path);

    CTraButton wide(nullptr);
    wide.LoadStateImages(9001, 100, 0);
    for (int state = 0; state < 4; ++state) EXPECT_EQ(wide.stateImage(state).size(), QSize(100, 36)) << state;
    EXPECT_EQ(wide.stateImage(0).constBits()[2], 128) << "stored premultiplied: red 255 at alpha 128 is 128";

    // With a state as wide as the whole strip, state 0 takes all of it and nothing is left for
    // state 1.
    CTraButton single(nullptr);
    single.LoadStateImages(9001, 400, 0);
    EXPECT_FALSE(single.stateImage(0).isNull());
    EXPECT_TRUE(single.stateImage(1).isNull());

    // Nothing is registered under 9999: the load leaves the states null, and the button stays
    // usable for the cursor checks below.
    CTraButton missing(nullptr);
    missing.LoadStateImages(9999, 100, 0);
    EXPECT_TRUE(missing.stateImage(0).isNull());
    EXPECT_EQ(missing.SetHandCursor(140, false), 0);
    EXPECT_EQ(missing.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(missing.SetHandCursor(77, false), 1);
}

// The key premultiplies the file's own pixels, also after a page drew the same picture: a
// second premultiply of pixels already premultiplied would lose a step of some colours.
TEST_F(WidgetsTest, AnImageKeyPremultipliesTheFilesOwnPixels) {
    testing_support::TempDir dir;
    // Alpha runs from 0 to 255 along x, so each row tries its colour at every alpha. Row 7, for
    // example, has red 255 - 217 = 38 and green 259 % 256 = 3.
    QImage ramp(256, 8, QImage::Format_ARGB32);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x) ramp.setPixel(x, y, qRgba(255 - 31 * y, 37 * y % 256, 200, x));
    const QString path = QString::fromStdString((dir.path() / "ramp.png").string());
    ASSERT_TRUE(ramp.save(path));
    RegisterResourceImage(9002, QStringLiteral("PNG"), path);
    // This load stands for the page that draws first, so it must come before the key's. Its result
    // is already premultiplied, which is the form the key must not start from.
    QImage drawn;
    ASSERT_TRUE(LoadResourcePicture(9002, QStringLiteral("PNG"), drawn));
    EXPECT_EQ(drawn.format(), QImage::Format_ARGB32_Premultiplied);

    CTraButton key(nullptr);
    key.LoadStateImages(9002, 256, 0);
    const QImage& shown = key.stateImage(0);
    ASSERT_EQ(shown.size(), ramp.size());
    for (int y = 0; y < ramp.height(); ++y) {
        // A copy of the row, because PremultiplyArgb works in place and the ramp must keep the
        // file's own pixels.
        std::vector<std::uint32_t> expected(reinterpret_cast<const std::uint32_t*>(ramp.constScanLine(y)),
                                            reinterpret_cast<const std::uint32_t*>(ramp.constScanLine(y)) + 256);
        PremultiplyArgb(expected);
        const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
        EXPECT_EQ(std::vector<std::uint32_t>(row, row + 256), expected) << "row " << y;
    }
}

TEST_F(WidgetsTest, AKnobSizesItselfAndTellsOnlyTheUsersChanges) {
    CKnobs knob(nullptr);
    knob.resize(101, 80);
    knob.show();
    knob.SetScale(300, 2);
    EXPECT_EQ(knob.knobSize(), 64);
    int told = 0;
    QObject::connect(&knob, &CKnobs::releasedCapture, [&told] { ++told; });
    // No range was set, so this is the default maximum of 100. The signal is already connected, so
    // a change by code that told anything would be counted.
    knob.SetKnobPos(100);
    knob.SetKnobPos(101);
    EXPECT_EQ(knob.GetKnobPos(), 100u) << "past the maximum is refused";
    Key(&knob, Qt::Key_Up);
    EXPECT_EQ(told, 0) << "the code's changes and a step past the end tell nothing";
    Key(&knob, Qt::Key_Left);
    EXPECT_EQ(knob.GetKnobPos(), 99u);
    EXPECT_EQ(told, 1);
    knob.SetRangeMax(0);
    knob.SetScale(0, 1);
    // The grab paints at once, with a range and a scale of 0. There is nothing to compare: the
    // test passes if the painting gets through.
    knob.grab();  // paints with nothing to divide by
}

// The wheel turns a knob as the arrow keys do, a step a notch (120), adding up the finer
// deltas of touchpads; it tells each change, and a notch past the end goes on to the page.
TEST_F(WidgetsTest, TheWheelTurnsAKnobAsItsArrowsDo) {
    struct Case {
        const char* name;
        std::uint32_t from;
        std::vector<int> deltas;
        bool inverted;  // natural scrolling: the desktop reports the wheel turned the other way
        std::vector<int> arrows;  // the same turn by arrow keys: 1 up, -1 down
        std::uint32_t to;
        int told;
        bool passedOn;  // the last delta left to the knob's parent
    };
    // `told` counts wheel events that moved the knob, not steps: 240 goes from 50 to 52 and tells
    // once. Nine deltas of 15 make 135, one step at 120 with 15 left over. Turning past the end is
    // not saved up: from 100, two notches up and one down give 99. From 99, a delta of 240 stops
    // at 100 but still counts as used, since the knob moved.
    const Case cases[] = {
        {"a notch up", 50, {120}, false, {1}, 51, 1, false},
        {"a notch down", 50, {-120}, false, {-1}, 49, 1, false},
        {"two half notches", 50, {60, 60}, false, {1}, 51, 1, false},
        {"a half notch", 50, {60}, false, {}, 50, 0, false},
        {"half up and half down", 50, {60, -60}, false, {}, 50, 0, false},
        {"a touchpad's fine steps", 50, {15, 15, 15, 15, 15, 15, 15, 15, 15}, false, {1}, 51, 1, false},
        {"two notches at once", 50, {240}, false, {1, 1}, 52, 1, false},
        {"a notch up, inverted", 50, {-120}, true, {1}, 51, 1, false},
        {"up at the maximum", 100, {120}, false, {1}, 100, 0, true},
        {"down at zero", 0, {-120}, false, {-1}, 0, 0, true},
        {"two notches from one below the maximum", 99, {240}, false, {1, 1}, 100, 1, false},
        {"back from the maximum after turning on past it", 100, {120, 120, -120}, false, {1, 1, -1}, 99, 1, false},
    };
    for (const Case& c : cases) {
        // New knobs for each case, so that no part of a notch is carried over from the case
        // before.
        CKnobs knob(nullptr);
        knob.resize(101, 80);
        knob.SetScale(300, 2);
        knob.SetKnobPos(c.from);
        CKnobs keyed(nullptr);
        keyed.SetKnobPos(c.from);
        int told = 0;
        QObject::connect(&knob, &CKnobs::releasedCapture, [&told] { ++told; });
        bool passedOn = false;
        for (int delta : c.deltas) {
            const QPointF inside(50, 40);
            QWheelEvent wheel(inside, knob.mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, c.inverted);
            QApplication::sendEvent(&knob, &wheel);
            // Qt offers an ignored wheel event to the parent. This knob has none, so the flag is
            // what shows it. Each delta overwrites the last answer, so only the final one is
            // compared.
            passedOn = !wheel.isAccepted();
        }
        for (int arrow : c.arrows) Key(&keyed, arrow > 0 ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(knob.GetKnobPos(), c.to) << c.name;
        EXPECT_EQ(knob.GetKnobPos(), keyed.GetKnobPos()) << c.name << ": as many arrow presses";
        EXPECT_EQ(told, c.told) << c.name;
        EXPECT_EQ(passedOn, c.passedOn) << c.name;
    }
}

TEST_F(WidgetsTest, AnAddressEditTakesKeysAndPasteThroughItsMask) {
    CMACAddrEdit edit(nullptr);
    // The mask adds the colon itself, turns letters to capitals and drops the g, so five keys
    // leave four digits and a colon, with the cursor at the end.
    for (const char* key : {"1", "2", "a", "g", "b"}) Key(&edit, Qt::Key_unknown, QString::fromLatin1(key));
    EXPECT_EQ(edit.text(), "12:AB");
    EXPECT_EQ(edit.cursorPosition(), 5);
    Key(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12:A");
    edit.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("00:11:22:33:44:55"));
    // Some platforms give back no clipboard text. The skip comes this late so that the typing
    // checks have run by then.
    if (QGuiApplication::clipboard()->text().isEmpty()) GTEST_SKIP() << "no clipboard on this platform";
    Key(&edit, Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "00:11:22:33:44:55");
}

TEST_F(WidgetsTest, APromptEditShowsItsPromptWhenLeftEmptyOnlyWithTheRestoreFlag) {
    // Focus takes the prompt away with either flag; the flag decides only whether it comes back
    // when the edit is left empty.
    for (bool restore : {true, false}) {
        CPromptEdit edit(QStringLiteral("Name"), restore, 2, nullptr);
        EXPECT_TRUE(edit.IsPromptShown());
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(&edit, &in);
        EXPECT_EQ(edit.text(), "");
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&edit, &out);
        EXPECT_EQ(edit.IsPromptShown(), restore) << restore;
    }
}

TEST_F(WidgetsTest, ACaptionRebuildsItsGradientForANewSize) {
    CSAPrefsStatic caption(nullptr);
    caption.resize(400, 24);
    EXPECT_EQ(caption.background().size(), QSize(400, 24));
    // Qt holds back the resize event of a hidden widget until it is shown, and this one never is,
    // so background() must fit the new size without it. The second size would expose a picture
    // kept from the first.
    caption.resize(200, 24);
    EXPECT_EQ(caption.background().size(), QSize(200, 24));
    EXPECT_EQ(caption.background().pixelColor(0, 12), QColor(Qt::black));
}

TEST_F(WidgetsTest, AStripedListFollowsThePointersRow) {
    CWpListCtrl list(nullptr);
    QStandardItemModel model(6, 2);
    list.setModel(&model);
    list.resize(300, 300);
    EXPECT_EQ(list.hoverRow(), -1);
    // visualRect gives viewport coordinates, so the move goes to the viewport and not to the list.
    // Qt delivers a move with no button down only under mouse tracking, so the viewport must have
    // it on.
    const QPoint row3 = list.visualRect(model.index(3, 0)).center();
    QMouseEvent move(QEvent::MouseMove, row3, list.viewport()->mapToGlobal(row3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    EXPECT_EQ(list.hoverRow(), 3);
    // This point is clear of the rows only while all six end above y 290; -1 again means that no
    // row is under the pointer.
    const QPoint below(10, 290);
    QMouseEvent away(QEvent::MouseMove, below, list.viewport()->mapToGlobal(below), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &away);
    EXPECT_EQ(list.hoverRow(), -1);
}

}  // namespace
