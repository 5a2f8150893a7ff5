#pragma once

#include <QDialog>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "app/mirror_device_change.h"
#include "app/mirror_update_host.h"
#include "app/mirror_window_link.h"
#include "app/poll_backoff.h"
#include "link/kestrin_box.h"
#include "platform/device_events.h"
#include "platform/ordered_worker.h"
#include "platform/qt/qt_device_events.h"
#include "platform/qt/qt_panel_sink.h"
#include "platform/qt/outside_destroy_watch.h"
#include "platform/qt/window_drag.h"
#include "platform/qt/window_places.h"
#include "platform/qt/worker_window_close.h"
#include "platform/tool_worker.h"
#include "screens/common/screen_thread.h"

class CCircularProgress;
class QLabel;
class QMenu;
class QPushButton;

// The mirror window: the instrument's panel, drawn by the screen thread, with the status
// text, the ring gauge and the Update, OK and minimise buttons on its right. It polls the box
// every 20 ms, raises the tick flags, follows the box arriving and leaving, and runs the
// firmware update.
class CDialogSim6240 final : public QDialog, public MirrorWindowLink, public MirrorUpdateHost {
    Q_OBJECT

public:
    // `developerImageFolder`: where developer firmware images are looked for (empty: nowhere).
    CDialogSim6240(KestrinBox& box, std::string developerImageFolder);
    ~CDialogSim6240() override;

    // Device arrivals and departures from any thread. The window's thread hands each to the
    // device worker, which opens or closes the link and posts the outcome back.
    platform::DeviceEventSink& deviceEvents() { return deviceEvents_; }

    // The start-up: layout, panel canvas, link, screen thread and timer. Before exec().
    void OnInitDialog();

    // MirrorWindowLink and MirrorUpdateHost.
    void setPollEnabled(bool enabled) override { pollEnabled_ = enabled; }
    void setStatusText(const std::string& text) override;
    ProgressSink& gauge() override;
    std::string developerImageFolder() override { return developerImageFolder_; }

    bool topMost() const { return topMost_; }
    bool rightPanelShown() const { return rightPanel_; }
    bool updateRunning() const { return updateWorker_.busy(); }
    // A close waits for the update to stop.
    bool closePending() const { return close_.pending(); }
    QString statusText() const;
    const platform::QtPanelSink& panel() const { return panel_; }
    QMenu* buildContextMenu();

    void OnTimer();
    void OnDeviceChange(const platform::DeviceEvent& event);
    void OnUpdate();
    void OnToggleTopMost();
    void OnToggleRightSide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void ApplyWindowMode();
    void PlaceOnOpening();
    // A notice about the box: it stands, over the screen thread's status, until the box answers.
    void ShowBoxNotice(const std::string& text);
    void EndBoxNotice();
    void ShowBoxLinkChange(BoxLinkChange change);
    void LayOutControls();
    void ShowCloseWait(const QString& text);
    static void PumpEvents();
    void StartScreenThread();
    // Ends the screen thread; the event loop goes on meanwhile.
    void StopScreenThread();

    KestrinBox& box_;
    std::string developerImageFolder_;
    platform::QtPanelSink panel_{this};
    platform::QtDeviceEvents deviceEvents_;
    QWidget* panelArea_ = nullptr;  // the focus proxy
    QLabel* status_ = nullptr;
    QString screenStatus_;              // the screen thread's last status, shown once no notice stands
    std::optional<QString> boxNotice_;
    CCircularProgress* gauge_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* minimise_ = nullptr;
    QTimer timer_;
    ScreenThread screenThread_;
    std::atomic<bool> pollEnabled_{false};
    PollBackoff pollBackoff_;
    bool topMost_ = true;
    bool rightPanel_ = true;
    platform::WindowDrag drag_;
    platform::WindowPlaces places_{this};
    // Destroyed by another client, the window closes as on Alt+F4.
    platform::OutsideDestroyWatch destroyWatch_{this, [this] { close(); }};
    platform::ToolWorker updateWorker_;
    platform::WorkerWindowClose close_;
    // Last, so that it is gone, and posts nothing more, before the rest of the window goes.
    platform::OrderedWorker deviceWorker_;
};
