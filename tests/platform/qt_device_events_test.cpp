/*
 * Checks that device events raised on another thread reach the handler through the UI thread's
 * event queue, in the order sent. Each test joins its watcher thread before it pumps, so the queue
 * is complete by then, and processEvents does the delivery. In one test the receiver is alive at
 * that point, in the other it has been destroyed with an event pending.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <memory>
#include <thread>
#include <vector>

#include "platform/qt/qt_device_events.h"

namespace {

using platform::DeviceEvent;

// QCoreApplication keeps references to these, so they must live as long as it does and cannot be
// locals of the setup.
int argc = 1;
char appName[] = "qt_device_events_test";
char* argv[] = {appName, nullptr};

class QtDeviceEventsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A process can hold only one application object, so one that already exists is used as it
        // is.
        if (QCoreApplication::instance() == nullptr) app_ = new QCoreApplication(argc, argv);
    }
    static QCoreApplication* app_;
};
QCoreApplication* QtDeviceEventsTest::app_ = nullptr;

struct Delivery {
    DeviceEvent event;
    std::thread::id thread;
};

TEST_F(QtDeviceEventsTest, QueuesEventsInOrderToTheUiThread) {
    QObject window;
    std::vector<Delivery> delivered;
    platform::QtDeviceEvents sink(&window, [&](const DeviceEvent& e) {
        // Needs no lock: the handler runs inside processEvents, on the thread that reads the
        // vector.
        delivered.push_back({e, std::this_thread::get_id()});
    });
    const std::vector<DeviceEvent> sent = {{true, 0x03F7, 0x1120}, {false, 0x03F7, 0x1120}, {true, 0x1F3A, 0xEFA8}};

    std::thread watcher([&] {
        for (const DeviceEvent& e : sent) sink.deviceChanged(e);
    });
    watcher.join();
    EXPECT_TRUE(delivered.empty()) << "nothing runs until the UI thread takes its queue";

    QCoreApplication::processEvents();
    ASSERT_EQ(delivered.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(delivered[i].event, sent[i]);
        EXPECT_EQ(delivered[i].thread, std::this_thread::get_id());
    }
}

TEST_F(QtDeviceEventsTest, DropsEventsOfAGoneReceiver) {
    auto window = std::make_unique<QObject>();
    int calls = 0;
    platform::QtDeviceEvents sink(window.get(), [&](const DeviceEvent&) { ++calls; });
    std::thread watcher([&] { sink.deviceChanged(DeviceEvent{true, 1, 2}); });
    watcher.join();
    // The event was sent while the receiver lived, so what is tested is a delivery already under
    // way.
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

}  // namespace
