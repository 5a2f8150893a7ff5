#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

// The base of the workbench's pages: a child widget made from its dialog id. Escape goes no
// further than the page, and Enter presses the focused button or reaches the focused control
// only: neither closes the workbench.
class CSAPrefsSubDlg : public QWidget {
    Q_OBJECT

public:
    CSAPrefsSubDlg(std::uint32_t dialogId, QWidget* parent);
    std::uint32_t dialogId() const { return dialogId_; }
    // Whether the page is working a device (an update, a flash, a dump): the workbench does
    // not end under it, or the device would be left half written.
    virtual bool OperationRunning() const { return false; }
    // An exit asks the page's operation to stop at its next safe step: what only reads or
    // waits ends at once, a page being written is finished first.
    virtual void StopForClose() {}
    // What an exit waits for while OperationRunning(), to be shown in the window.
    virtual std::string OperationWaitText() const { return {}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::uint32_t dialogId_;
};
