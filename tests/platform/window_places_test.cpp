/*
 * Checks where a new window opens so that it keeps clear of others, and how windows learn each
 * other's places. PlaceApart is plain geometry: an area, a size, a preferred corner and the other
 * rectangles go in, and a top-left corner comes out. WindowPlaces works through a shared folder,
 * where the tests add files named by process id and a number and holding a rectangle as text. Its
 * others call reads the folder and leaves out its own window, dead processes and text it cannot
 * use.
 */
#include "platform/qt/window_places.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <unistd.h>

#include "tests/support/dead_process.h"
#include "tests/support/qt_application.h"

namespace {

using platform::PlaceApart;

const QRect kArea(0, 0, 1024, 740);
const QSize kMirror(632, 340);
// The mirror centred in the area: (1024 - 632) / 2 = 196 and (740 - 340) / 2 = 200.
const QPoint kCentred(196, 200);

TEST(PlaceApart, OpensBesideTheOthersInsideTheArea) {
    const QRect wide(0, 0, 1920, 1080);
    // Centred again, (1920 - 632) / 2 = 644. The places expected beside it keep a gap of 8: 644 +
    // 632 + 8 = 1284 on the right, and 644 - 632 - 8 = 4 on the left once the right is taken.
    const QPoint wideCentred(644, 370);
    const struct {
        const char* name;
        QRect area;
        QPoint preferred;
        std::vector<QRect> others;
        QPoint expected;
    } cases[] = {
        {"alone: where it was asked", kArea, kCentred, {}, kCentred},
        {"another elsewhere", kArea, kCentred, {QRect(0, 600, 100, 100)}, kCentred},
        {"another where it would open: beside it", wide, wideCentred, {QRect(wideCentred, kMirror)}, QPoint(1284, 370)},
        {"two there: beside both", wide, wideCentred, {QRect(wideCentred, kMirror), QRect(1284, 370, 632, 340)},
         QPoint(4, 370)},
        {"asked past the right edge", kArea, QPoint(900, 10), {}, QPoint(392, 10)},
        {"asked above the area", QRect(0, 30, 1024, 710), QPoint(100, -50), {}, QPoint(100, 30)},
        {"larger than the area: its top-left corner", QRect(0, 0, 500, 300), QPoint(-66, -20), {}, QPoint(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A corner outside the area is pulled back just far enough: x 900 becomes 1024 - 632 =
        // 392, and y -50 becomes the area's top, 30.
        const QPoint at = PlaceApart(c.area, kMirror, c.preferred, c.others);
        EXPECT_EQ(at, c.expected) << at.x() << "," << at.y();
        for (const QRect& other : c.others) EXPECT_FALSE(QRect(at, kMirror).intersects(other));
    }
}

// With no free place left, the window covers the others as little as it can, and never lands
// exactly on one of them.
TEST(PlaceApart, WithNoRoomItCoversTheOthersLeast) {
    // These leave no room: the mirror's x can only be 0 to 392, so it meets both in width, and the
    // strip between them, from y 340 to 400, is just 60 high.
    const std::vector<QRect> others{QRect(0, 0, 632, 340), QRect(392, 400, 632, 340)};
    // The preferred corner is exactly that of the first window, so the answer has to move off it.
    const QPoint at = PlaceApart(kArea, kMirror, QPoint(0, 0), others);
    EXPECT_TRUE(kArea.contains(QRect(at, kMirror)));
    for (const QRect& other : others) EXPECT_NE(at, other.topLeft());
}

class WindowPlacesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing_support::EnsureApplication(); }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void write(const QString& name, const QByteArray& text) const {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    // Made anew for each test and deleted with it, so no places from elsewhere are read.
    QTemporaryDir folder;
};

TEST_F(WindowPlacesTest, SeesTheOtherLiveWindowsOnly) {
    QWidget first;
    platform::WindowPlaces firstPlaces(&first, folder.path());
    first.setGeometry(100, 120, 300, 200);
    first.show();
    QApplication::processEvents();

    QWidget second;
    platform::WindowPlaces secondPlaces(&second, folder.path());
    // The text is a valid rectangle, so only the dead process can be the reason it is left out.
    const QString dead = QStringLiteral("%1-1").arg(testing_support::DeadProcessId());
    write(dead, "0 0 500 500\n");
    // This process is alive, so only the text can rule the entry out: no numbers, three instead of
    // four, or a width of 0.
    const QString mine = QStringLiteral("%1-999").arg(::getpid());
    for (const QByteArray& bad : {QByteArray("garbage"), QByteArray("1 2 3"), QByteArray("1 2 0 5\n")}) {
        SCOPED_TRACE(bad.toStdString());
        write(mine, bad);
        const std::vector<QRect> others = secondPlaces.others();
        ASSERT_EQ(others.size(), 1u) << "the first window only";
        EXPECT_EQ(others.front(), first.frameGeometry());
    }
    // The file was written after both WindowPlaces were made, so it is reading the others that
    // removes it.
    EXPECT_FALSE(QFile::exists(file(dead))) << "a killed instance's place is cleared";

    first.move(140, 160);
    QApplication::processEvents();
    EXPECT_EQ(secondPlaces.others().front().topLeft(), first.frameGeometry().topLeft()) << "it follows a move";
    first.hide();
    // Taken away by hand, so that hiding the first window alone accounts for the empty result.
    QFile::remove(file(mine));
    EXPECT_TRUE(secondPlaces.others().empty()) << "a closed window is no longer there";
}

}  // namespace
