#pragma once

#include "workbench/device_page_widget.h"
#include "workbench/pages/page_rows.h"

// The device pages, each over its row.
class CDialogFenn48 final : public DevicePageWidget {
public:
    explicit CDialogFenn48(QWidget* parent) : DevicePageWidget(Fenn48PageRow(), parent) {}
};

class CDialogBQN5214 final : public DevicePageWidget {
public:
    explicit CDialogBQN5214(QWidget* parent) : DevicePageWidget(BQN5214PageRow(), parent) {}
};

class CDialogOssel final : public DevicePageWidget {
public:
    explicit CDialogOssel(QWidget* parent) : DevicePageWidget(OsselPageRow(), parent) {}
};

class CDialogLCD6240 final : public DevicePageWidget {
public:
    explicit CDialogLCD6240(QWidget* parent) : DevicePageWidget(LCD6240PageRow(), parent) {}
};
