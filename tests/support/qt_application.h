#pragma once

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace testing_support {

// The one application object a test program's widgets need, made by the first test that asks
// and kept to the program's end.
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "rvt_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() != nullptr) return;
    // A runtime folder of the test program's own: the windows of tests that run at the same
    // time do not see each other as another instance's.
    static QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/rvt-tests-runtime-XXXXXX"));
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    new QApplication(argc, argv);
}

}  // namespace testing_support
