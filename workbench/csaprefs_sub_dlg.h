#pragma once

#include <QWidget>
#include <cstdint>

// The base of the workbench's pages: a child widget made from its dialog id. Escape goes no
// further than the page, and Enter reaches the focused control only: neither closes the
// workbench.
class CSAPrefsSubDlg : public QWidget {
    Q_OBJECT

public:
    CSAPrefsSubDlg(std::uint32_t dialogId, QWidget* parent);
    std::uint32_t dialogId() const { return dialogId_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::uint32_t dialogId_;
};
