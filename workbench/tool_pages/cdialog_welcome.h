#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpSocket>
#include <QTextBrowser>

#include <functional>
#include <memory>

#include "platform/operation_end.h"
#include "platform/qt/progress_bar_sink.h"
#include "platform/tool_worker.h"
#include "workbench/csaprefs_sub_dlg.h"
#include "workbench/tool_pages/welcome_layout.h"
#include "workbench/tools/developer_files.h"
#include "workbench/tools/qt/operation_end_queue.h"

class KestrinBox;
class QUrl;

// Page 0: the background picture, the help browser and the tools of the box and its
// co-processors. The burn, the updates, the flashes and the dump run on the page's worker,
// one at a time, and each one's end is shown on the page's thread; the manual site's check
// connects without holding the window.
class CDialogWelcome final : public CSAPrefsSubDlg {
    Q_OBJECT

public:
    explicit CDialogWelcome(QWidget* parent);
    ~CDialogWelcome() override;

    static constexpr int kManualCheckMs = 2000;

    void OnHelp();
    void OnDeviceUpdate();
    void OnFlashCh103();
    void OnCh103Console();
    void OnFlash030();
    void OnDumpSysconfig();

    // The controls, for the tests.
    QTextBrowser* browser() const { return browser_; }
    QPushButton* helpButton() const { return buttons_[0]; }
    QPushButton* deviceUpdateButton() const { return buttons_[1]; }
    QProgressBar* progress() const { return progress_; }
    bool helpShown() const { return helpShown_ != 0; }
    bool busy() const { return worker_.busy(); }
    // Also while an operation's end is on its way to be shown.
    bool OperationRunning() const override { return busy() || ends_.waiting(); }
    // Every operation stops at its next safe step; a flash finishes the page it writes.
    void StopForClose() override;
    std::string OperationWaitText() const override;
    int operation() const { return worker_.operation(); }
    void join() { worker_.join(); }
    // The page's frame as it stands.
    WelcomeFrame frame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLayout();
    void showLocalHelp();
    void openManual(const QUrl& url);
    bool startOperation(int operation, std::function<OperationEnd(KestrinBox&, const DeveloperFiles&)> job);

    QTextBrowser* browser_;
    std::array<QPushButton*, 6> buttons_{};
    QPushButton* upload_;
    QProgressBar* progress_;
    QLabel* status_;
    std::unique_ptr<ProgressBarSink> sink_;
    QImage background_;
    WelcomeMargins margins_{};
    std::uint32_t helpShown_ = 0;
    QPointer<QTcpSocket> manualCheck_;
    OperationEndQueue ends_;
    platform::ToolWorker worker_;
};
