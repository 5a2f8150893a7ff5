#include <gtest/gtest.h>

#include <QApplication>

#include "lcd/screen_control.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/crvt_dlg.h"
#include "workbench/tool_pages/cdialog_welcome.h"

namespace {

using tool_testing::ToolBench;

int argc = 1;
char appName[] = "cdialog_welcome_test";
char* argv[] = {appName, nullptr};

class WelcomePage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    }
    WelcomePage() { g_pWorkbenchBox = bench.box.get(); }
    ~WelcomePage() override {
        g_pWorkbenchBox = nullptr;
        g_WorkbenchLanguage = 9;
    }
    ToolBench bench;
};

TEST_F(WelcomePage, HelpInChineseWithoutAManualShowsTheLocalPageAndToggles) {
    g_WorkbenchLanguage = 4;
    CDialogWelcome page(nullptr);
    EXPECT_EQ(page.helpButton()->text(), QStringLiteral("使用帮助"));
    EXPECT_TRUE(page.browser()->isHidden());
    page.OnHelp();
    EXPECT_FALSE(page.browser()->isHidden());
    EXPECT_TRUE(page.browser()->source().toLocalFile().endsWith("web/ch/index.html"));
    page.OnHelp();
    EXPECT_TRUE(page.browser()->isHidden());
    EXPECT_FALSE(page.helpShown());
    page.OnHelp();
    EXPECT_FALSE(page.browser()->isHidden());
}

TEST_F(WelcomePage, EnglishHelpAndCaption) {
    CDialogWelcome page(nullptr);
    EXPECT_EQ(page.helpButton()->text(), "UserManu");
    page.OnHelp();
    EXPECT_TRUE(page.browser()->source().toLocalFile().endsWith("web/en/index.html"));
}

TEST_F(WelcomePage, ResizingKeepsTheBrowsersMarginsAndTheButtonsSizes) {
    CDialogWelcome page(nullptr);
    page.show();
    const QSize start = page.size();
    const WelcomeFrame before = page.frame();
    page.resize(start.width() + 120, start.height() + 80);
    const WelcomeFrame after = page.frame();
    EXPECT_EQ(page.width() - after.browser.right, start.width() - before.browser.right);
    EXPECT_EQ(page.height() - after.browser.bottom, start.height() - before.browser.bottom);
    for (std::size_t i = 0; i < after.buttons.size(); ++i) {
        EXPECT_EQ(after.buttons[i].width(), before.buttons[i].width()) << i;
        EXPECT_EQ(after.buttons[i].height(), before.buttons[i].height()) << i;
        EXPECT_EQ(page.height() - after.buttons[i].bottom, start.height() - before.buttons[i].bottom) << i;
    }
}

}  // namespace
