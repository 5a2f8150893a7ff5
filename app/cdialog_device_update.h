#pragma once

#include <QDialog>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/device_update_texts.h"
#include "platform/qt/progress_bar_sink.h"
#include "link/bulk_transport.h"
#include "link/hid_transport.h"
#include "link/kestrin_box.h"
#include "platform/device_events.h"
#include "platform/ordered_worker.h"
#include "platform/qt/qt_device_events.h"
#include "platform/qt/worker_window_close.h"
#include "platform/tool_worker.h"
#include "workbench/tools/qt/operation_end_queue.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// A small stand-alone firmware-update dialog with a box of its own: it shows the box's link
// state, and Update either updates the box's firmware (bulk link open) or burns the built-in
// device image through the HID link. Its user feeds it the device changes and shows it.
class CDialogDeviceUpdate final : public QDialog {
    Q_OBJECT

public:
    // The dialog owns the transports: destroying it closes the links. `language`: 4 Chinese,
    // else English.
    CDialogDeviceUpdate(std::unique_ptr<BulkTransport> bulk, std::unique_ptr<HidTransport> hid,
                        std::uint16_t language, QWidget* parent = nullptr);
    ~CDialogDeviceUpdate() override;

    // Device arrivals and departures from any thread, handled on the window's thread.
    platform::DeviceEventSink& deviceEvents() { return deviceEvents_; }
    KestrinBox& box() { return box_; }
    bool operationRunning() const { return worker_.busy(); }
    // A close waits for the operation to stop.
    bool closePending() const { return close_.pending(); }
    QString statusText() const;

    // Captions, and both links tried on the link worker. Before exec().
    void OnInitDialog();
    void OnDeviceChange(const platform::DeviceEvent& event);
    void OnUpdate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void UpdateWorkerProc(std::uint32_t operation);
    std::string CloseWaitText() const;
    // From the link worker: the status edit's next text, if any.
    void ShowStatus(const std::optional<std::string>& text);
    void SetExitEnabled(bool enabled);

    std::unique_ptr<BulkTransport> bulk_;
    std::unique_ptr<HidTransport> hid_;
    // After its transports, so that it goes before them.
    KestrinBox box_;
    const DeviceUpdateTexts& texts_;
    QPlainTextEdit* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* exit_ = nullptr;
    std::unique_ptr<ProgressBarSink> progressSink_;
    platform::QtDeviceEvents deviceEvents_;
    platform::ToolWorker worker_;
    OperationEndQueue ends_;
    platform::WorkerWindowClose close_;
    // Last, so that it is gone, and posts nothing more, before the rest of the window goes.
    platform::OrderedWorker linkWorker_;
};
