#pragma once

#include <QLineEdit>

#include "workbench/widgets/mac_addr_mask.h"

// The masked address edit: every change of its text goes through the mask's rules. Qt's own
// edit paths that would pass them by (undo, the context menu, drops, input methods) are off.
class CMACAddrEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit CMACAddrEdit(QWidget* parent);

    bool SetMask(const QString& mask);
    bool SetValidChars(const QString& chars);
    QString GetMask() const { return QString::fromStdString(mask_.GetMask()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MaskedText current() const;
    void apply(const MaskedText& edit);

    MacAddrMask mask_;
};
