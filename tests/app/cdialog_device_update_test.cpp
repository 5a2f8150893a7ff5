/*
 * Drives the device update dialog over simulated bulk and HID boxes and checks its status text,
 * buttons, progress bar, prompts and what reaches the box. open() hands both boxes to the dialog
 * and keeps raw pointers to them; letTimePass() brings their shared clock up to real time and
 * passes their device changes on; Eventually() pumps Qt events until a condition holds. The
 * operations run beside the test, so their results are waited for, and a box that has to leave or
 * return needs letTimePass() called meanwhile. The last test closes the dialog at each step that a
 * clean run has named.
 */
#include "app/cdialog_device_update.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/device_update_link.h"
#include "app/device_update_operation.h"
#include "app/device_update_texts.h"
#include "app/mirror_device_change.h"
#include "platform/usb_interface_name.h"
#include "app/mirror_ui_language.h"
#include "link/hid_records.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"
#include "tests/link/code_rom_fixture.h"
#include "tests/support/close_at_step.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_services.h"
#include "tests/support/step_gate.h"

namespace {

// Pumps events for up to 5 ms at a time and then tests the condition, on the caller's thread, for
// about 30 s of real time at most. The condition may do work of its own, as those that call
// letTimePass() do.
bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (condition()) return true;
    }
    return false;
}

// Small built-in images, so that a burn over the HID link stays short; counts its loads.
class SmallCodeRoms final : public CodeRomSource {
public:
    // Makes itself the source for the whole program. The destructor sets nullptr, not the source
    // before it, so with two sources alive the test has to set the one it wants.
    SmallCodeRoms() { setCodeRomSource(this); }
    ~SmallCodeRoms() override { setCodeRomSource(nullptr); }
    std::span<const std::uint8_t> codeRom(int resourceId) override {
        ++loads;
        // The span points into images, so an entry must stay unchanged while a burn may read it.
        // An unknown id gives an empty span, which the dialog reports as a failed load.
        const auto it = images.find(resourceId);
        if (it == images.end()) return {};
        return it->second;
    }
    std::map<int, std::vector<std::uint8_t>> images;
    std::atomic<int> loads{0};
};

std::vector<std::uint8_t> bytes(std::size_t length) {
    std::vector<std::uint8_t> v(length);
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(i * 11 + 3);
    return v;
}

sim::SimBoxConfig bulkBox(sim::BusState state) {
    sim::SimBoxConfig c;
    c.state = state;
    c.deviceId = 0xC035;  // built-in image 241
    // The 16384-byte download makes 16 blocks of this size, which is where the bar's 26 comes
    // from: 16 + 10.
    c.blockSize = 1024;
    return c;
}

sim::SimHidConfig hidBox(bool present, std::uint32_t boxType = 0x113, std::uint8_t mode = box_mode::kApplication) {
    sim::SimHidConfig c;
    c.present = present;
    c.boxType = boxType;
    c.mode = mode;
    return c;
}

// The dialog over a simulated box whose time follows the wall clock (the operations wait in
// real sleeps); its device changes reach the dialog as the watcher would hand them over.
class DeviceUpdateDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    // The dialog owns both boxes; usb and hid are borrowed and valid only as long as this dialog
    // lives. Both boxes share the fixture's clock.
    void open(sim::SimBoxConfig bulkConfig, sim::SimHidConfig hidConfig, std::uint16_t language = kMirrorUiEnglish) {
        auto bulkOwned = std::make_unique<sim::SimBox>(clock, bulkConfig);
        auto hidOwned = std::make_unique<sim::SimHidBox>(clock, hidConfig);
        usb = bulkOwned.get();
        hid = hidOwned.get();
        dialog = std::make_unique<CDialogDeviceUpdate>(std::move(bulkOwned), std::move(hidOwned), language);
        dialog->OnInitDialog();
        dialog->show();
    }
    void TearDown() override {
        if (dialog) {
            // An operation may be waiting for simulated time, so it is run out before the dialog
            // goes. Tests that reset the dialog themselves skip this.
            EXPECT_TRUE(runToEnd());
        }
        dialog.reset();
    }
    void letTimePass() {
        const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const auto behind = real.count() - static_cast<long long>(clock.now());
        // Transfers move the simulated clock too, so it can be ahead. At 120 ms real and 100
        // simulated it moves by 20; at 150 simulated it stays, as a negative difference would turn
        // into a huge unsigned one.
        if (behind > 0) clock.advance(static_cast<std::uint64_t>(behind));
        // Polled after the clock has moved and before the events are taken, so that what has just
        // become due reaches the dialog in this call.
        usb->poll();
        hid->poll();
        for (const auto& e : usb->takeEvents()) dialog->OnDeviceChange(e);
        for (const auto& e : hid->takeEvents()) dialog->OnDeviceChange(e);
    }
    bool runToEnd() {
        return Eventually([&] {
            letTimePass();
            return !dialog->operationRunning();
        });
    }
    QString status() const { return dialog->findChild<QPlainTextEdit*>()->toPlainText(); }
    bool statusBecomes(const QString& text) {
        // Pumps events but does not move the simulated clock or hand over device changes: after
        // unplug(), call letTimePass() first.
        return Eventually([&] { return status() == text; });
    }
    QPushButton* button(const char* caption) const {
        // Found by the shown caption, so it depends on the dialog's language; nullptr when no
        // button has it.
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == QString::fromUtf8(caption)) return b;
        }
        return nullptr;
    }
    QProgressBar* progress() const { return dialog->findChild<QProgressBar*>(); }

    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    testing_support::RecordingPrompts prompts;
    sim::SimClock clock;
    sim::SimBox* usb = nullptr;
    sim::SimHidBox* hid = nullptr;
    // Declared last and so destroyed first, while the clock its boxes run on still exists.
    std::unique_ptr<CDialogDeviceUpdate> dialog;
};

// The text field returns line ends as a single newline, so the description's pairs are turned into
// the same before comparing.
QString online(const KestrinBox& box) { return QString::fromStdString("Online" + box.UsbDescription()).replace("\r\n", "\n"); }

TEST_F(DeviceUpdateDialog, ABoxInItsApplicationIsOnlineAndUpdateRunsTheBoxUpdate) {
    box_testing::GeneratedCodeRoms roms;
    open(bulkBox(sim::BusState::Application), hidBox(false));
    // The expected status below is built once, from the open link's description, so the link has
    // to be up first.
    ASSERT_TRUE(Eventually([&] { return dialog->box().IsBulkOpen(); }));
    ASSERT_TRUE(statusBecomes(online(dialog->box())));
    EXPECT_TRUE(status().startsWith("Online")) << "followed directly by the description";
    EXPECT_EQ(dialog->windowTitle(), "Device update V4.81");
    ASSERT_NE(button("Quit"), nullptr);
    ASSERT_NE(button("Update"), nullptr);

    dialog->OnUpdate();
    ASSERT_TRUE(dialog->operationRunning());
    ASSERT_TRUE(Eventually([&] {
        letTimePass();
        return !button("Quit")->isEnabled();
    })) << "Exit is disabled while the update runs";
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(prompts.boxes().empty());
    // The box receives whole blocks: what the image does not fill of the 16 * 1024 bytes must
    // arrive as 0xFF.
    std::vector<std::uint8_t> image(16384, 0xFF);
    std::copy(roms.image(241).begin(), roms.image(241).end(), image.begin());
    EXPECT_EQ(usb->downloaded(), image);
    EXPECT_TRUE(Eventually([&] { return button("Quit")->isEnabled(); }));
    EXPECT_TRUE(Eventually([&] { return progress()->maximum() == 26 && progress()->value() == 0; }))
        << "range 0..blocks + 10, back to 0 after the download";
}

TEST_F(DeviceUpdateDialog, UnpluggingShowsOfflineAndClosesTheLinkPluggingShowsOnline) {
    open(bulkBox(sim::BusState::Application), hidBox(false));
    ASSERT_TRUE(statusBecomes(online(dialog->box())));
    usb->unplug();
    letTimePass();
    ASSERT_TRUE(statusBecomes("Device Offline!"));
    EXPECT_FALSE(dialog->box().IsBulkOpen());
    usb->plugIn();
    ASSERT_TRUE(Eventually([&] {
        letTimePass();
        return dialog->box().IsBulkOpen();
    }));
    EXPECT_TRUE(statusBecomes(online(dialog->box())));
}

TEST_F(DeviceUpdateDialog, ABoxOfTheLargeReportTypeIsBurnedLikeAnyOtherFrom0x08004000) {
    SmallCodeRoms roms;
    roms.images[206] = bytes(4096);  // box type 0xC100
    open(bulkBox(sim::BusState::Absent), hidBox(true, 0xC100));
    ASSERT_TRUE(statusBecomes("Online"));
    ASSERT_TRUE(Eventually([&] { return dialog->box().BoxType() == 0xC100; }));

    dialog->OnUpdate();
    ASSERT_TRUE(dialog->operationRunning());
    ASSERT_TRUE(runToEnd());
    const auto flash = hid->flash();
    ASSERT_FALSE(flash.empty()) << ::testing::PrintToString(hid->commands());
    EXPECT_EQ(flash.begin()->first, 0x08004000u);
    const auto commands = hid->commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "quit"), commands.end()) << "the whole sequence";
}

TEST_F(DeviceUpdateDialog, UpdateDoesNothingWhileAnOperationRuns) {
    SmallCodeRoms roms;
    roms.images[206] = bytes(8192);
    open(bulkBox(sim::BusState::Absent), hidBox(true, 0xC100));
    ASSERT_TRUE(Eventually([&] { return dialog->box().BoxType() == 0xC100; }));
    dialog->OnUpdate();
    ASSERT_TRUE(dialog->operationRunning());
    // The same address after the second OnUpdate() shows that the buffer being sent was not
    // replaced under the running burn.
    const auto* sending = dialog->box().FirmwareImage().data();
    dialog->OnUpdate();
    EXPECT_EQ(roms.loads, 1) << "the image being burned is not loaded again";
    EXPECT_EQ(dialog->box().FirmwareImage().data(), sending);
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(std::equal(roms.images[206].begin(), roms.images[206].begin() + 2048, hid->flash().begin()->second.begin()));
}

TEST_F(DeviceUpdateDialog, WithoutALinkOrAnImageUpdateStartsNothing) {
    SmallCodeRoms roms;
    open(bulkBox(sim::BusState::Absent), hidBox(false));
    ASSERT_TRUE(statusBecomes("Offline"));
    dialog->OnUpdate();
    EXPECT_FALSE(dialog->operationRunning());
    EXPECT_EQ(prompts.boxes(), (std::vector<std::string>{"Box is not online"}))
        << "no link: it says so";
    EXPECT_EQ(roms.loads, 0);
    // Without this, open() would build the second dialog while the first still exists. The prompts
    // belong to the fixture and stay, so the next list holds both messages.
    dialog.reset();

    open(bulkBox(sim::BusState::Absent), hidBox(true, 0x999));  // a type without a built-in image
    ASSERT_TRUE(Eventually([&] { return dialog->box().BoxType() == 0x999; }));
    dialog->OnUpdate();
    EXPECT_FALSE(dialog->operationRunning());
    EXPECT_EQ(prompts.boxes(), (std::vector<std::string>{"Box is not online",
                                                                               "Load source code failed!"}));
    EXPECT_EQ(prompts.kinds(), (std::vector<platform::MessageKind>{platform::MessageKind::Warning,
                                                                   platform::MessageKind::Error}));
    EXPECT_TRUE(hid->flash().empty());
}

TEST_F(DeviceUpdateDialog, AHidBoxInItsBootLoaderShowsIapModeAndLeavingShowsDeviceOffline) {
    open(bulkBox(sim::BusState::Absent), hidBox(true, 0x113, box_mode::kBootLoader));
    ASSERT_TRUE(statusBecomes("IAP Mode"));
    hid->unplug();
    ASSERT_TRUE(Eventually([&] {
        letTimePass();
        return status() == "Device Offline!";
    }));
    EXPECT_FALSE(dialog->box().IsHidConnected());
    dialog->OnUpdate();
    EXPECT_FALSE(dialog->operationRunning());
    EXPECT_EQ(prompts.boxes(), (std::vector<std::string>{"Box is not online"}));
}

TEST_F(DeviceUpdateDialog, AnotherDevicesNodeOrUsbDeviceLeavesTheHidLinkAlone) {
    open(bulkBox(sim::BusState::Absent), hidBox(true, 0x113));
    ASSERT_TRUE(statusBecomes("Online"));
    // The count of hello commands tells whether the link connected again; taken once "Online"
    // shows, it includes the first connection.
    const auto hellos = [&] {
        const auto commands = hid->commands();
        return std::count(commands.begin(), commands.end(), "hello");
    };
    const auto connects = hellos();
    for (const bool arrived : {true, false}) {
        for (const bool hidraw : {true, false}) dialog->OnDeviceChange({arrived, 0x046D, 0xC077, hidraw});
        // The box's own ids, but as a USB device and not as its hidraw node: the HID link goes by
        // the node. Both loops together make 6 changes, none of which may touch the link.
        dialog->OnDeviceChange({arrived, hid_usb::kVendorId, hid_usb::kFamilyProduct, false});
    }
    EXPECT_EQ(status(), "Online");
    // The link worker takes the changes in order: once the box's own leaving shows, the
    // others are done.
    hid->unplug();
    letTimePass();
    ASSERT_TRUE(statusBecomes("Device Offline!"));
    EXPECT_EQ(hellos(), connects) << "no other device made the link connect again";
}

TEST_F(DeviceUpdateDialog, ABurnEndsWithItsTextOnTheBarAndAFailureInOneErrorBox) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "refused erase" : "success");
        SmallCodeRoms roms;
        roms.images[206] = bytes(4096);
        open(bulkBox(sim::BusState::Absent), hidBox(true, 0xC100));
        ASSERT_TRUE(Eventually([&] { return dialog->box().BoxType() == 0xC100; }));
        // Injected after the link is up, just before the burn whose erase it is to refuse.
        if (fails) hid->inject({sim::HidFault::BadReply, hid_command::kErase, 0});
        dialog->OnUpdate();
        ASSERT_TRUE(dialog->operationRunning());
        ASSERT_TRUE(runToEnd());
        ASSERT_TRUE(Eventually([&] { return progress()->isTextVisible() && !progress()->format().isEmpty(); }))
            << "the burn's last word is on the bar";
        if (fails) {
            // One prompt in all: the success pass runs first and must have added none.
            ASSERT_EQ(prompts.boxes().size(), 1u);
            EXPECT_EQ(QString::fromStdString(prompts.boxes()[0]), progress()->format());
            EXPECT_EQ(prompts.kinds(), std::vector<platform::MessageKind>{platform::MessageKind::Error});
            EXPECT_TRUE(hid->flash().empty()) << "nothing burned past the refused erase";
        } else {
            EXPECT_TRUE(prompts.boxes().empty());
            EXPECT_FALSE(hid->flash().empty());
        }
        // The dialog goes before this pass's roms, whose bytes its image may still point to.
        dialog.reset();
    }
}

TEST_F(DeviceUpdateDialog, EnterAndEscapeDoNotCloseIt) {
    open(bulkBox(sim::BusState::Absent), hidBox(false));
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers before it returns, so the check needs no waiting. A plain QDialog
        // would hide on Escape and press its default button on Enter.
        QApplication::sendEvent(dialog.get(), &press);
        EXPECT_TRUE(dialog->isVisible()) << key;
    }
}

TEST_F(DeviceUpdateDialog, ShowsItsTextsInChinese) {
    open(bulkBox(sim::BusState::Absent), hidBox(false), kMirrorUiChinese);
    EXPECT_TRUE(statusBecomes(QString::fromUtf8("设备离线")));
    EXPECT_NE(button("退出"), nullptr);
    EXPECT_NE(button("升级"), nullptr);
}

TEST(DeviceUpdateTexts, InBothLanguages) {
    const DeviceUpdateTexts& zh = DeviceUpdateTextsFor(kMirrorUiChinese);
    const DeviceUpdateTexts& en = DeviceUpdateTextsFor(kMirrorUiEnglish);
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {zh.offline, "设备离线"}, {zh.iapMode, "IAP 模式"}, {zh.online, "设备在线"}, {zh.removed, "无设备连接!"},
        {zh.exitButton, "退出"},   {zh.updateButton, "升级"}, {en.offline, "Offline"}, {en.iapMode, "IAP Mode"},
        {en.online, "Online"},     {en.removed, "Device Offline!"}, {en.exitButton, "Quit"}, {en.updateButton, "Update"},
    };
    for (const auto& [shown, expected] : pairs) EXPECT_STREQ(shown, expected);
}

TEST(DeviceUpdateRule, ComparesTheInterfaceNameAsItStands) {
    // Letter case and both numbers must match: products 5780 and 5785 count as the box, while 5781
    // or vendor 2E3D do not. What follows the product's # may be there or not.
    const std::pair<const char*, bool> cases[] = {
        {"\\\\?\\USB#VID_2E3C&PID_5780#0001#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", true},
        {"\\\\?\\USB#VID_2E3C&PID_5785#", true},
        {"\\\\?\\usb#vid_2e3c&pid_5780#", false},
        {"\\\\?\\USB#VID_2E3C&PID_5781#", false},
        {"\\\\?\\USB#VID_2E3D&PID_5780#", false},
    };
    for (const auto& [name, box] : cases) EXPECT_EQ(IsDeviceUpdateBox(name), box) << name;
    EXPECT_TRUE(IsDeviceUpdateBox(platform::DeviceInterfaceName({true, 0x2E3C, 0x5780})));
    EXPECT_TRUE(IsDeviceUpdateBox(platform::DeviceInterfaceName({false, 0x2E3C, 0x5785})));
    EXPECT_FALSE(IsDeviceUpdateBox(platform::DeviceInterfaceName({true, 0x2E3C, 0x0001})));
}

}  // namespace

// The dialog closed at every step of each of its operations: the operation stops there, the
// dialog says what it waits for, and it goes once the operation's one word has been given.
// The steps come from a clean run, so a new step is covered without a new case.
struct DialogOperation {
    const char* name;
    sim::SimBoxConfig bulk;
    sim::SimHidConfig hid;
};

// Adds the wait for a link and the recording of a clean run, whose steps the closing test then
// uses as the places to close at.
class DeviceUpdateDialogClose : public DeviceUpdateDialog {
protected:
    // The box information read, over either link.
    bool linked() {
        return Eventually([&] {
            letTimePass();
            return dialog->box().IsBulkOpen() || dialog->box().BoxType() != 0;
        });
    }
    std::vector<std::string> cleanSteps(const DialogOperation& op) {
        // Made before the dialog and given no step to hold, so here it only records.
        testing_support::StepGate gate;
        open(op.bulk, op.hid);
        EXPECT_TRUE(linked());
        const std::size_t boxesBefore = prompts.boxes().size();
        dialog->OnUpdate();
        EXPECT_TRUE(dialog->operationRunning());
        EXPECT_TRUE(runToEnd());
        EXPECT_EQ(prompts.boxes().size(), boxesBefore) << op.name << ": the clean run ends without a failure";
        dialog.reset();
        return gate.steps();
    }
};

TEST_F(DeviceUpdateDialogClose, AClosingAtEveryStepOfEachOperationStopsThereAndSaysWhere) {
    SmallCodeRoms roms;
    roms.images[206] = bytes(8192);  // box type 0xC100
    box_testing::GeneratedCodeRoms boxImages;
    const DialogOperation operations[] = {
        {"box update", bulkBox(sim::BusState::Application), hidBox(false)},
        {"burn", bulkBox(sim::BusState::Absent), hidBox(true, 0xC100)},
    };
    for (const DialogOperation& op : operations) {
        // Set anew for each operation, since both sources live through the test. The cast gives
        // both branches of the conditional one pointer type.
        setCodeRomSource(std::string(op.name) == "burn" ? static_cast<CodeRomSource*>(&roms) : &boxImages);
        const std::vector<std::string> steps = cleanSteps(op);
        ASSERT_FALSE(steps.empty()) << op.name << " names its steps";
        for (std::size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE(std::string(op.name) + " closed at step " + std::to_string(k) + ", " + steps[k]);
            // Holds the operation at step k for the close. It is made before open(), so it hears
            // the operation from its first step.
            testing_support::StepGate gate(static_cast<int>(k));
            const std::size_t boxesBefore = prompts.boxes().size();
            open(op.bulk, op.hid);
            ASSERT_TRUE(linked());
            dialog->OnUpdate();
            testing_support::CloseAtTheHeldStep({*dialog, gate, steps[k], [&] { letTimePass(); }, [&] { dialog->close(); },
                                                 [&] { return dialog->statusText(); }});
            // An ASSERT that fails in the helper returns from the helper only, so the test has to
            // stop here itself.
            if (HasFatalFailure()) return;
            const std::vector<std::string> boxes = prompts.boxes();
            // A close that comes in the last steps, which must not be cut, lets it run to its end.
            if (boxes.size() == boxesBefore) {
                EXPECT_EQ(gate.steps(), steps) << "it said nothing, yet did not run to its end";
                dialog.reset();
                continue;
            }
            ASSERT_EQ(boxes.size(), boxesBefore + 1) << "one word: " << ::testing::PrintToString(boxes);
            if (std::string(op.name) == "box update") {
                // Only the beginning is compared, because advice about the boot loader may follow.
                // The step named is the last one reached, not necessarily step k.
                EXPECT_EQ(boxes.back().rfind("Update stopped: " + gate.steps().back() + ".", 0), 0u) << boxes.back();
            }
            dialog.reset();
        }
    }
    setCodeRomSource(nullptr);
}
