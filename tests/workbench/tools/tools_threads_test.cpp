#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/workbench/tools/shown_end.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/battery_operations.h"
#include "workbench/tools/coprocessor_console.h"
#include "workbench/tools/coprocessor_flash.h"
#include "platform/tool_worker.h"

namespace {

using tool_testing::Shown;
using tool_testing::ToolBench;

// The monitor's timer refreshes the list on the window's thread while operation 1 does on
// the worker: both write the register table.
TEST(ToolThreads, TheMonitorAndOperationOneRefreshTogether) {
    ToolBench b;
    platform::ToolWorker worker;
    ASSERT_TRUE(worker.start(1, [&] {
        for (int i = 0; i < 50; ++i) Shown(RefreshBatteryList(*b.box));
    }));
    for (int i = 0; i < 50; ++i) {
        const auto texts = Shown(RefreshBatteryList(*b.box));
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[0], " 25");
    }
    worker.join();
}

// The console's poll never reads a flasher's reply: a frame in flight makes it skip.
TEST(ToolThreads, ThePollSkipsWhileAFlashFrameRuns) {
    ToolBench b;
    b.writeImage("T113_6240_APP.bin", 4096);
    std::atomic<bool> done{false};
    platform::ToolWorker worker;
    ASSERT_TRUE(worker.start(4, [&] {
        Shown(FlashCh103(*b.box, b.files, b.progress));
        done = true;
    }));
    int failures = 0;
    while (!done) {
        const auto r = ConsolePoll(*b.box, true, false);
        // Polls that fall after the chip left its application get an error status, never a
        // flasher's frame taken for their own.
        if (r && r->status != "Success!" && r->status != "Rx Data error!") ++failures;
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"ok!"}));
}

}  // namespace
