/*
 * Runs a small console dialog whose exchanges with the co-processor happen on a worker while the
 * widgets stay on the window's thread. The timer drives it: each tick starts a waiting Set first,
 * else a poll if reading is on and nothing is running. Results return as queued calls to the
 * dialog. Closing goes through done, which may have to wait for the worker and is then called a
 * second time.
 */
#include "workbench/tools/qt/cdialog_t113.h"

#include <QFont>
#include <QMetaObject>

#include "link/kestrin_box.h"
#include "workbench/tools/tool_ends.h"

namespace {

constexpr int kPollOperation = 1;
constexpr int kSetOperation = 2;

// Dialog units of the template's font to pixels.
QRect dlu(int x, int y, int w, int h) {
    // Integer division drops the fraction: 21, 25, 84, 22 becomes 31, 40, 126, 35 pixels.
    return {x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8};
}

QLineEdit* edit(QWidget* parent, const QString& text, QRect where, const QFont& font) {
    auto* e = new QLineEdit(text, parent);
    e->setGeometry(where);
    e->setFont(font);
    return e;
}

QCheckBox* check(QWidget* parent, const QString& caption, QRect where, bool checked) {
    auto* c = new QCheckBox(caption, parent);
    c->setGeometry(where);
    c->setChecked(checked);
    return c;
}

}  // namespace

// An end still on its way to the dialog counts as running, so a close waits for it as well as for
// the worker. The finish callback calls done again with the result kept from the first try.
CDialogT113::CDialogT113(KestrinBox& box, QWidget* parent)
    : QDialog(parent),
      box_(box),
      close_(this, {.running = [this] { return worker_.busy() || ends_.waiting(); },
                    .stop = [this] { worker_.requestStop(); },
                    .waitText = [this] { return "Closing when the exchange stops: " + worker_.step() + "..."; },
                    .show = [this](const QString& text) { status_->setText(text); },
                    .finish = [this] { done(closeResult_); }}) {
    setWindowTitle("Dialog");
    setFixedSize(dlu(0, 0, 339, 166).size());
    QFont big("Arial");
    big.setPixelSize(32);
    big.setBold(true);
    // The fields are created from top to bottom as A, C, B, while settings() hands them over as A,
    // B, C.
    numberA_ = edit(this, "5000", dlu(21, 25, 84, 22), big);
    numberC_ = edit(this, "3000", dlu(21, 54, 84, 20), big);
    numberB_ = edit(this, "9000", dlu(21, 80, 84, 20), big);
    onOff_ = check(this, "ON/OFF", dlu(21, 106, 60, 10), true);
    cvcc_ = check(this, "CV/CC", dlu(21, 120, 60, 10), true);
    oneTwo_ = check(this, "ONE/TWO", dlu(21, 134, 60, 10), false);
    set_ = new QPushButton("Set", this);
    set_->setGeometry(dlu(121, 25, 31, 105));
    read_ = check(this, "Read", dlu(188, 108, 40, 10), false);
    value_ = edit(this, "", dlu(188, 27, 84, 22), big);
    spare1_ = edit(this, "", dlu(188, 56, 84, 20), big);
    spare2_ = edit(this, "", dlu(188, 82, 84, 20), big);
    status_ = new QLabel("Static", this);
    status_->setGeometry(dlu(190, 14, 100, 10));
    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(dlu(282, 145, 50, 14));
    ok_->setDefault(true);
    connect(set_, &QPushButton::clicked, this, &CDialogT113::OnSet);
    connect(read_, &QCheckBox::clicked, this, &CDialogT113::OnReadCheck);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    timer_.setInterval(kPollMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &CDialogT113::OnTimer);
    timer_.start();
}

// The worker's functions reach the dialog's members through this, so the thread must be joined
// before any member is destroyed.
CDialogT113::~CDialogT113() {
    timer_.stop();
    // The worker never waits on this thread, so once asked it ends within its current step.
    worker_.requestStop();
    worker_.join();
}

void CDialogT113::done(int result) {
    // Stopped before the close is decided, so that no tick starts a new exchange while the close
    // waits for the current one.
    timer_.stop();
    closeResult_ = result;
    if (!close_.mayClose()) return;
    QDialog::done(result);
}

IapStopCheck CDialogT113::stopCheck() {
    return [this] { return worker_.stopRequested(); };
}

ConsoleSettings CDialogT113::settings() const {
    return {cvcc_->isChecked(), onOff_->isChecked(), oneTwo_->isChecked(), numberA_->text().toStdString(),
            numberB_->text().toStdString(), numberC_->text().toStdString()};
}

void CDialogT113::OnSet() {
    if (!box_.IsBulkOpen()) {
        platform::ShowOperationEnd(BoxNotOnlineEnd());
        return;
    }
    // A single flag, so several clicks during one exchange lead to one Set, sent with the settings
    // shown when it starts.
    setPending_ = true;
    startSet();
}

void CDialogT113::startSet() {
    if (!setPending_ || worker_.busy()) return;
    setPending_ = false;
    // Stays set until the end reaches the dialog, not just until the worker is idle, and holds
    // polls back until then.
    busy_ = 1;
    // Queued to the dialog: the destructor joins the worker first, so the dialog is there.
    worker_.start(kSetOperation, [this, block = settings()] {
        ends_.queue(this, ConsoleSet(box_, block, stopCheck()), [this] { busy_ = 0; });
    });
}

void CDialogT113::OnReadCheck() { readEnabled_ = read_->isChecked() ? 1 : 0; }

// A pending Set goes before the next poll; otherwise polls at this short interval could keep it
// waiting.
void CDialogT113::OnTimer() {
    if (worker_.busy()) return;
    if (setPending_) {
        startSet();
        return;
    }
    if (!box_.IsBulkOpen() || busy_.load() != 0 || readEnabled_ == 0) return;
    worker_.start(kPollOperation, [this] {
        const auto result = ConsolePoll(box_, true, false, stopCheck());
        // The poll gives nothing when it was skipped or stopped, and the display then keeps its
        // last texts. The result is copied into the queued call, as the worker's own copy ends
        // with this function.
        if (result) QMetaObject::invokeMethod(this, [this, r = *result] { showPoll(r); }, Qt::QueuedConnection);
    });
}

void CDialogT113::showPoll(const ConsolePollResult& result) {
    // While a close waits, the status says what for.
    if (close_.pending()) return;
    status_->setText(QString::fromStdString(result.status));
    if (result.value) value_->setText(QString::fromStdString(*result.value));
}
