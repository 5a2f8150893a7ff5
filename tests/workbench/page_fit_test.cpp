#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QHeaderView>
#include <QStyle>

#include <string>
#include <vector>

#include "tests/support/qt_eventually.h"
#include "tests/support/qt_printers.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/csaprefs_sub_dlg.h"
#include "workbench/device_page_widget.h"
#include "workbench/tool_pages/cdialog_battery.h"

namespace {

using testing_support::Eventually;
using ::testing::PrintToString;

struct ShownPart {
    std::string name;
    QRect place;  // in the page's coordinates
};

// What a user of the page must be able to see: the picture it paints and each control it shows.
std::vector<ShownPart> ShownParts(const CSAPrefsSubDlg& page) {
    std::vector<ShownPart> parts;
    if (const auto* device = dynamic_cast<const DevicePageWidget*>(&page); device != nullptr)
        parts.push_back({"picture", device->paintedRect()});
    for (const QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        parts.push_back({std::string(child->metaObject()->className()) + " " + child->objectName().toStdString(),
                         child->geometry()});
    }
    return parts;
}

// The part of the scrolled widget the scroll bars can bring into the viewport.
QRect ScrollReach(const QScrollArea& area) {
    return QRect(0, 0, area.horizontalScrollBar()->maximum() + area.viewport()->width(),
                 area.verticalScrollBar()->maximum() + area.viewport()->height());
}

using PageFitTest = testing_support::WorkbenchFixture;

// At the smallest size the screen allows, whatever of a page does not fit the page area is
// still reached by scrolling: none of its picture or its controls is cut off.
TEST_F(PageFitTest, AtTheSmallestSizeEveryPartOfEveryPageCanBeScrolledTo) {
    start(sim::BusState::Absent);
    window->resize(window->minimumSize());
    // A window manager applies the size when it gets to it.
    ASSERT_TRUE(Eventually([&] { return window->size() == window->minimumSize(); })) << window->width();
    const QScrollArea& area = *window->pageArea();
    for (int n = 0; n < CRVTDlg::kPageCount; ++n) {
        window->SelectPage(n);
        ASSERT_TRUE(Eventually([&] { return window->currentPage() == n && window->page(n)->isVisible(); })) << n;
        QApplication::processEvents();
        const CSAPrefsSubDlg& page = *window->page(n);
        // What cannot be moved into the part of the area that is on the screen is cut off too.
        const QRect shown(area.viewport()->mapToGlobal(QPoint(0, 0)), area.viewport()->size());
        EXPECT_TRUE(window->screen()->availableGeometry().contains(shown))
            << "page " << n << ": the page area " << PrintToString(shown) << " runs past the screen";
        ASSERT_EQ(page.parentWidget(), area.widget()) << n;
        const std::vector<ShownPart> parts = ShownParts(page);
        EXPECT_FALSE(parts.empty()) << n;
        for (const ShownPart& part : parts) {
            EXPECT_TRUE(page.rect().contains(part.place))
                << "page " << n << ", " << part.name << " at " << PrintToString(part.place) << " on a page of "
                << PrintToString(page.size());
            EXPECT_TRUE(ScrollReach(area).contains(part.place.translated(page.pos())))
                << "page " << n << ", " << part.name << " lies past the scroll range";
        }
    }
}

// At the smallest size, each register's name, unit and heading is drawn whole in its column:
// its text, in the list's font, is not cut to fit the room the column leaves for text; and
// the columns together fit the list, so none is pushed out of sight.
TEST_F(PageFitTest, AtTheSmallestSizeTheBatteryListShowsEveryWholeName) {
    start(sim::BusState::Absent);
    window->resize(window->minimumSize());
    ASSERT_TRUE(Eventually([&] { return window->size() == window->minimumSize(); })) << window->width();
    constexpr int kBatteryPage = 6;
    window->SelectPage(kBatteryPage);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == kBatteryPage && window->page(kBatteryPage)->isVisible(); }));
    QApplication::processEvents();
    const auto& page = dynamic_cast<const CDialogBattery&>(*window->page(kBatteryPage));
    const CWpListCtrl& list = *page.registerList();
    const QStandardItemModel& rows = *page.registerRows();
    // The item's text is drawn inside the cell less the focus frame's margin on each side.
    const int textMargin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const QFontMetrics cells(list.font());
    const QFontMetrics headings(list.horizontalHeader()->font());
    int used = 0;
    for (int column = 0; column < rows.columnCount(); ++column) {
        const int room = list.columnWidth(column) - textMargin;
        used += list.columnWidth(column);
        const QString heading = rows.horizontalHeaderItem(column)->text();
        EXPECT_LE(headings.horizontalAdvance(heading), room) << heading.toStdString();
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QString text = rows.item(row, column)->text();
            EXPECT_EQ(cells.elidedText(text, Qt::ElideRight, room).toStdString(), text.toStdString())
                << cells.horizontalAdvance(text) << " px in a column of " << room;
        }
    }
    EXPECT_LE(used, list.viewport()->width()) << "the columns run past the list";
    bool named = false;
    for (int row = 0; row < rows.rowCount(); ++row) named = named || rows.item(row, 1)->text() == "RelativeStateOfCharge";
    EXPECT_TRUE(named);
}

}  // namespace
