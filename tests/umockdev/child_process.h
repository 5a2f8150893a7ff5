#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace emulated {

// A program started by a test and ended with the test.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> argv;
        std::vector<std::string> setEnvironment;    // "NAME=value"
        std::vector<std::string> unsetEnvironment;  // "NAME"
        std::string workingDirectory;               // empty: the test's own
        int inheritedFd = -1;                       // kept open in the child
    };

    explicit ChildProcess(const Options& options);
    // Ends the program (SIGTERM, then SIGKILL) unless it has already ended.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running();
    // Waits for the end; the exit code, or 128 + the signal that ended it.
    int wait();

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// What a shell command prints on its standard output; its errors are dropped.
std::string CommandOutput(const std::string& command);

}  // namespace emulated
