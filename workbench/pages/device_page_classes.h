#pragma once

#include <QLabel>
#include <array>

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

class CDialogDrell final : public DevicePageWidget {
public:
    explicit CDialogDrell(QWidget* parent) : DevicePageWidget(DrellPageRow(), parent) {}
};

class CDialogPyrrin final : public DevicePageWidget {
public:
    explicit CDialogPyrrin(QWidget* parent) : DevicePageWidget(PyrrinPageRow(), parent) {}
};

// Four LEDs beside the panel show the output channel the program has chosen; F4 chooses
// the next one. They only show: a click on them does nothing.
class CDialogBrann final : public DevicePageWidget {
public:
    explicit CDialogBrann(QWidget* parent);
    bool ledOn(int channel) const;

protected:
    void OnKey(const PageKey& key) override;

private:
    void ShowChannelLeds();

    std::array<QLabel*, 4> leds_{};
    std::array<bool, 4> on_{};
};

// The cable's picture round its panel; Fun1 answers with a message, and the other keys, the
// "IIC" button and the three edits are there to be seen.
class CDialogKalderCable final : public DevicePageWidget {
public:
    explicit CDialogKalderCable(QWidget* parent);

protected:
    void OnKey(const PageKey& key) override;
};
