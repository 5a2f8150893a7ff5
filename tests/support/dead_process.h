#pragma once

#include <fstream>

namespace testing_support {

// A process id no process has: the kernel gives out ids below pid_max only. What a file left
// by a killed process names, without a fork in a threaded test.
inline long DeadProcessId() {
    long pidMax = 4194304;
    std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
    return pidMax;
}

}  // namespace testing_support
