#pragma once

#include <QTimer>
#include <vector>

#include "platform/qt/qt_panel_sink.h"
#include "workbench/csaprefs_sub_dlg.h"
#include "workbench/device_pages.h"
#include "workbench/key_hold.h"
#include "workbench/offset_panel_sink.h"
#include "workbench/page_thread.h"
#include "workbench/widgets/wheel_notches.h"

class CTraButton;
class QWheelEvent;

// A device page over its row: the panel the page's program presents into, the frame round
// it and the on-screen keys that feed the key queue; the wheel over a knob turns it. Tab
// goes through the controls as they are seen. Showing the page starts its program from its
// defaults; any hide stops it (minimising, a spontaneous hide, does neither).
class DevicePageWidget : public CSAPrefsSubDlg {
    Q_OBJECT

public:
    DevicePageWidget(const DevicePage& row, QWidget* parent);
    ~DevicePageWidget() override;

    const DevicePage& row() const { return row_; }
    const platform::QtPanelSink& panel() const { return panel_; }
    CTraButton* key(int controlId) const;
    bool programRunning() const { return thread_.running(); }
    // All the page paints: the panel, its fill and frames, and its picture.
    QRect paintedRect() const { return painted_; }

    // The workbench's end: the screenshot asked for when a program runs, then the stop.
    void StopForExit();

    // Joins the thread with the window's events going, but no user input.
    static void PumpEventsWithoutInput();

protected:
    void OnInitDialog();
    void OnShowWindow(bool shown);
    void OnPaint(QPainter& painter);
    // The key's click, by mouse or keyboard, after a hold too: its code pushed. A page with
    // more to do adds it.
    virtual void OnKey(const PageKey& key);
    void OnTimer();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const PageKey* keyOf(const QObject* button) const;
    // The wheel over a knob's key; false over a soft key.
    bool TurnKnob(const PageKey& over, const QWheelEvent& event);

    const DevicePage& row_;
    QRect painted_;
    platform::QtPanelSink panel_{this};
    OffsetPanelSink sink_;
    std::vector<CTraButton*> keys_;
    KeyHold hold_;
    WheelNotches wheel_;
    const PageKey* wheelKnob_ = nullptr;  // the right turn of the knob the wheel turned last
    QTimer repeatTimer_;
    PageThread thread_{PumpEventsWithoutInput};
};
