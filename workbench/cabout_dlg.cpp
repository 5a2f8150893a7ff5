/*
 * Stacks two text lines and an OK button in one column; the dialog is their parent and deletes
 * them with itself.
 */
#include "workbench/cabout_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About RVT"));
    auto* layout = new QVBoxLayout(this);
    // RVT_VERSION must expand to a string literal, since it is joined to the text at compile time.
    layout->addWidget(new QLabel(QStringLiteral("RVT, Version " RVT_VERSION), this));
    layout->addWidget(new QLabel(QStringLiteral("The front panels of the bench instruments, on simulated readings."), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
