#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QWidget;

namespace platform {

// Where a window of `size` opens in `area` (a screen's available area): at `preferred` when
// that covers none of `others`, else beside one of them, else where it covers them least;
// always inside the area, and at its top-left corner when it is larger than the area.
QPoint PlaceApart(const QRect& area, const QSize& size, const QPoint& preferred, const std::vector<QRect>& others);

// The places of this program's open windows, kept in the user's runtime folder so that a
// second instance opens beside the first. One file per window, written as the window moves
// and removed when it goes; a file left by a killed process names a process that has gone,
// and is ignored and removed.
class WindowPlaces final : public QObject {
public:
    // `folder`: empty for the runtime folder's own for this display.
    explicit WindowPlaces(QWidget* window, QString folder = {});
    ~WindowPlaces() override;

    // The frames of every other open window of the program.
    std::vector<QRect> others() const;
    // Where the window opens on the screen under the cursor: centred, apart from the others.
    QPoint openingPlace() const;
    // Where the places are kept; empty when nowhere.
    QString folder() const { return folder_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void record() const;
    void forget() const;

    QWidget* window_;
    QString folder_;
    QString file_;
};

}  // namespace platform
