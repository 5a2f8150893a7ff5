#pragma once

#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/progress_bar_sink.h"
#include "workbench/csaprefs_sub_dlg.h"
#include "workbench/tools/tool_worker.h"
#include "workbench/widgets/cwp_list_ctrl.h"

class KestrinBox;

// Page 6: the smart battery on the box's SMBus. Every exchange runs off the window's thread:
// the operations on the page's worker, the monitor's refresh, Rx and Tx on a second thread
// whose tick is skipped while it runs.
class CDialogBattery final : public CSAPrefsSubDlg {
    Q_OBJECT

public:
    explicit CDialogBattery(QWidget* parent);
    ~CDialogBattery() override;

    static constexpr int TIMER_BATTERY_MONITOR = 5;
    static constexpr int kMonitorMs = 1000;

    void OnMonitor();
    void OnReadAllRegisters();
    void OnTx();
    void OnRx();
    void OnCheckImageCrc();
    void OnTimer();
    // The buttons of the worker's operations.
    bool StartOperation(int operation);

    // The controls, for the tests.
    CWpListCtrl* registerList() const { return list_; }
    QStandardItemModel* registerRows() const { return rows_; }
    QComboBox* txCode() const { return txCode_; }
    QComboBox* rxCode() const { return rxCode_; }
    QPlainTextEdit* txData() const { return txData_; }
    QPlainTextEdit* rxData() const { return rxData_; }
    QPushButton* monitorButton() const { return monitor_; }
    QProgressBar* progress() const { return progress_; }
    bool monitoring() const { return monitoring_ != 0; }
    bool busy() const { return worker_.busy() || exchanges_.busy(); }
    bool OperationRunning() const override { return busy(); }
    // Waits for both threads, for the tests.
    void join();

private:
    void initRegisterList();
    void showRows(const std::vector<std::optional<std::string>>& texts);
    void runOperation(int operation, KestrinBox* box);
    QPushButton* button(const char* caption, int x, int y, int w, int h);
    QPushButton* codeRow(const char* caption, int y, QComboBox*& combo, const QFont& font);

    CWpListCtrl* list_;
    QStandardItemModel* rows_;
    QPushButton* monitor_;
    QComboBox* txCode_;
    QComboBox* rxCode_;
    QPlainTextEdit* txData_;
    QPlainTextEdit* rxData_;
    QProgressBar* progress_;
    std::unique_ptr<ProgressBarSink> sink_;
    QTimer timer_;
    std::uint32_t monitoring_ = 0;
    ToolWorker worker_;
    ToolWorker exchanges_;
};
