#include <gtest/gtest.h>

#include <QLabel>

#include "tests/support/qt_application.h"
#include "workbench/cabout_dlg.h"

namespace {

// The About box says the version that --version, the manual page and the package say.
TEST(CAboutDlg, NamesTheProgramsOneVersion) {
    testing_support::EnsureApplication();
    CAboutDlg about(nullptr);
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("RVT, Version " RVT_VERSION))) << texts.join(" | ").toStdString();
}

}  // namespace
