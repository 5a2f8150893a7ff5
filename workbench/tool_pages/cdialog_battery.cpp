/*
 * Builds the battery page's controls and keeps the slow box traffic off the page's thread. Dumps,
 * the full register read and the logged test go through StartOperation to worker_, where
 * runOperation does the job; the monitor's refresh, Rx and Tx go to exchanges_. Results come back
 * through ends_ or a queued call, so widgets are filled on the page's thread. Widget text and
 * g_pWorkbenchBox are read there too, before a job is handed over. Closing needs StopForClose
 * first and join after it, as in the destructor.
 */
#include "workbench/tool_pages/cdialog_battery.h"

#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>

#include <algorithm>

#include "link/kestrin_box.h"
#include "platform/prompts.h"
#include "workbench/crvt_dlg.h"
#include "workbench/dialog_units.h"
#include "workbench/tools/battery_dumps.h"
#include "workbench/tools/battery_operations.h"
#include "workbench/tools/battery_tx_test.h"
#include "workbench/tools/tool_ends.h"
#include "workbench/widgets/column_widths.h"

namespace {

constexpr std::uint32_t kBatteryDialogId = 227;
using Exchange = BatteryExchangeQueue::Kind;

QRect place(int x, int y, int w, int h) {
    const PixelRect r = DialogToPixels({x, y, w, h});
    return {r.left, r.top, r.width(), r.height()};
}

QFont courier() {
    QFont font("Courier");
    font.setPixelSize(17);
    font.setWeight(QFont::Bold);
    return font;
}

// Item n holds code n as two capital hex digits, so index 10 reads "0A" and 255 reads "FF". The
// combo is editable, so its text can be something that is not in the list.
QComboBox* codeCombo(QWidget* parent, QRect where, const QFont& font) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setGeometry(where);
    combo->setFont(font);
    for (int code = 0; code < 256; ++code) combo->addItem(QString::asprintf("%02X", code));
    combo->setCurrentIndex(0);
    return combo;
}

QPlainTextEdit* dataEdit(QWidget* parent, QRect where, const QFont& font) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setGeometry(where);
    edit->setFont(font);
    // Tab walks on to the next control, as in the page's other fields.
    edit->setTabChangesFocus(true);
    return edit;
}

// Reads the text and not the index: a typed code, or one put there by the arrows through
// setEditText, need not be the selected item.
std::string text(const QComboBox* combo) { return combo->currentText().toStdString(); }

// The edits hold "\n"; the hex helpers expect Windows' "\r\n".
QString toEdit(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

}  // namespace

CDialogBattery::CDialogBattery(QWidget* parent) : CSAPrefsSubDlg(kBatteryDialogId, parent) {
    const QFont font = courier();
    auto* group = new QGroupBox("SMB_Read_Write", this);
    group->setGeometry(place(315, 3, 302, 200));
    list_ = new CWpListCtrl(this);
    list_->setGeometry(place(7, 7, 300, 230));
    rows_ = new QStandardItemModel(0, 4, list_);
    list_->setModel(rows_);
    monitor_ = button("Battery Monitor", 7, 242, 80, 16);
    QPushButton* readAll = button("Battery Reg Read All", 92, 242, 90, 16);
    auto* bound = new QLineEdit(this);
    bound->setGeometry(place(190, 243, 110, 14));
    // codeRow sets txCode_ through its reference parameter, as the later call does for rxCode_;
    // the slots read both, so the rows must be built before a click can arrive.
    QPushButton* tx = codeRow("Tx", 16, txCode_, font);
    QPushButton* txTemplate = button("*", 434, 16, 14, 14);
    txData_ = dataEdit(this, place(322, 34, 288, 62), font);
    QPushButton* rx = codeRow("Rx", 104, rxCode_, font);
    rxData_ = dataEdit(this, place(322, 122, 288, 74), font);
    QPushButton* test = button("Test", 315, 210, 70, 16);
    QPushButton* test2 = button("Test2", 390, 210, 70, 16);
    QPushButton* test3 = button("Test3", 465, 210, 70, 16);
    QPushButton* dump48 = button("48_CMD_CONFIG(18000)", 315, 232, 100, 16);
    QPushButton* dump65 = button("65_CMD_CONFIG", 420, 232, 90, 16);
    QPushButton* dump67 = button("67_CMD_33000", 515, 232, 95, 16);
    QPushButton* dumpA1 = button("A1_6C_CMD_DNVD_SRAM", 315, 254, 130, 16);
    progress_ = new QProgressBar(this);
    progress_->setGeometry(place(0, 322, 624, 12));
    progress_->setTextVisible(false);
    progress_->setValue(0);
    sink_ = std::make_unique<ProgressBarSink>(progress_);

    connect(monitor_, &QPushButton::clicked, this, &CDialogBattery::OnMonitor);
    connect(readAll, &QPushButton::clicked, this, &CDialogBattery::OnReadAllRegisters);
    connect(tx, &QPushButton::clicked, this, &CDialogBattery::OnTx);
    connect(rx, &QPushButton::clicked, this, &CDialogBattery::OnRx);
    connect(test3, &QPushButton::clicked, this, &CDialogBattery::OnCheckImageCrc);
    connect(txTemplate, &QPushButton::clicked, this, [this] { txData_->setPlainText(toEdit(kTxDataTemplate)); });
    const std::pair<QPushButton*, int> operations[] = {
        {test, battery_operation::kTxTest},  {test2, battery_operation::kClearRx}, {dump48, battery_operation::kDump48},
        {dump65, battery_operation::kDump65}, {dump67, battery_operation::kDump67}, {dumpA1, battery_operation::kDumpA1},
    };
    operationButtons_.push_back(readAll);
    for (const auto& [pushed, operation] : operations) {
        connect(pushed, &QPushButton::clicked, this, [this, op = operation] { StartOperation(op); });
        operationButtons_.push_back(pushed);
    }
    timer_.setInterval(kMonitorMs);
    connect(&timer_, &QTimer::timeout, this, &CDialogBattery::OnTimer);
    initRegisterList();
}

// The stop request comes before the join so that the wait is cut short; the join must come before
// the members go, since running jobs still use this page, its sink and its queues.
CDialogBattery::~CDialogBattery() {
    StopForClose();
    join();
}

void CDialogBattery::join() {
    worker_.join();
    exchanges_.waitIdle();
}

void CDialogBattery::StopForClose() {
    // Read by saveDump on the page's thread, so a dump whose end is delivered after this point is
    // not offered for saving.
    exiting_ = true;
    timer_.stop();
    worker_.requestStop();
    exchanges_.stopReads();
}

std::string CDialogBattery::OperationWaitText() const {
    // A write is named first, since a stop does not cut it short, then the logged test, then other
    // work. With a step of "block 3" a dump gives "Stopping the battery reads (block 3)."; with
    // nothing to wait for the text is empty.
    if (exchanges_.writing()) return "Waiting for the battery write (Tx) to finish.";
    const std::string step = worker_.step();
    const std::string at = step.empty() ? std::string() : " (" + step + ")";
    if (worker_.operation() == battery_operation::kTxTest) return "Waiting for the battery test to finish its pass" + at + ".";
    if (busy()) return "Stopping the battery reads" + at + ".";
    return {};
}

QPushButton* CDialogBattery::button(const char* caption, int x, int y, int w, int h) {
    auto* pushed = new QPushButton(caption, this);
    pushed->setGeometry(place(x, y, w, h));
    pushed->setAutoDefault(false);
    return pushed;
}

// The send or read button, its code combo and the two arrows that step the code; the arrows
// are named "txDown", "txUp", "rxDown", "rxUp".
QPushButton* CDialogBattery::codeRow(const char* caption, int y, QComboBox*& combo, const QFont& font) {
    QPushButton* pushed = button(caption, 322, y, 30, 14);
    combo = codeCombo(this, place(356, y, 40, 14), font);
    const QString name = QString::fromLatin1(caption).toLower();
    const std::pair<const char*, int> arrows[] = {{"<", -1}, {">", 1}};
    // In dialog units the arrows start at 400 and 416, each 14 wide, which leaves the Tx row's "*"
    // at 434 clear of them.
    int x = 400;
    for (const auto& [arrow, step] : arrows) {
        QPushButton* stepper = button(arrow, x, y, 14, 14);
        stepper->setObjectName(name + (step < 0 ? "Down" : "Up"));
        connect(stepper, &QPushButton::clicked, this, [edit = combo, by = step] {
            edit->setEditText(QString::fromStdString(StepCommandCode(text(edit), by)));
        });
        x += 16;
    }
    return pushed;
}

void CDialogBattery::initRegisterList() {
    list_->setFont(courier());
    list_->setShowGrid(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionsClickable(false);
    rows_->setHorizontalHeaderLabels({"Reg_ID", "Descriptor", "Data", "UNIT"});
    for (const BatteryListRow& row : BatteryListRows()) {
        QList<QStandardItem*> items;
        // The null entry stands for the Data column: it makes an empty item, so that showRows
        // finds an item to write to at column 2.
        for (const std::string* cell : {&row.id, &row.name, static_cast<const std::string*>(nullptr), &row.unit}) {
            auto* item = new QStandardItem(cell != nullptr ? QString::fromStdString(*cell) : QString());
            item->setEditable(false);
            items.append(item);
        }
        for (int column = 1; column < 4; ++column) items[column]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows_->appendRow(items);
    }
    // Every name, unit and heading whole ("RelativeStateOfCharge" is wider than its design
    // share); what they leave is shared as designed, 4, 12, 9 and 4 thirtieths.
    list_->ensurePolished();
    const QAbstractItemView& view = *list_;  // the table's own measure, public from here
    // A column's floor is the larger of its cell hint and its heading hint: 90 for the cells and
    // 60 for the heading give 90.
    std::vector<int> needs;
    for (int column = 0; column < rows_->columnCount(); ++column)
        needs.push_back(std::max(view.sizeHintForColumn(column), list_->horizontalHeader()->sectionSizeHint(column)));
    const std::vector<int> widths = ColumnWidths({4, 12, 9, 4}, 30, needs, list_->width() - 2 * list_->frameWidth());
    for (int column = 0; column < rows_->columnCount(); ++column)
        list_->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}

// Entry n goes to row n. An empty entry leaves the cell's earlier value standing, and entries
// beyond the last row are dropped.
void CDialogBattery::showRows(const std::vector<std::optional<std::string>>& texts) {
    for (std::size_t row = 0; row < texts.size() && static_cast<int>(row) < rows_->rowCount(); ++row) {
        if (texts[row]) rows_->item(static_cast<int>(row), 2)->setText(QString::fromStdString(*texts[row]));
    }
}

// A toggle, so a caller that wants it off must check monitoring_ first. The first refresh comes
// one interval after the start, not at the click.
void CDialogBattery::OnMonitor() {
    if (monitoring_ == 0) {
        timer_.start();
        monitoring_ = 1;
        monitor_->setText("Stop");
    } else {
        timer_.stop();
        monitoring_ = 0;
        monitor_->setText("Monitor");
    }
}

void CDialogBattery::OnReadAllRegisters() { StartOperation(battery_operation::kReadAll); }

// A tick while a refresh, Rx or Tx runs or waits is skipped.
void CDialogBattery::OnTimer() {
    KestrinBox* box = g_pWorkbenchBox;
    if (box == nullptr) return;
    exchanges_.startIfIdle(Exchange::Read, [this, box] {
        auto [texts, end] = RefreshBatteryList(*box);
        // A refresh that failed or stopped says so once: the monitor ends rather than say it every tick.
        const bool whole = texts.size() == BATTERY_LIST_COMMANDS.size() &&
                           std::all_of(texts.begin(), texts.end(), [](const auto& t) { return t.has_value(); });
        // whole is worked out before texts is moved into the lambda. Values that did arrive are
        // shown even when others are missing.
        ends_.queue(this, end, [this, whole, texts = std::move(texts)] {
            showRows(texts);
            // The user may have stopped the monitor while the refresh ran; without the check
            // OnMonitor would switch it on again.
            if (!whole && monitoring_ != 0) OnMonitor();
        });
    });
}

void CDialogBattery::OnRx() {
    KestrinBox* box = g_pWorkbenchBox;
    if (box == nullptr) {
        platform::ShowOperationEnd(BoxNotOnlineEnd());
        return;
    }
    // The code is taken at the click, so editing the combo while the read waits its turn does not
    // change it.
    exchanges_.queue(Exchange::Read, [this, box, code = text(rxCode_)] {
        auto [shown, end] = BatteryRx(*box, code);
        ends_.queue(this, end, [this, shown = std::move(shown)] {
            if (shown) rxData_->setPlainText(toEdit(*shown));
        });
    });
}

// The data are checked here, so a text that is not bytes is said at once and nothing queued.
void CDialogBattery::OnTx() {
    KestrinBox* box = g_pWorkbenchBox;
    if (box == nullptr) {
        platform::ShowOperationEnd(BoxNotOnlineEnd());
        return;
    }
    auto [request, refused] = PrepareBatteryTx(text(txCode_), txData_->toPlainText().toStdString());
    if (!request) {
        platform::ShowOperationEnd(refused);
        return;
    }
    // The prepared request is moved into the job, so later edits to the fields do not alter what
    // is sent.
    exchanges_.queue(Exchange::Write,
                     [this, box, request = std::move(*request)] { ends_.queue(this, SendBatteryTx(*box, request)); });
}

void CDialogBattery::OnCheckImageCrc() { platform::ShowOperationEnd(CheckImageCrc()); }

bool CDialogBattery::StartOperation(int operation) {
    // The new serial is kept only once the worker accepts the job. If 3 is running and a second
    // start is refused, 4 is dropped and the end of 3 still matches.
    const unsigned serial = operationSerial_ + 1;
    const bool started = worker_.start(operation, [this, operation, serial, box = g_pWorkbenchBox] {
        runOperation(operation, box);
        QMetaObject::invokeMethod(this, [this, serial] { operationEnded(serial); }, Qt::QueuedConnection);
    });
    if (!started) return false;
    // The end is posted to the page's thread, which is still in this method, so even a job that
    // finishes at once finds its serial stored.
    operationSerial_ = serial;
    for (QPushButton* pushed : operationButtons_) pushed->setEnabled(false);
    return true;
}

// The job's last step was to send this, so its thread is ending: the join does not wait on
// the box. An earlier operation's end, after a later one started, changes nothing.
void CDialogBattery::operationEnded(unsigned serial) {
    if (serial != operationSerial_) return;
    worker_.join();
    for (QPushButton* pushed : operationButtons_) pushed->setEnabled(true);
}

// A dump that ends as the workbench closes asks for no file: it says it was not saved.
void CDialogBattery::saveDump(const BatteryDump& dump) {
    if (exiting_) {
        platform::prompts().messageBox(kDumpNotSavedText, platform::MessageKind::Warning);
        return;
    }
    // Failed blocks are zeros, not data: said before they can be saved.
    platform::ShowOperationEnd(dump.failure);
    platform::ShowOperationEnd(SaveBatteryDump(dump));
}

// On the worker. Without a box the exchanges fail as with the link down.
void CDialogBattery::runOperation(int operation, KestrinBox* box) {
    // Handled before the box is looked at, so the clear works without one. It is posted because a
    // widget may be touched only on the page's thread.
    if (operation == battery_operation::kClearRx) {
        QMetaObject::invokeMethod(this, [this] { rxData_->clear(); }, Qt::QueuedConnection);
        return;
    }
    // Nothing is shown in this case; the job returns and the end posted by StartOperation enables
    // the buttons again.
    if (box == nullptr) return;
    if (operation == battery_operation::kReadAll) {
        auto [texts, end] = RefreshBatteryList(*box);
        ends_.queue(this, end, [this, texts = std::move(texts)] { showRows(texts); });
    } else if (operation == battery_operation::kTxTest) {
        ends_.queue(this, RunTxTest(*box, kBatteryLogName));
    } else if (auto [dump, stopped] = ReadBatteryDump(*box, operation, *sink_); dump) {
        // The remaining operations are the dumps. One read gives either a dump, which goes to
        // saveDump on the page's thread, or the end in stopped, which is still in scope in the
        // else branch.
        QMetaObject::invokeMethod(this, [this, dump = std::move(*dump)] { saveDump(dump); }, Qt::QueuedConnection);
    } else {
        ends_.queue(this, stopped);
    }
}
