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
#include "platform/tool_worker.h"
#include "workbench/csaprefs_sub_dlg.h"
#include "workbench/tools/battery_exchange_queue.h"
#include "workbench/tools/qt/operation_end_queue.h"
#include "workbench/widgets/cwp_list_ctrl.h"

class KestrinBox;

struct BatteryDump;

// Page 6: the smart battery on the box's SMBus. Every exchange runs off the window's thread:
// the operations on the page's worker (their buttons disabled while one runs), the monitor's
// refresh, Rx and Tx in turn on a second thread (a click waits its turn, a tick is skipped
// while anything runs or waits); each one's end is shown on the page's thread. An exit stops
// the reads at their next exchange and the logged test after its pass; a Tx goes on.
// A dump read to its end while the workbench closes.
inline constexpr const char* kDumpNotSavedText = "The dump was read but not saved: the workbench is closing.";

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
    // The buttons of the worker's operations; false while one runs.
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
    // Also while an end is on its way to be shown.
    bool OperationRunning() const override { return busy() || ends_.waiting(); }
    void StopForClose() override;
    std::string OperationWaitText() const override;
    // Waits for both threads, for the tests.
    void join();

private:
    void initRegisterList();
    void showRows(const std::vector<std::optional<std::string>>& texts);
    void runOperation(int operation, KestrinBox* box);
    void operationEnded(unsigned serial);
    void saveDump(const BatteryDump& dump);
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
    std::vector<QPushButton*> operationButtons_;
    // Tells the end of the latest operation from that of an earlier one.
    unsigned operationSerial_ = 0;
    bool exiting_ = false;
    OperationEndQueue ends_;
    platform::ToolWorker worker_;
    BatteryExchangeQueue exchanges_;
};
