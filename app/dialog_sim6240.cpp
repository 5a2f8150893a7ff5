#include "app/dialog_sim6240.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/circular_progress.h"
#include "app/mirror_context_menu.h"
#include "app/mirror_icons.h"
#include "app/mirror_screen_thread.h"
#include "app/mirror_timer.h"
#include "app/mirror_ui_language.h"
#include "link/bulk_link_opening.h"
#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "platform/operation_end.h"
#include "platform/prompts.h"
#include "platform/qt/dialog_keys.h"
#include "update/box_update.h"
#include "update/tool_profiles.h"

namespace {

constexpr int kClientWidth = 632;
constexpr int kClientWidthWithoutPanel = 500;
constexpr int kClientHeight = 340;
constexpr int kPanelX = 10;
constexpr int kPanelY = 10;
constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 320;
constexpr std::chrono::milliseconds kTimerPeriod{20};
constexpr const char* kTitle = "MV-6240AD";
constexpr int kUpdateOperation = 1;

QPushButton* IconButton(QWidget* parent, const QIcon& icon, const QRect& place) {
    auto* button = new QPushButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(place.height() - 8, place.height() - 8));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

CDialogSim6240::CDialogSim6240(KestrinBox& box, std::string developerImageFolder)
    : box_(box),
      developerImageFolder_(std::move(developerImageFolder)),
      deviceEvents_(this, [this](const platform::DeviceEvent& event) { OnDeviceChange(event); }),
      close_(this, {.running = [this] { return updateWorker_.busy(); },
                    .stop = [this] { updateWorker_.requestStop(); },
                    .waitText = [this] { return "Closing when the update stops: " + updateWorker_.step() + "..."; },
                    .show = [this](const QString& text) { ShowCloseWait(text); },
                    .finish = [this] { close(); }}) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Focus rests on the panel, which takes no key: Space and Enter there press no button.
    // Made first, so that it also comes first in the Tab order.
    panelArea_ = new QWidget(this);
    panelArea_->setGeometry(kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    panelArea_->setFocusPolicy(Qt::StrongFocus);
    panelArea_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusProxy(panelArea_);
    status_ = new QLabel(this);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gauge_ = new CCircularProgress(this);
    minimise_ = IconButton(this, MirrorMinimiseIcon(), QRect(600, 4, 26, 22));
    update_ = IconButton(this, MirrorUpdateIcon(), QRect(516, 240, 110, 40));
    update_->setText("Update");
    ok_ = IconButton(this, MirrorOkIcon(), QRect(516, 290, 110, 40));
    ok_->setText("OK");
    connect(minimise_, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(update_, &QPushButton::clicked, this, &CDialogSim6240::OnUpdate);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTimerPeriod);
    connect(&timer_, &QTimer::timeout, this, &CDialogSim6240::OnTimer);
}

CDialogSim6240::~CDialogSim6240() {
    timer_.stop();
    // No events run inside the destructor: a queued close would stop the thread a second time
    // on a window half gone. The thread waits for nothing of this thread (boxes are queued).
    screenThread_.stop([] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    updateWorker_.requestStop();
    updateWorker_.join();
}

void CDialogSim6240::LayOutControls() {
    status_->setGeometry(516, 30, 110, 70);
    gauge_->setGeometry(516, 110, 110, 110);
    update_->setGeometry(516, 240, 110, 40);
    ok_->setGeometry(516, 290, 110, 40);
    minimise_->setGeometry(600, 4, 26, 22);
}

void CDialogSim6240::ApplyWindowMode() {
    setFixedSize(rightPanel_ ? kClientWidth : kClientWidthWithoutPanel, kClientHeight);
    // Hidden, the right panel's controls leave the Tab order too.
    const std::array<QWidget*, 5> rightPanel{status_, gauge_, update_, ok_, minimise_};
    for (QWidget* control : rightPanel) control->setVisible(rightPanel_);
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topMost_);
    QWindow* native = windowHandle();
    if (native == nullptr) {
        setWindowFlags(flags);
        return;
    }
    // A widget whose flags change is hidden and made again, and hiding the dialog would end
    // its exec(): the native window changes its band in place.
    overrideWindowFlags(flags);
    native->setFlags(flags);
}

// As a Windows dialog opens, centred on the screen that holds the cursor; inside its
// available area, and beside another of the program's windows rather than over it.
void CDialogSim6240::PlaceOnOpening() { move(places_.openingPlace()); }

void CDialogSim6240::OnInitDialog() {
    setWindowIcon(MirrorWindowIcon());
    LayOutControls();
    ApplyWindowMode();
    PlaceOnOpening();
    g_LcdPort6240.panelRect = PanelRect{kPanelX, kPanelY, kPanelX + kPanelWidth, kPanelY + kPanelHeight};
    g_LcdPort6240.canvas = platform::Canvas(kPanelWidth, kPanelHeight, 0xFFFFFF);
    g_MirrorUiLang = MirrorUiLanguageOf(QLocale::system().name().toUtf8().constData());
    box_.SetLinkCallback(nullptr);
    // A box that does not answer is told, and the window still follows it: pulled just after
    // the open, it comes back through a device change the screen thread and the timer must see.
    if (!OpenBulkLinkOnce(box_)) {
        if (box_.LastOpenError() == usb_result::kBusy) ShowBoxNotice(BoxHeldElsewhereText(g_MirrorUiLang));
    } else if (box_.SysGetInfo() != 0) {
        // A box left mid-download takes every command for image data until it restarts.
        ShowBoxNotice(BoxNotAnsweringText(g_MirrorUiLang));
        platform::prompts().messageBox("Update box failed cause handing!", platform::MessageKind::Error);
    }
    // Lowered before the screen thread starts: that thread raises it once the screens run.
    pollEnabled_ = false;
    StartScreenThread();
    timer_.start();
    gauge_->SetRange(0, 100);
    gauge_->SetPos(0);
    gauge_->SetBackColor(0xF0F0F0);
    gauge_->SetRingColor(0xD77800);
    gauge_->SetPercentColor(0);
    setWindowTitle(kTitle);
}

// The screen thread may wait for the UI thread (a message box of the update): the event loop
// goes on while it ends.
void CDialogSim6240::PumpEvents() {
    QApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(kTimerPeriod.count()));
}

void CDialogSim6240::StartScreenThread() {
    screenThread_.start([this] { MirrorThreadProc(box_, *this, &panel_); }, PumpEvents);
}

void CDialogSim6240::StopScreenThread() { screenThread_.stop(PumpEvents); }

void CDialogSim6240::setStatusText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    // While a close waits, the status says what for; while a notice about the box stands, it
    // says that.
    QMetaObject::invokeMethod(
        status_,
        [this, shown] {
            screenStatus_ = shown;
            if (!close_.pending() && !boxNotice_) status_->setText(shown);
        },
        Qt::QueuedConnection);
}

ProgressSink& CDialogSim6240::gauge() { return *gauge_; }

void CDialogSim6240::OnTimer() { MirrorTimerTick(box_, pollEnabled_, pollBackoff_); }

void CDialogSim6240::OnDeviceChange(const platform::DeviceEvent& event) {
    if (!IsBoxDeviceChange(event)) return;
    // The open with its tries and the information read wait on the box, and the close on the
    // box's lock: the worker does them, in the order the changes came, and posts the outcome.
    deviceWorker_.post([this, arrived = event.arrived] {
        const BoxLinkChange change = FollowBoxDeviceChange(box_, arrived);
        QMetaObject::invokeMethod(
            this,
            [this, change] { ShowBoxLinkChange(change); }, Qt::QueuedConnection);
    });
}

// A box that went away keeps its notice: what it says is still what to do.
void CDialogSim6240::ShowBoxLinkChange(BoxLinkChange change) {
    if (change == BoxLinkChange::HeldElsewhere) ShowBoxNotice(BoxHeldElsewhereText(g_MirrorUiLang));
    if (change == BoxLinkChange::InfoUnreadable) ShowBoxNotice(BoxNotAnsweringText(g_MirrorUiLang));
    if (change == BoxLinkChange::Ready) EndBoxNotice();
    const std::string message = ApplyBoxLinkChange(change);
    if (!message.empty()) platform::prompts().messageBox(message, platform::MessageKind::Error);
}

void CDialogSim6240::OnUpdate() {
    if (!box_.IsBulkOpen() || updateWorker_.busy() || close_.pending()) return;
    update_->setEnabled(false);
    ok_->setEnabled(false);
    updateWorker_.start(kUpdateOperation, [this] {
        platform::ShowOperationEnd(RunBoxUpdate(box_, kMirrorUpdateProfile, *this));
        QMetaObject::invokeMethod(
            this,
            [this] {
                ok_->setEnabled(true);
                update_->setEnabled(true);
            },
            Qt::QueuedConnection);
    });
}

QString CDialogSim6240::statusText() const { return status_->text(); }

// The status text says what the close waits for; without the right panel it would not show.
void CDialogSim6240::ShowCloseWait(const QString& text) {
    if (!rightPanel_) OnToggleRightSide();
    status_->setWordWrap(true);
    status_->setText(text);
}

// Why the window shows no instrument and what to do: a second window finds the box claimed by
// the first, or the box does not answer. Also on standard error, for a start from a terminal.
void CDialogSim6240::ShowBoxNotice(const std::string& text) {
    std::fprintf(stderr, "rvt: %s\n", text.c_str());
    boxNotice_ = QString::fromStdString(text);
    if (close_.pending()) return;
    status_->setWordWrap(true);
    status_->setText(*boxNotice_);
}

void CDialogSim6240::EndBoxNotice() {
    if (!boxNotice_) return;
    boxNotice_.reset();
    if (!close_.pending()) status_->setText(screenStatus_);
}

void CDialogSim6240::OnToggleTopMost() {
    topMost_ = !topMost_;
    ApplyWindowMode();
}

void CDialogSim6240::OnToggleRightSide() {
    rightPanel_ = !rightPanel_;
    ApplyWindowMode();
}

QMenu* CDialogSim6240::buildContextMenu() {
    const MirrorMenuCaptions captions = MirrorMenuCaptionsFor(g_MirrorUiLang, topMost_, rightPanel_);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(MirrorAboutIcon(), QString::fromUtf8(captions.about));
    menu->addSeparator();
    menu->addAction(MirrorTopMostIcon(), QString::fromUtf8(captions.topMost), this, &CDialogSim6240::OnToggleTopMost);
    menu->addAction(MirrorRightSideIcon(), QString::fromUtf8(captions.rightSide), this,
                    &CDialogSim6240::OnToggleRightSide);
    menu->addSeparator();
    menu->addAction(MirrorMinimiseIcon(), QString::fromUtf8(captions.minimise), this, &QWidget::showMinimized);
    menu->addAction(MirrorExitIcon(), QString::fromUtf8(captions.exit), this, &QWidget::close);
    return menu;
}

void CDialogSim6240::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(QRect(kPanelX - 2, kPanelY - 2, kPanelWidth + 4, kPanelHeight + 4), Qt::black);
    panel_.paint(painter, event->rect());
}

void CDialogSim6240::mousePressEvent(QMouseEvent* event) {
    if (drag_.press(this, *event)) return;
    if (event->button() == Qt::RightButton) {
        buildContextMenu()->popup(event->globalPosition().toPoint());
    }
}

void CDialogSim6240::mouseMoveEvent(QMouseEvent* event) { drag_.move(this, *event); }

void CDialogSim6240::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }

// Enter and Escape go no further: they neither press OK nor close the window. The Menu key
// and Shift+F10 open the context menu, as the right button does.
void CDialogSim6240::keyPressEvent(QKeyEvent* event) {
    if (platform::IsContextMenuKey(*event)) {
        event->accept();
        buildContextMenu()->popup(platform::KeyboardMenuPlace(*this, QRect(kPanelX, kPanelY, kPanelWidth, kPanelHeight)));
        return;
    }
    if (!platform::SwallowEnterOrEscape(*event)) QDialog::keyPressEvent(event);
}

// An update cut anywhere but at a safe step would leave the box without its firmware: the
// close stops it there, and the window goes once its last word has been read.
void CDialogSim6240::closeEvent(QCloseEvent* event) {
    if (!close_.mayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CDialogSim6240::done(int result) {
    if (!close_.mayClose()) return;
    StopScreenThread();
    QDialog::done(result);
}
