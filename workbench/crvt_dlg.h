#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <memory>

#include "link/kestrin_box.h"
#include "platform/ordered_worker.h"
#include "platform/qt/qt_device_events.h"
#include "platform/qt/outside_destroy_watch.h"
#include "platform/qt/window_drag.h"
#include "platform/qt/window_places.h"
#include "platform/qt/worker_window_close.h"
#include "workbench/link_status.h"
#include "workbench/workbench_link.h"

class CSAPrefsSubDlg;
class NavButton;
class NavColumn;
class QLabel;
class QMenu;
class QScrollArea;

extern KestrinBox* g_pWorkbenchBox;

// The workbench: a caption-less, resizable window whose column of buttons shows one page at
// a time in the page area, with the link status, the three simulation timers and the box.
class CRVTDlg final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPageCount = 10;
    // The size the window opens at where the screen has room for it.
    static constexpr QSize kOpeningSize{1328, 724};
    // The status line while an exit waits for a page that names nothing it waits for.
    static constexpr const char* kExitWaitText = "Exit waits for the device operation to end...";
    static constexpr const char* kExitWaitTextChinese = "等待设备操作结束后退出...";

    explicit CRVTDlg(KestrinBox& box);
    ~CRVTDlg() override;

    platform::DeviceEventSink& deviceEvents() { return deviceEvents_; }

    // Place on the screen, layout, language, first page, buttons, timers and the link. Before exec().
    void OnInitDialog();

    // Checks page n's button alone and shows the page once the events get there.
    void SelectPage(int n);
    int currentPage() const { return currentPage_; }
    CSAPrefsSubDlg* page(int n) const;
    NavButton* navButton(std::size_t row) const { return buttons_[row]; }
    // The page buttons' column, which scrolls when the window is too low for it.
    NavColumn* navColumn() const { return column_; }
    QString statusText() const;
    QRect pageRect() const { return pageRect_; }
    // The page area: a page larger than it scrolls.
    QScrollArea* pageArea() const { return pageArea_; }
    QMenu* buildSystemMenu();

    // Ends the workbench; while a page's device operation runs it waits, showing what for.
    void OnExitApp();
    void OnTimer(int id);
    void OnDeviceChange(const platform::DeviceEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // From the keyboard, the menu a right click on the top strip opens.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The sizing border works over the buttons and pages that reach into it too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceOnScreen();
    bool ShowPage(int n);
    void OnSelectPage(int n);
    void LayoutPages();
    void DrawHeader(QPainter& painter);
    void ShowLinkReport(const LinkReport& report);
    void PostLinkWork(std::function<LinkReport()> work);
    void StopPages();
    void StopOperations();
    std::string ExitWaitText() const;
    bool OperationRunning() const;
    Qt::Edges EdgesAt(const QPoint& point) const;
    bool StartResize(const QPoint& point);
    void ShowEdgeCursor(const QPoint& point);
    void RequestMenuFromKeyboard();
    QWidget* FocusedControl() const;
    QPoint KeyboardMenuPlace() const;

    KestrinBox& box_;
    bool chinese_ = false;
    std::array<CSAPrefsSubDlg*, kPageCount> pages_{};
    NavColumn* column_ = nullptr;
    std::array<NavButton*, 11> buttons_{};
    NavButton* minimise_ = nullptr;
    NavButton* close_ = nullptr;
    QLabel* status_ = nullptr;
    QScrollArea* pageArea_ = nullptr;
    QWidget* pageHost_ = nullptr;  // holds the pages; the shown one fills it
    QRect pageRect_;
    bool edgeCursor_ = false;  // the resize cursor is the application's override cursor
    int currentPage_ = -1;
    bool switching_ = false;  // a page is being hidden: a choice made meanwhile waits
    int pendingPage_ = -1;
    bool exited_ = false;
    std::array<std::unique_ptr<QTimer>, 3> timers_;
    platform::WindowDrag drag_;
    platform::WindowPlaces places_{this};
    // Destroyed by another client, the window closes as on Alt+F4.
    platform::OutsideDestroyWatch destroyWatch_{this, [this] { close(); }};
    platform::QtDeviceEvents deviceEvents_;
    platform::WorkerWindowClose exitClose_;
    // Last, so that it is gone, and posts nothing more, before the rest of the window goes.
    platform::OrderedWorker linkWorker_;
};
