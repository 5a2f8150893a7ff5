#include "workbench/crvt_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "platform/prompts.h"
#include "platform/qt/colorref.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/display_metrics.h"
#include "platform/qt/resource_image.h"
#include "workbench/cabout_dlg.h"
#include "workbench/device_page_widget.h"
#include "workbench/dialog_units.h"
#include "workbench/nav_button.h"
#include "workbench/nav_buttons.h"
#include "workbench/nav_column.h"
#include "workbench/page_factory.h"
#include "workbench/window_fit.h"
#include "workbench/workbench_pictures.h"
#include "workbench/workbench_timers.h"

KestrinBox* g_pWorkbenchBox = nullptr;

namespace {

constexpr int kColumnWidth = 198;
constexpr int kHeaderHeight = 48;
constexpr int kPageLeft = 200;
constexpr int kPageTop = 32;
constexpr int kPageMargin = 2;
constexpr int kResizeBorder = 4;
constexpr int kLogoId = 175;
constexpr int kMinimiseIconId = 203;
constexpr int kCloseIconId = 205;
constexpr int kExitWidth = 200;
constexpr int kExitHeight = 62;
constexpr int kTitleButtonRightMargin = 1;
// The welcome page's "Device Update" runs the box update.
constexpr const char* kNotAnswering = "The box does not answer: unplug it, plug it in again, then press Device Update.";
constexpr const char* kNotAnsweringChinese = "设备没有响应：请拔下设备，重新插入，然后按“Device Update”。";

// The buttons' places in dialog units: x, y of each row; all 114 x 24.
constexpr DialogRect kNavPlaces[] = {
    {0, 24, 114, 24},  {0, 48, 114, 24},  {0, 72, 114, 24},  {0, 96, 114, 24},  {0, 120, 114, 24}, {0, 152, 114, 24},
    {0, 177, 114, 24}, {1, 202, 114, 24}, {1, 227, 114, 24}, {1, 251, 114, 24}, {0, 338, 114, 24},
};
constexpr DialogRect kSeparator{4, 147, 104, 1};
constexpr DialogRect kStatusLine{114, 3, 119, 12};
constexpr DialogRect kMinimise{716, 0, 21, 16};
constexpr DialogRect kClose{737, 0, 21, 16};

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

QIcon ResourceIcon(int id) {
    QImage image;
    if (!LoadResourceImage(id, QStringLiteral("PNG"), image)) return {};
    return QIcon(QPixmap::fromImage(image));
}

// The keys a Linux desktop opens a context menu with.
bool OpensContextMenu(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

CRVTDlg::CRVTDlg(KestrinBox& box)
    : box_(box),
      deviceEvents_(this, [this](const platform::DeviceEvent& event) { OnDeviceChange(event); }),
      exitClose_(this, {.running = [this] { return OperationRunning(); },
                        .stop = [this] { StopOperations(); },
                        .waitText = [this] { return ExitWaitText(); },
                        .show = [this](const QString& text) { status_->setText(text); },
                        .finish = [this] { OnExitApp(); }}) {
    RegisterWorkbenchPictures();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setMouseTracking(true);
    column_ = new NavColumn(this);
    for (std::size_t row = 0; row < kNavButtons.size(); ++row) {
        auto* button = new NavButton(this);
        button->setObjectName(QString::number(kNavButtons[row].controlId));
        const QRect place = ToQRect(DialogToPixels(kNavPlaces[row]));
        if (row == kExitButtonRow) {
            button->setGeometry(place);
        } else {
            column_->addControl(button, place.translated(0, -kHeaderHeight));
        }
        button->setCheckable(row != kExitButtonRow);
        button->setAutoDefault(false);
        buttons_[row] = button;
        if (row == kExitButtonRow) {
            connect(button, &QPushButton::clicked, this, &CRVTDlg::OnExitApp);
        } else {
            // The checked state is SelectPage's alone.
            connect(button, &QPushButton::clicked, this, [this, row] { SelectPage(static_cast<int>(row)); });
        }
    }
    buttons_[kExitButtonRow]->setDefault(true);
    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    column_->addControl(separator, ToQRect(DialogToPixels(kSeparator)).translated(0, -kHeaderHeight));
    status_ = new QLabel(this);
    status_->setGeometry(ToQRect(DialogToPixels(kStatusLine)));
    pageArea_ = new QScrollArea(this);
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageArea_->setWidgetResizable(true);
    pageHost_ = new QWidget;
    auto* pageLayout = new QVBoxLayout(pageHost_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageArea_->setWidget(pageHost_);
    // The area shows the window behind a page, as the window itself does.
    pageArea_->viewport()->setAutoFillBackground(false);
    pageHost_->setAutoFillBackground(false);
    qApp->installEventFilter(this);
    minimise_ = new NavButton(this);
    minimise_->setGeometry(ToQRect(DialogToPixels(kMinimise)));
    connect(minimise_, &QPushButton::clicked, this, &QWidget::showMinimized);
    close_ = new NavButton(this);
    close_->setGeometry(ToQRect(DialogToPixels(kClose)));
    connect(close_, &QPushButton::clicked, this, &CRVTDlg::OnExitApp);
    for (std::size_t i = 0; i < kWorkbenchTimers.size(); ++i) {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(static_cast<int>(kWorkbenchTimers[i].periodMs));
        if (kWorkbenchTimers[i].periodMs <= 20) timer->setTimerType(Qt::PreciseTimer);
        connect(timer.get(), &QTimer::timeout, this, [this, id = kWorkbenchTimers[i].id] { OnTimer(id); });
        timers_[i] = std::move(timer);
    }
}

CRVTDlg::~CRVTDlg() {
    // The events of the window's end must not set or pop an override cursor any more.
    qApp->removeEventFilter(this);
    if (edgeCursor_) {
        QGuiApplication::restoreOverrideCursor();
        edgeCursor_ = false;
    }
    StopPages();
    // The tool pages' workers use box_: they end before it does.
    for (CSAPrefsSubDlg*& shown : pages_) {
        delete shown;
        shown = nullptr;
    }
    if (g_pWorkbenchBox == &box_) g_pWorkbenchBox = nullptr;
}

void CRVTDlg::OnInitDialog() {
    PlaceOnScreen();
    chinese_ = QLocale().language() == QLocale::Chinese;
    g_WorkbenchLanguage = chinese_ ? 4 : 9;
    setWindowTitle(QString::fromLatin1(platform::kProgramName));
    QFont font = buttons_[kExitButtonRow]->font();
    font.setPointSize(font.pointSize() + 3);
    font.setFamily(chinese_ ? QStringLiteral("隶书") : QStringLiteral("Arial"));
    for (std::size_t row = 0; row < kNavButtons.size(); ++row) {
        NavButton* button = buttons_[row];
        button->setText(QString::fromUtf8(chinese_ ? kNavButtons[row].chinese : kNavButtons[row].english));
        button->setIcon(ResourceIcon(static_cast<int>(kNavButtons[row].iconId)));
        button->setIconSize(QSize(32, 32));
        button->setFont(font);
    }
    minimise_->setIcon(ResourceIcon(kMinimiseIconId));
    minimise_->setToolTip(QStringLiteral("Minilize frame!"));
    close_->setIcon(ResourceIcon(kCloseIconId));
    LayoutPages();
    SelectPage(0);
    for (const auto& timer : timers_) timer->start();
    g_pWorkbenchBox = &box_;
    box_.SetLinkCallback(nullptr);
    status_->setText(QString::fromStdString(LinkStatusText(LinkStatus::kOffline, chinese_)));
    PostLinkWork([this] { return StartWorkbenchLink(box_); });
}

// Inside the available area of the screen it opens on, at any scale: a window without a
// title bar that runs past the edge cannot be brought back by the window manager.
void CRVTDlg::PlaceOnScreen() {
    const QScreen* screen = ScreenUnderCursor();
    const MinimumSize minimum = WorkbenchMinimumSize(screen != nullptr ? screen->geometry().width() : 0);
    const QRect area = screen != nullptr ? RoundingSafeAvailableArea(*screen) : QRect(QPoint(0, 0), kOpeningSize);
    const WindowFit fit = FitInArea(kOpeningSize, QSize(minimum.width, minimum.height), area);
    setMinimumSize(fit.minimum);
    resize(fit.geometry.size());
    // Beside another instance's window rather than over it.
    move(places_.openingPlace());
}

CSAPrefsSubDlg* CRVTDlg::page(int n) const {
    if (n < 0 || n >= kPageCount) return nullptr;
    return pages_[static_cast<std::size_t>(n)];
}

QString CRVTDlg::statusText() const { return status_->text(); }

void CRVTDlg::SelectPage(int n) {
    for (std::size_t row = 0; row < kExitButtonRow; ++row) buttons_[row]->setChecked(static_cast<int>(row) == n);
    QMetaObject::invokeMethod(this, [this, n] { OnSelectPage(n); }, Qt::QueuedConnection);
}

// Hiding a page waits for its thread with the events going: a page chosen meanwhile is shown
// once the switch is over.
void CRVTDlg::OnSelectPage(int n) {
    if (exited_) return;
    if (switching_) {
        pendingPage_ = n;
        return;
    }
    switching_ = true;
    ShowPage(n);
    currentPage_ = n;
    switching_ = false;
    if (pendingPage_ >= 0) {
        const int next = pendingPage_;
        pendingPage_ = -1;
        OnSelectPage(next);
    }
}

bool CRVTDlg::ShowPage(int n) {
    SwitchScreenProgram(n);
    if (CSAPrefsSubDlg* shown = page(currentPage_); shown != nullptr) shown->hide();
    if (n < 0 || n >= kPageCount) return false;
    CSAPrefsSubDlg*& slot = pages_[static_cast<std::size_t>(n)];
    if (slot == nullptr) {
        slot = CreatePage(n, pageHost_);
        // Nothing of the page falls outside the area it scrolls in.
        const QRect used = slot->childrenRect();
        slot->setMinimumSize(slot->minimumSize().expandedTo(QSize(used.right() + 1, used.bottom() + 1)));
        slot->hide();
        pageHost_->layout()->addWidget(slot);
    }
    slot->show();
    slot->setFocus();
    return true;
}

// Places the page area, whose layout sizes the page: a resize must not restart its program.
void CRVTDlg::LayoutPages() {
    NavButton* exitButton = buttons_[kExitButtonRow];
    // Exit keeps its distance from the bottom, the title buttons theirs from the right.
    const int exitTop = height() - DialogYToPixels(kNavPlaces[kExitButtonRow].height);
    exitButton->setGeometry(0, exitTop, kExitWidth, kExitHeight);
    // The page buttons scroll between the header and Exit rather than run under Exit.
    column_->setGeometry(0, kHeaderHeight, kPageLeft, std::max(0, exitTop - kHeaderHeight));
    close_->move(width() - kTitleButtonRightMargin - close_->width(), 0);
    minimise_->move(close_->x() - minimise_->width(), 0);
    pageRect_ = QRect(QPoint(kPageLeft, kPageTop), QPoint(width() - kPageMargin - 1, height() - kPageMargin - 1));
    pageArea_->setGeometry(pageRect_);
    update();
}

void CRVTDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutPages();
}

void CRVTDlg::OnTimer(int id) {
    OnWorkbenchTimer(id, LinkSuppliesReadings(box_));
}

void CRVTDlg::PostLinkWork(std::function<LinkReport()> work) {
    linkWorker_.post([this, work = std::move(work)] {
        const LinkReport report = work();
        QMetaObject::invokeMethod(this, [this, report] { ShowLinkReport(report); }, Qt::QueuedConnection);
    });
}

void CRVTDlg::ShowLinkReport(const LinkReport& report) {
    // While the exit waits, the status line says what for. A box that is open but does not
    // answer (one an update left taking every packet for image data) is told what to do.
    if (report.status && !exitClose_.pending()) {
        const std::string text = report.infoFailed ? (chinese_ ? kNotAnsweringChinese : kNotAnswering)
                                                   : LinkStatusText(*report.status, chinese_, report.description);
        status_->setText(QString::fromStdString(text));
    }
    if (report.infoFailed) platform::prompts().messageBox("Update box failed cause handing!", platform::MessageKind::Error);
}

void CRVTDlg::OnDeviceChange(const platform::DeviceEvent& event) {
    PostLinkWork([this, event] { return FollowWorkbenchDeviceChange(box_, event); });
}

void CRVTDlg::StopPages() {
    if (auto* shown = dynamic_cast<DevicePageWidget*>(page(currentPage_)); shown != nullptr) shown->StopForExit();
}

// The screenshot is asked for before the run drops, and the thread is joined before the
// window ends, so neither the picture nor the thread is left behind. A page's operation is
// stopped at its next safe step first, and the status line says what the exit waits for.
void CRVTDlg::OnExitApp() {
    if (exited_ || !exitClose_.mayClose()) return;
    exited_ = true;
    StopPages();
    for (const auto& timer : timers_) timer->stop();
    g_pWorkbenchBox = nullptr;
    accept();
}

void CRVTDlg::closeEvent(QCloseEvent* event) {
    OnExitApp();
    if (!exited_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CRVTDlg::StopOperations() {
    for (CSAPrefsSubDlg* p : pages_) {
        if (p != nullptr) p->StopForClose();
    }
}

std::string CRVTDlg::ExitWaitText() const {
    for (const CSAPrefsSubDlg* p : pages_) {
        if (p == nullptr || !p->OperationRunning()) continue;
        if (std::string text = p->OperationWaitText(); !text.empty()) return text;
    }
    return chinese_ ? kExitWaitTextChinese : kExitWaitText;
}

bool CRVTDlg::OperationRunning() const {
    return std::any_of(pages_.begin(), pages_.end(), [](const CSAPrefsSubDlg* p) { return p != nullptr && p->OperationRunning(); });
}

void CRVTDlg::DrawHeader(QPainter& painter) {
    painter.fillRect(QRect(0, 0, kColumnWidth, kHeaderHeight), platform::ColorFromColorref(0xC4A400));
    painter.fillRect(QRect(0, kHeaderHeight, kColumnWidth, height() - kHeaderHeight), platform::ColorFromColorref(0xB09400));
    QImage logo;
    if (LoadResourcePicture(kLogoId, QStringLiteral("PNG"), logo))
        painter.drawImage(QPoint((kColumnWidth - logo.width()) / 2, 8), logo);
}

void CRVTDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawHeader(painter);
}

QMenu* CRVTDlg::buildSystemMenu() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Minimize"), this, &QWidget::showMinimized);
    menu->addAction(QStringLiteral("Close"), this, &CRVTDlg::OnExitApp);
    menu->addSeparator();
    menu->addAction(QStringLiteral("&About RVT..."), this, [this] { CAboutDlg(this).exec(); });
    return menu;
}

// Escape closes nothing; Enter presses the focused button, Exit when no button has the focus;
// Alt+Space opens the system menu, Shift+F10 and the Menu key the context menu (the same one).
void CRVTDlg::keyPressEvent(QKeyEvent* event) {
    if (platform::PressFocusedButton(*this, *event)) return;
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        buildSystemMenu()->popup(mapToGlobal(QPoint(0, 0)));
        return;
    }
    QDialog::keyPressEvent(event);
}

// As a right click does, to the focused control first: one with a menu of its own (a text
// field) shows that one; for the others the event reaches the window.
void CRVTDlg::RequestMenuFromKeyboard() {
    QWidget* focus = FocusedControl();
    if (focus == nullptr) focus = this;
    const QPoint at = focus->mapFromGlobal(KeyboardMenuPlace());
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &request);
}

QWidget* CRVTDlg::FocusedControl() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus != this && focus->window() == this ? focus : nullptr;
}

// The middle of what shows of the focused control; with none, under the top strip.
QPoint CRVTDlg::KeyboardMenuPlace() const {
    if (const QWidget* focus = FocusedControl(); focus != nullptr) {
        const QRect shown = focus->visibleRegion().boundingRect();
        if (!shown.isEmpty()) return focus->mapToGlobal(shown.center());
    }
    return mapToGlobal(QPoint(0, kPageTop));
}

// The toolkit turns the Menu key into such a request itself, placed as it likes.
void CRVTDlg::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard) {
        QDialog::contextMenuEvent(event);
        return;
    }
    if (QApplication::activePopupWidget() == nullptr) buildSystemMenu()->popup(KeyboardMenuPlace());
    event->accept();
}

Qt::Edges CRVTDlg::EdgesAt(const QPoint& point) const {
    Qt::Edges edges;
    if (point.x() < kResizeBorder) edges |= Qt::LeftEdge;
    if (point.x() >= width() - kResizeBorder) edges |= Qt::RightEdge;
    if (point.y() < kResizeBorder) edges |= Qt::TopEdge;
    if (point.y() >= height() - kResizeBorder) edges |= Qt::BottomEdge;
    return edges;
}

bool CRVTDlg::StartResize(const QPoint& point) {
    const Qt::Edges edges = EdgesAt(point);
    return edges && windowHandle() != nullptr && windowHandle()->startSystemResize(edges);
}

void CRVTDlg::ShowEdgeCursor(const QPoint& point) {
    const Qt::Edges edges = EdgesAt(point);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if ((edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge))) {
        shape = (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)) ? Qt::SizeFDiagCursor
                                                                                                    : Qt::SizeBDiagCursor;
    } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        shape = Qt::SizeHorCursor;
    } else if (edges) {
        shape = Qt::SizeVerCursor;
    }
    // Over a child the child's own cursor would win: the border's takes over while inside it.
    if (edges && !edgeCursor_) {
        QGuiApplication::setOverrideCursor(shape);
        edgeCursor_ = true;
    } else if (edges) {
        QGuiApplication::changeOverrideCursor(shape);
    } else if (edgeCursor_) {
        QGuiApplication::restoreOverrideCursor();
        edgeCursor_ = false;
    }
}

bool CRVTDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            if (OpensContextMenu(*static_cast<QKeyEvent*>(event))) {
                RequestMenuFromKeyboard();
                return true;
            }
            break;
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && StartResize(mapFromGlobal(mouse->globalPosition().toPoint())))
                return true;
            break;
        }
        case QEvent::MouseMove:
            ShowEdgeCursor(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
            break;
        case QEvent::HoverMove:
            ShowEdgeCursor(widget->mapTo(this, static_cast<QHoverEvent*>(event)->position().toPoint()));
            break;
        case QEvent::Leave:
            if (widget == this) ShowEdgeCursor(QPoint(width() / 2, height() / 2));
            break;
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void CRVTDlg::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton && point.y() < kPageTop) {
        buildSystemMenu()->popup(event->globalPosition().toPoint());
        return;
    }
    drag_.press(this, *event);
}

void CRVTDlg::mouseMoveEvent(QMouseEvent* event) { drag_.move(this, *event); }

void CRVTDlg::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }
