#pragma once

#include <QDialog>

// The about box of the workbench's system menu.
class CAboutDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);
};
