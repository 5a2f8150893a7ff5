#pragma once

#include <QApplication>

namespace testing_support {

// The one application object a test program's widgets need, made by the first test that asks
// and kept to the program's end.
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "rvt_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}

}  // namespace testing_support
