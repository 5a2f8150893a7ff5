/*
 * Runs a fixed-size dialog that updates the box's own firmware or burns a device image into it.
 * Two workers share the one box: linkWorker_ opens the links and follows device changes, worker_
 * runs the operation chosen in OnUpdate. Status text, button state and operation ends go back to
 * the window as queued calls, so the workers touch no widget directly. Closing by the title bar or
 * by Exit passes through close_, which holds the window while an operation runs or its end waits
 * to be shown.
 */
#include "app/cdialog_device_update.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/device_update_link.h"
#include "app/device_update_operation.h"
#include "platform/qt/dialog_keys.h"

namespace {

// Dialog 214's 436 x 89 units in pixels of its font.
constexpr int kClientWidth = 763;
constexpr int kClientHeight = 145;
// The places share a 12-pixel rhythm: the status and progress end at x = 602, the buttons run from
// 614 to 751, and 12 pixels remain to the width of 763.
const QRect kStatusPlace(12, 11, 590, 94);
const QRect kProgressPlace(12, 109, 590, 24);
const QRect kUpdatePlace(614, 11, 137, 42);
const QRect kExitPlace(614, 63, 137, 42);

}  // namespace

// Both transports must be non-null. The members are filled first and box_ is then built from them,
// because the parameters are empty after the move. An end still waiting in ends_ counts as
// running, so a close cannot drop it.
CDialogDeviceUpdate::CDialogDeviceUpdate(std::unique_ptr<BulkTransport> bulk, std::unique_ptr<HidTransport> hid,
                                         std::uint16_t language, QWidget* parent)
    : QDialog(parent),
      bulk_(std::move(bulk)),
      hid_(std::move(hid)),
      box_(*bulk_, *hid_),
      texts_(DeviceUpdateTextsFor(language)),
      deviceEvents_(this, [this](const platform::DeviceEvent& event) { OnDeviceChange(event); }),
      close_(this, {.running = [this] { return worker_.busy() || ends_.waiting(); },
                    .stop = [this] { worker_.requestStop(); },
                    .waitText = [this] { return CloseWaitText(); },
                    .show = [this](const QString& text) { status_->setPlainText(text); },
                    .finish = [this] { close(); }}) {
    setFixedSize(kClientWidth, kClientHeight);
    status_ = new QPlainTextEdit(this);
    status_->setReadOnly(true);
    status_->setGeometry(kStatusPlace);
    progress_ = new QProgressBar(this);
    progress_->setGeometry(kProgressPlace);
    progress_->setTextVisible(false);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progressSink_ = std::make_unique<ProgressBarSink>(progress_);
    update_ = new QPushButton(QStringLiteral("Update"), this);
    update_->setGeometry(kUpdatePlace);
    // Without this, Update would become the default button when it takes the focus.
    update_->setAutoDefault(false);
    exit_ = new QPushButton(QStringLiteral("Exit"), this);
    exit_->setGeometry(kExitPlace);
    exit_->setDefault(true);
    connect(update_, &QPushButton::clicked, this, &CDialogDeviceUpdate::OnUpdate);
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
}

CDialogDeviceUpdate::~CDialogDeviceUpdate() {
    // The stop request comes before the join, which otherwise would wait for the whole operation.
    // After the join no worker job uses the box or the progress sink, and the members can go.
    worker_.requestStop();
    worker_.join();
}

void CDialogDeviceUpdate::OnInitDialog() {
    setWindowTitle(QString::fromUtf8(kDeviceUpdateCaption));
    box_.SetLinkCallback(nullptr);
    exit_->setText(QString::fromUtf8(texts_.exitButton));
    update_->setText(QString::fromUtf8(texts_.updateButton));
    // Opening the links waits on the box, so it is posted; the outcome reaches the status through
    // ShowStatus.
    linkWorker_.post([this] { ShowStatus(OpenDeviceUpdateLinks(box_, texts_)); });
}

void CDialogDeviceUpdate::OnDeviceChange(const platform::DeviceEvent& event) {
    // The event is captured by value, as the job runs after this call has returned.
    // operationRunning() is asked inside the job, so it tells the state when the change is
    // handled, not when it came.
    linkWorker_.post([this, event] { ShowStatus(FollowDeviceUpdateChange(box_, event, texts_, operationRunning())); });
}

void CDialogDeviceUpdate::OnUpdate() {
    // A second click would replace the image an operation is sending.
    if (worker_.busy() || close_.pending()) return;
    // The choice is made here on the UI thread and may show message boxes; kNone means the user
    // has been told and no worker starts.
    const std::uint32_t operation = ChooseDeviceUpdate(box_);
    if (operation == device_update_op::kNone) return;
    worker_.start(static_cast<int>(operation), [this, operation] { UpdateWorkerProc(operation); });
}

void CDialogDeviceUpdate::UpdateWorkerProc(std::uint32_t operation) {
    SetExitEnabled(false);
    // The operation runs to its end inside this argument; only then is its result queued for the
    // window and Exit enabled again.
    ends_.queue(this, RunDeviceUpdateOperation(operation, box_, *progressSink_));
    SetExitEnabled(true);
}

std::string CDialogDeviceUpdate::CloseWaitText() const {
    const std::string step = worker_.step();
    // A step "Erasing" gives "Closing when the operation stops: Erasing..."; with no step the
    // lead-in stands alone.
    return std::string(texts_.closeWait) + (step.empty() ? std::string() : step + "...");
}

QString CDialogDeviceUpdate::statusText() const { return status_->toPlainText(); }

void CDialogDeviceUpdate::ShowStatus(const std::optional<std::string>& text) {
    // No text means the status keeps what it shows.
    if (!text) return;
    QString shown = QString::fromStdString(*text);
    shown.replace("\r\n", "\n");
    // While a close waits, the status says what for.
    QMetaObject::invokeMethod(
        status_, [this, shown] { if (!close_.pending()) status_->setPlainText(shown); }, Qt::QueuedConnection);
}

void CDialogDeviceUpdate::SetExitEnabled(bool enabled) {
    // Called on the worker thread. With the button as context, Qt drops the call if the button is
    // destroyed first.
    QMetaObject::invokeMethod(exit_, [button = exit_, enabled] { button->setEnabled(enabled); }, Qt::QueuedConnection);
}

// Enter and Escape go no further: neither closes the dialog.
void CDialogDeviceUpdate::keyPressEvent(QKeyEvent* event) {
    if (!platform::SwallowEnterOrEscape(*event)) QDialog::keyPressEvent(event);
}

// An update cut anywhere but at a safe step would leave the box without its firmware: the
// close stops it there, and the dialog goes once its last word has been read.
void CDialogDeviceUpdate::closeEvent(QCloseEvent* event) {
    if (!close_.mayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Exit arrives here through accept(), and QDialog::closeEvent through reject(), so a title-bar
// close asks mayClose() twice.
void CDialogDeviceUpdate::done(int result) {
    if (!close_.mayClose()) return;
    QDialog::done(result);
}
