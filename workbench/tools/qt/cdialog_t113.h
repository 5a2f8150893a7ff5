#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <atomic>

#include "platform/qt/worker_window_close.h"
#include "platform/tool_worker.h"
#include "workbench/tools/coprocessor_console.h"
#include "workbench/tools/qt/operation_end_queue.h"

class KestrinBox;

// The CH103 console: sends the settings block on Set and, while Read is checked, polls the
// co-processor every 20 ms. Its exchanges run on the dialog's worker, never on the window's
// thread; a tick while one runs is skipped, and a Set clicked during a poll runs after it.
// Closing the dialog stops its exchange at the next step of a frame, and the dialog goes once
// the exchange has ended and its word, shown on the dialog's thread, has been read.
class CDialogT113 final : public QDialog {
    Q_OBJECT
public:
    explicit CDialogT113(KestrinBox& box, QWidget* parent = nullptr);
    ~CDialogT113() override;

    static constexpr int TIMER_CONSOLE_POLL = 12;
    static constexpr int kPollMs = 20;

    // The controls, for the tests.
    QLineEdit* numberA() const { return numberA_; }
    QLineEdit* numberB() const { return numberB_; }
    QLineEdit* numberC() const { return numberC_; }
    QLineEdit* value() const { return value_; }
    QLabel* status() const { return status_; }
    QCheckBox* readCheck() const { return read_; }
    QPushButton* setButton() const { return set_; }
    bool busy() const { return busy_.load() != 0; }
    // The Set's end has been queued to the dialog and not yet shown.
    bool endOnItsWay() const { return ends_.waiting(); }
    // A close waits for the exchange to stop.
    bool closePending() const { return close_.pending(); }

    void OnSet();
    void OnReadCheck();
    void OnTimer();
    void done(int result) override;

private:
    void startSet();
    IapStopCheck stopCheck();
    void showPoll(const ConsolePollResult& result);
    ConsoleSettings settings() const;

    KestrinBox& box_;
    QLineEdit* numberA_;
    QLineEdit* numberC_;
    QLineEdit* numberB_;
    QCheckBox* onOff_;
    QCheckBox* cvcc_;
    QCheckBox* oneTwo_;
    QPushButton* set_;
    QCheckBox* read_;
    QLineEdit* value_;
    QLineEdit* spare1_;
    QLineEdit* spare2_;
    QLabel* status_;
    QPushButton* ok_;
    QTimer timer_;
    std::atomic<std::uint32_t> busy_{0};
    std::uint8_t readEnabled_ = 0;
    bool setPending_ = false;
    int closeResult_ = 0;
    platform::ToolWorker worker_;
    OperationEndQueue ends_;
    platform::WorkerWindowClose close_;
};
