/*
 * Checks the arithmetic that places the welcome page's parts and the choice of its help pages.
 * CaptureWelcomeMargins turns a placed frame and its page size into margins, and LayoutFrame turns
 * margins and a page size back into a frame, so the layout tests go round that path and compare
 * with the starting frame. The help tests cover the local folder, the page within it and the
 * online manual's address.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"
#include "workbench/tool_pages/help_target.h"
#include "workbench/tool_pages/welcome_layout.h"

namespace {

// A small page 300 x 200: browser, two bars, the help button and five after it.
WelcomeFrame templateFrame() {
    WelcomeFrame f{};
    f.browser = {0, 0, 298, 140};
    f.progress = {0, 190, 300, 198};
    f.status = {0, 190, 300, 198};
    f.buttons = {{{4, 144, 40, 186},
                  {48, 144, 90, 160},
                  {48, 164, 90, 180},
                  {94, 144, 130, 186},
                  {134, 144, 170, 186},
                  {174, 144, 210, 186}}};
    return f;
}

TEST(WelcomeLayout, TheTemplateSizeGivesTheTemplateBack) {
    const WelcomeFrame placed = templateFrame();
    const WelcomeFrame f = LayoutFrame(CaptureWelcomeMargins(placed, 300, 200), 300, 200);
    EXPECT_EQ(f.browser, placed.browser);
    EXPECT_EQ(f.progress, placed.progress);
    for (std::size_t i = 0; i < f.buttons.size(); ++i) EXPECT_EQ(f.buttons[i], placed.buttons[i]) << i;
}

TEST(WelcomeLayout, ALargerPageKeepsMarginsSizesAndTheDistanceFromTheBottom) {
    const WelcomeFrame placed = templateFrame();
    const WelcomeFrame f = LayoutFrame(CaptureWelcomeMargins(placed, 300, 200), 500, 320);
    // From 300 x 200 to 500 x 320: the right edge is 500 - 2 = 498, the bottom 320 - 60 = 260, and
    // the bars start at 320 - 10 = 310.
    EXPECT_EQ(f.browser, (PixelRect{0, 0, 498, 260}));
    EXPECT_EQ(f.progress, (PixelRect{0, 310, 500, 318}));
    EXPECT_EQ(f.status, f.progress);
    for (std::size_t i = 0; i < f.buttons.size(); ++i) {
        EXPECT_EQ(f.buttons[i].width(), placed.buttons[i].width()) << i;
        // The first button ended 14 above the bottom, at 186, and now ends at 306; its top goes
        // from 144 to 264, still 4 under the browser.
        EXPECT_EQ(320 - f.buttons[i].bottom, 200 - placed.buttons[i].bottom) << i;
        EXPECT_EQ(f.buttons[i].top - f.browser.bottom, placed.buttons[i].top - placed.browser.bottom) << i;
        EXPECT_EQ(f.buttons[i].left, placed.buttons[i].left) << i;
    }
}

TEST(WelcomeLayout, ButtonsFollowTheirAnchorsRightEdge) {
    WelcomeFrame placed = templateFrame();
    WelcomeMargins m = CaptureWelcomeMargins(placed, 300, 200);
    // The first button now ends at 50 rather than 40. The others are placed from the right edge of
    // a button before them, so the shift of 10 passes along the row without adding up: 48 becomes
    // 58 and 174 becomes 184.
    m.buttons[0].width += 10;
    const WelcomeFrame f = LayoutFrame(m, 300, 200);
    for (std::size_t i = 1; i < f.buttons.size(); ++i) EXPECT_EQ(f.buttons[i].left, placed.buttons[i].left + 10) << i;
}

TEST(HelpTarget, LocalPagesByLanguage) {
    // The separator is added where the folder lacks one, so both spellings give a single slash.
    EXPECT_EQ(LocalHelpPath("/opt/rvt/", true), "/opt/rvt/web/ch/index.html");
    EXPECT_EQ(LocalHelpPath("/opt/rvt", false), "/opt/rvt/web/en/index.html");
}

// A build tree keeps web/ beside the program; an installed one keeps it in share/rvt/.
TEST(HelpTarget, PagesFolderBesideTheProgramOrUnderShare) {
    struct Case {
        const char* name;
        bool besideProgram;
        bool underShare;
        const char* expected;  // below the prefix
    };
    const Case cases[] = {
        {"build tree", true, false, "bin/"},
        {"installed", false, true, "bin/../share/rvt/"},
        {"both: the program's own wins", true, true, "bin/"},
        {"neither: the program's own", false, false, "bin/"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir prefix;
        const std::filesystem::path bin = prefix.path() / "bin";
        std::filesystem::create_directories(bin);
        if (c.besideProgram) std::filesystem::create_directories(bin / "web");
        if (c.underShare) std::filesystem::create_directories(prefix.path() / "share/rvt/web");
        // The folder comes back with its closing slash and with the .. left in, so it is compared
        // as text and not as a resolved path.
        EXPECT_EQ(HelpPagesFolder(bin.string()), prefix.path().string() + "/" + c.expected) << c.name;
    }
    EXPECT_EQ(HelpPagesFolder(""), "");
}

TEST(HelpTarget, OnlyPlainWebAddressesOpenTheOnlineManual) {
    struct Case {
        const char* address;
        bool chinese;
        const char* url;  // null: none
        const char* host;
        int port;
    };
    // An accepted address keeps its port and path, and the manual's folder is added with one slash
    // between. Without a port, 80 or 443 follows from the scheme. Refused are an empty address,
    // other schemes, an empty host, a port above 65535, a user name and a query.
    const Case cases[] = {
        {"http://help.example.com/", true, "http://help.example.com/manual/ch", "help.example.com", 80},
        {"https://help.example.com", false, "https://help.example.com/manual/en", "help.example.com", 443},
        {"http://10.0.0.5:8080/docs/", false, "http://10.0.0.5:8080/docs/manual/en", "10.0.0.5", 8080},
        {"", false, nullptr, "", 0},
        {"file:///etc/passwd", false, nullptr, "", 0},
        {"javascript:alert(1)", false, nullptr, "", 0},
        {"http://", false, nullptr, "", 0},
        {"http://host:99999/", false, nullptr, "", 0},
        {"http://user@host/", false, nullptr, "", 0},
        {"http://host/?q=1", false, nullptr, "", 0},
    };
    for (const Case& c : cases) {
        const auto site = OnlineManual(c.address, c.chinese);
        if (c.url == nullptr) {
            EXPECT_FALSE(site) << c.address;
            continue;
        }
        // ASSERT, since the lines below look into the optional value.
        ASSERT_TRUE(site) << c.address;
        EXPECT_EQ(site->url, c.url);
        EXPECT_EQ(site->host, c.host);
        EXPECT_EQ(site->port, c.port);
    }
}

}  // namespace
