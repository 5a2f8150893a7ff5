/*
 * Lays out the welcome page over a stretched picture and starts its tools. Flashes and the dump
 * pass through startOperation, which needs a box and an idle worker_, and hand their end to ends_;
 * Device Update lets StartDeviceUpdate choose and gives it a job for the box. Help first checks
 * whether the online manual, when there is one, can be reached, and falls back to local pages. The
 * places are turned into margins once in the constructor, and applyLayout works from those margins
 * at each size.
 */
#include "workbench/tool_pages/cdialog_welcome.h"

#include <QDesktopServices>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include "base/file_system.h"
#include "base/ini_settings.h"
#include "link/kestrin_box.h"
#include "lcd/screen_control.h"
#include "platform/operation_end.h"
#include "platform/qt/resource_image.h"
#include "update/box_update.h"
#include "update/tool_profiles.h"
#include "workbench/crvt_dlg.h"
#include "workbench/developer/csv_decoder_files.h"
#include "workbench/tool_pages/help_target.h"
#include "workbench/tools/coprocessor_flash.h"
#include "workbench/tools/device_update_choice.h"
#include "workbench/tools/memory_dump.h"
#include "workbench/tools/qt/cdialog_t113.h"
#include "workbench/widgets/flat_button.h"
#include "workbench/widgets/help_browser.h"

namespace {

constexpr std::uint32_t kWelcomeDialogId = 130;
constexpr int kBackgroundId = 202;
constexpr DialogRect kTemplate{0, 0, 540, 288};

// The template's places: browser, progress bar, static, then the six buttons that follow
// the size, and "T5_Upload".
constexpr DialogRect kBrowser{0, 0, 539, 226};
constexpr DialogRect kProgress{0, 276, 540, 12};
// In the order of kCaptions and buttons_: the index alone ties a place to its caption, slot and
// layout, so the three change together.
constexpr std::array<DialogRect, 6> kButtons{{
    {6, 232, 56, 40},
    {68, 232, 64, 18},
    {68, 254, 64, 18},
    {138, 232, 64, 40},
    {208, 232, 64, 40},
    {278, 232, 64, 40},
}};
// Not part of WelcomeFrame: this button is placed once and keeps its position when the page is
// resized.
constexpr DialogRect kUpload{470, 232, 60, 14};
constexpr const char* kCaptions[] = {"UserManu",      "Device Update", "T1_IIC/SWD",
                                     "T2_103_Update", "T3_CH103_Test", "T4_030_Update"};

QRect toQRect(const PixelRect& r) { return {r.left, r.top, r.width(), r.height()}; }

bool chinese() { return g_WorkbenchLanguage.load() == 4; }

class WelcomeUpdateHost final : public BoxUpdateHost {
public:
    explicit WelcomeUpdateHost(ProgressSink& progress) : progress_(progress) {}
    ProgressSink& gauge() override { return progress_; }
    std::string developerImageFolder() override { return ReadDeveloperFiles().imageFolder; }
    void showNotice(const OperationEnd& notice) override { platform::ShowOperationEnd(notice); }

private:
    ProgressSink& progress_;
};

}  // namespace

CDialogWelcome::CDialogWelcome(QWidget* parent) : CSAPrefsSubDlg(kWelcomeDialogId, parent) {
    const PixelRect client = DialogToPixels(kTemplate);
    // No child exists yet. Qt holds back a hidden widget's resize event until it is shown, so
    // applyLayout does not run on unset pointers.
    resize(client.width(), client.height());
    browser_ = new HelpBrowser(this);
    browser_->setOpenExternalLinks(true);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Help and Device Update stand flat on the picture.
        buttons_[i] = i < 2 ? new FlatButton(kCaptions[i], this) : new QPushButton(kCaptions[i], this);
        buttons_[i]->setAutoDefault(false);
    }
    buttons_[0]->setText(chinese() ? QStringLiteral("使用帮助") : QStringLiteral("UserManu"));
    upload_ = new QPushButton("T5_Upload", this);
    upload_->setAutoDefault(false);
    upload_->setGeometry(toQRect(DialogToPixels(kUpload)));
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->setValue(0);
    status_ = new QLabel("Static", this);
    status_->lower();
    sink_ = std::make_unique<ProgressBarSink>(progress_);

    WelcomeFrame placed{};
    placed.browser = DialogToPixels(kBrowser);
    placed.progress = DialogToPixels(kProgress);
    // The label shares the progress bar's rectangle and was lowered, so the bar covers it.
    placed.status = placed.progress;
    for (std::size_t i = 0; i < kButtons.size(); ++i) placed.buttons[i] = DialogToPixels(kButtons[i]);
    // Taken from the template's places at the template's size, before any layout. Later layouts
    // start from these margins and not from the current places, so rounding does not build up over
    // resizes.
    margins_ = CaptureWelcomeMargins(placed, client.width(), client.height());
    applyLayout();

    browser_->hide();
    LoadResourcePicture(kBackgroundId, QStringLiteral("PNG"), background_);

    connect(buttons_[0], &QPushButton::clicked, this, &CDialogWelcome::OnHelp);
    connect(buttons_[1], &QPushButton::clicked, this, &CDialogWelcome::OnDeviceUpdate);
    connect(buttons_[2], &QPushButton::clicked, this, [] { RunOneWireCsvDecoder(); });
    connect(buttons_[3], &QPushButton::clicked, this, &CDialogWelcome::OnFlashCh103);
    connect(buttons_[4], &QPushButton::clicked, this, &CDialogWelcome::OnCh103Console);
    connect(buttons_[5], &QPushButton::clicked, this, &CDialogWelcome::OnFlash030);
    connect(upload_, &QPushButton::clicked, this, &CDialogWelcome::OnDumpSysconfig);
}

CDialogWelcome::~CDialogWelcome() {
    // The pointer is null unless a check is under way. The join below sends no stop request of its
    // own: without an earlier StopForClose it waits for the job's natural end.
    if (manualCheck_) manualCheck_->abort();
    worker_.join();
}

WelcomeFrame CDialogWelcome::frame() const {
    const auto pixels = [](const QWidget* w) {
        // Right and bottom are one past the last pixel: x 10 and width 50 give 60, where
        // QRect::right() would give 59.
        return PixelRect{w->x(), w->y(), w->x() + w->width(), w->y() + w->height()};
    };
    WelcomeFrame f{pixels(browser_), pixels(progress_), pixels(status_), {}};
    for (std::size_t i = 0; i < buttons_.size(); ++i) f.buttons[i] = pixels(buttons_[i]);
    return f;
}

void CDialogWelcome::applyLayout() {
    const WelcomeFrame f = LayoutFrame(margins_, width(), height());
    browser_->setGeometry(toQRect(f.browser));
    progress_->setGeometry(toQRect(f.progress));
    status_->setGeometry(toQRect(f.status));
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setGeometry(toQRect(f.buttons[i]));
    update();
}

void CDialogWelcome::resizeEvent(QResizeEvent* event) {
    CSAPrefsSubDlg::resizeEvent(event);
    applyLayout();
}

void CDialogWelcome::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isNull()) {
        painter.fillRect(rect(), Qt::white);
    } else {
        painter.drawImage(rect(), background_);
    }
}

void CDialogWelcome::OnHelp() {
    if (helpShown_ != 0) {
        browser_->hide();
        helpShown_ = 0;
        return;
    }
    // One check at a time. The QPointer clears itself when the socket is deleted, which lets a
    // later click start a new one.
    if (manualCheck_) return;
    const auto manual = OnlineManual(GetIniString("Developer", "ManualAddress"), chinese());
    if (!manual) {
        showLocalHelp();
        return;
    }
    // The site's check: connected within the time, the manual opens in the desktop's
    // browser; otherwise the local pages show.
    auto* socket = new QTcpSocket(this);
    manualCheck_ = socket;
    const QUrl url(QString::fromStdString(manual->url));
    // Only the connection matters, so the socket is dropped at once without sending anything.
    connect(socket, &QTcpSocket::connected, this, [this, socket, url] {
        socket->abort();
        socket->deleteLater();
        openManual(url);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        socket->deleteLater();
        showLocalHelp();
    });
    // The socket is the timer's context: once it is deleted the call is dropped, so a check that
    // has ended does not time out later.
    QTimer::singleShot(kManualCheckMs, socket, [this, socket] {
        if (socket->state() == QAbstractSocket::ConnectedState) return;
        // Cut off before the abort, so no further signal from this socket can open the help a
        // second time.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        showLocalHelp();
    });
    socket->connectToHost(QString::fromStdString(manual->host), static_cast<quint16>(manual->port));
}

void CDialogWelcome::openManual(const QUrl& url) { QDesktopServices::openUrl(url); }

// Every show loads the page again.
void CDialogWelcome::showLocalHelp() {
    const QString path = QString::fromStdString(LocalHelpPath(HelpPagesFolder(GetProgramFolder()), chinese()));
    // QTextBrowser does not reload a page that is already current; the empty address in between
    // makes the same path count as new.
    browser_->setSource(QUrl());
    browser_->setSource(QUrl::fromLocalFile(path));
    browser_->show();
    browser_->raise();
    helpShown_ = 1;
}

bool CDialogWelcome::startOperation(int operation,
                                    std::function<OperationEnd(KestrinBox&, const DeveloperFiles&)> job) {
    KestrinBox* box = g_pWorkbenchBox;
    if (box == nullptr || worker_.busy()) return false;
    // Box and settings are captured at the click, on the page's thread, so changing the settings
    // later does not affect a running job. The caller learns of a refusal only from the false
    // result.
    return worker_.start(operation, [this, box, files = ReadDeveloperFiles(), job = std::move(job)] {
        ends_.queue(this, job(*box, files));
    });
}

void CDialogWelcome::OnDeviceUpdate() {
    KestrinBox* box = g_pWorkbenchBox;
    if (box == nullptr) return;
    const auto boxUpdate = [this, box] {
        WelcomeUpdateHost host(*sink_);
        platform::ShowOperationEnd(RunBoxUpdate(*box, kWelcomeUpdateProfile, host));
        QMetaObject::invokeMethod(this, [this] { buttons_[1]->setEnabled(true); }, Qt::QueuedConnection);
    };
    const auto started = StartDeviceUpdate(*box, worker_, ReadDeveloperFiles(), *sink_, boxUpdate,
                                           [this](const OperationEnd& end) { ends_.queue(this, end); });
    platform::ShowOperationEnd(started.end);
    // Only this outcome disables the button, because boxUpdate is what enables it again; after
    // another outcome it would stay off.
    if (started.value == DeviceUpdateStart::BoxUpdate) buttons_[1]->setEnabled(false);
}

void CDialogWelcome::OnFlashCh103() {
    startOperation(welcome_operation::kFlashCh103,
                   [this](KestrinBox& box, const DeveloperFiles& files) { return FlashCh103(box, files, *sink_); });
}

void CDialogWelcome::OnFlash030() {
    startOperation(welcome_operation::kFlash030,
                   [this](KestrinBox& box, const DeveloperFiles& files) { return Flash030(box, files, *sink_); });
}

void CDialogWelcome::OnDumpSysconfig() {
    // The dump asks this callback whether to stop, which is how StopForClose reaches it.
    startOperation(welcome_operation::kDump, [this](KestrinBox& box, const DeveloperFiles& files) {
        return DumpBoxMemory(box, files.dumpFile, [this] { return worker_.stopRequested(); });
    });
}

void CDialogWelcome::StopForClose() { worker_.requestStop(); }

std::string CDialogWelcome::OperationWaitText() const {
    std::string text;
    // With a step of "page 3" a dump gives "Waiting for the memory dump to end: page 3...";
    // without a step the colon is left out. An operation not listed gives an empty text.
    switch (worker_.operation()) {
        case welcome_operation::kBurn:
        case welcome_operation::kBoxUpdate: text = "Waiting for the device update to end"; break;
        case welcome_operation::kFlashCh103:
        case welcome_operation::kFlash030: text = "Waiting for the co-processor flash to end"; break;
        case welcome_operation::kDump: text = "Waiting for the memory dump to end"; break;
        default: return {};
    }
    const std::string step = worker_.step();
    return text + (step.empty() ? std::string() : ": " + step) + "...";
}

void CDialogWelcome::OnCh103Console() {
    KestrinBox* box = g_pWorkbenchBox;
    if (box == nullptr) return;
    // exec blocks this method until the console closes, so the console can live on the stack and
    // use the box by reference.
    CDialogT113 console(*box, this);
    console.exec();
}
