/*
 * Lets windows of separate processes keep clear of each other through small files in a shared
 * folder, each holding one window's frame. An event filter rewrites the window's file when it is
 * shown, moved or resized, and deletes it on hide. To find an opening place, the other files are
 * read, those of ended processes are deleted, and spots around each remaining frame are compared
 * by overlap. Without a usable folder nothing is recorded and no other windows are seen.
 */
#include "platform/qt/window_places.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <limits>

#include <unistd.h>

#include "platform/qt/display_metrics.h"

namespace platform {
namespace {

constexpr int kGap = 8;

QPoint Inside(const QRect& area, const QSize& size, QPoint at) {
    // right() is the last column inside, hence the + 1: in columns 0 to 999 a window 300 wide
    // asked for at 900 lands at 700. The outer max wins when the window is wider than the area,
    // which pins it to the left edge.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

// Overlaps are summed per window, so ground under two stacked windows counts twice.
qint64 Covered(const QRect& place, const std::vector<QRect>& others) {
    qint64 covered = 0;
    for (const QRect& other : others) {
        const QRect both = place & other;
        if (!both.isEmpty()) covered += static_cast<qint64>(both.width()) * both.height();
    }
    return covered;
}

bool ProcessLives(qint64 pid) {
    // kill takes 0 and negative numbers as process groups, and a larger value would be cut to some
    // other pid.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    // Signal 0 delivers nothing and only tests for existence; EPERM means the process lives but
    // may not be signalled by this user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// "<pid>-<n>": the process that wrote it and its window.
qint64 WriterOf(const QString& name) {
    bool ok = false;
    const qint64 pid = name.section('-', 0, 0).toLongLong(&ok);
    // 0 never counts as a living process, so others() removes a file whose name does not start
    // with a number.
    return ok ? pid : 0;
}

std::atomic<int> g_windows{0};

// Windows on another display cover nothing here: each display keeps its own places.
QString DisplayFolderName() {
    const QString platform = QGuiApplication::platformName();
    const QByteArray display = qgetenv(platform.startsWith(QStringLiteral("wayland")) ? "WAYLAND_DISPLAY" : "DISPLAY");
    QString name = platform + QLatin1Char('-') + QString::fromLocal8Bit(display);
    for (QChar& c : name) {
        // Keeps the name a single folder level: ":0" under xcb gives "xcb-_0", and a slash in a
        // display name cannot open a subfolder.
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-')) c = QLatin1Char('_');
    }
    return name;
}

}  // namespace

QPoint PlaceApart(const QRect& area, const QSize& size, const QPoint& preferred, const std::vector<QRect>& others) {
    std::vector<QPoint> tries{preferred};
    for (const QRect& other : others) {
        // With another window in columns 100 to 299 this tries 308, leaving kGap free columns
        // between the two.
        tries.emplace_back(other.right() + 1 + kGap, other.top());
        tries.emplace_back(other.left() - kGap - size.width(), other.top());
        tries.emplace_back(other.left(), other.bottom() + 1 + kGap);
        tries.emplace_back(other.left(), other.top() - kGap - size.height());
    }
    QPoint best = Inside(area, size, preferred);
    qint64 bestCovered = std::numeric_limits<qint64>::max();
    for (const QPoint& at : tries) {
        const QPoint place = Inside(area, size, at);
        const qint64 covered = Covered(QRect(place, size), others);
        // Strictly less, so on a tie the earlier try stays; preferred is the first of them.
        if (covered < bestCovered) {
            best = place;
            bestCovered = covered;
        }
        if (covered == 0) break;
    }
    return best;
}

WindowPlaces::WindowPlaces(QWidget* window, QString folder) : QObject(window), window_(window), folder_(std::move(folder)) {
    if (folder_.isEmpty()) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) folder_ = runtime + QStringLiteral("/rvt-windows/") + DisplayFolderName();
    }
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) {
        // An empty file_ turns record() and forget() into no-ops, and the event filter is never
        // installed.
        folder_.clear();
        return;
    }
    // The counter separates windows of one process: process 4711 writes 4711-1, then 4711-2.
    file_ = folder_ + QStringLiteral("/%1-%2").arg(::getpid()).arg(++g_windows);
    window_->installEventFilter(this);
}

// Usually runs while the parent window is itself being destroyed, so only the file path is used
// here, not window_.
WindowPlaces::~WindowPlaces() { forget(); }

std::vector<QRect> WindowPlaces::others() const {
    std::vector<QRect> places;
    if (folder_.isEmpty()) return places;
    const QDir folder(folder_);
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path == file_) continue;
        if (!ProcessLives(WriterOf(name))) {
            QFile::remove(path);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> fields = file.read(64).trimmed().split(' ');
        // A file that does not hold four numbers is skipped but kept, since its writer still
        // lives.
        if (fields.size() != 4) continue;
        int value[4] = {};
        bool ok = true;
        for (int i = 0; i < 4 && ok; ++i) value[i] = fields[i].toInt(&ok);
        if (ok && value[2] > 0 && value[3] > 0) places.emplace_back(value[0], value[1], value[2], value[3]);
    }
    return places;
}

QPoint WindowPlaces::openingPlace() const {
    const QScreen* screen = ScreenUnderCursor();
    const QSize size = window_->frameGeometry().size();
    if (screen == nullptr) return window_->pos();
    const QRect area = RoundingSafeAvailableArea(*screen);
    QRect centred(QPoint(0, 0), size);
    centred.moveCenter(area.center());
    return PlaceApart(area, size, centred.topLeft(), others());
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
                // A hidden window can be moved or resized too; recording it then would make others
                // avoid empty ground.
                if (window_->isVisible()) record();
                break;
            case QEvent::Hide: forget(); break;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlaces::record() const {
    if (file_.isEmpty()) return;
    const QRect frame = window_->frameGeometry();
    // The text goes to a temporary file that commit() renames into place, so another process reads
    // the old frame or the new one, not half a line.
    QSaveFile file(file_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QStringLiteral("%1 %2 %3 %4\n").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).toLatin1());
    file.commit();
}

void WindowPlaces::forget() const {
    if (!file_.isEmpty()) QFile::remove(file_);
}

}  // namespace platform
