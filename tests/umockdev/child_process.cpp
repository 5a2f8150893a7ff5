/*
 * Starts a program with fork and execve, ends it when its object goes, and collects what a shell
 * command prints. The parent builds the argument and environment arrays, and the child only
 * adjusts its descriptor and directory before it becomes the program. running() and wait() share
 * status_: whichever of them reaps the child stores the exit code there, and later calls answer
 * from it without asking the kernel about the pid again.
 */
#include "tests/umockdev/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace emulated {

namespace {

// An entry without '=' is returned whole, since find() then gives npos.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

std::vector<std::string> ChildEnvironment(const ChildProcess::Options& options) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool dropped = false;
        for (const std::string& name : options.unsetEnvironment) dropped = dropped || NameOf(entry) == name;
        for (const std::string& set : options.setEnvironment) dropped = dropped || NameOf(entry) == NameOf(set);
        if (!dropped) entries.push_back(entry);
    }
    // Inherited entries of the same names were left out above, so "PATH=/a" replaces the inherited
    // PATH instead of standing beside it.
    entries.insert(entries.end(), options.setEnvironment.begin(), options.setEnvironment.end());
    return entries;
}

// The pointers lead into the strings' own buffers, so `strings` must stay alive and unchanged
// until execve has read them. The closing null is how execve finds the end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A program ended by SIGKILL (9) gives 137.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
    std::vector<std::string> argv = options.argv;
    std::vector<std::string> environment = ChildEnvironment(options);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);
    // Everything the child needs is built before the fork: after it only exec-safe calls.
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // Clears close-on-exec in the child's descriptor table only; the parent's descriptor keeps
        // its flag.
        if (options.inheritedFd >= 0) ::fcntl(options.inheritedFd, F_SETFD, 0);
        // _exit leaves the test's exit handlers and its copied stdio buffers alone, which exit
        // would run and flush a second time.
        if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0) ::_exit(126);
        ::execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
        ::_exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (!running()) return;
    ::kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (running()) ::kill(pid_, SIGKILL);
    // Reaps the killed program so that no zombie stays; if running() has just reaped it, this
    // returns the stored code.
    wait();
}

bool ChildProcess::running() {
    // Exit codes are never negative, so -1 can stand for "not reaped yet".
    if (status_ >= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = ExitCode(status);
    return false;
}

int ChildProcess::wait() {
    if (status_ >= 0) return status_;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = ExitCode(status);
    return status_;
}

std::string CommandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 256> chunk;
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
    ::pclose(pipe);
    return output;
}

}  // namespace emulated
