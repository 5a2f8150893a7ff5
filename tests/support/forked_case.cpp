/*
 * Runs a test body in a forked child and brings its answer back as a string over a pipe. RunForked
 * serves both public functions: the child writes the body's report and exits, while the parent
 * reads to end of file, reaps the child and joins the text with the way it ended. An empty result
 * means success, so a child that dies without a word is turned into text here.
 */
#include "tests/support/forked_case.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr uid_t kNobody = 65534;
// A child that blocks for good (on a FIFO, say) ends by SIGALRM instead of hanging the suite.
constexpr unsigned kChildWatchdogSeconds = 60;

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        done += static_cast<std::size_t>(count);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char chunk[512];
    for (;;) {
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return text;
        text.append(chunk, static_cast<std::size_t>(count));
    }
}

std::string RunForked(const std::function<std::string()>& body, bool dropRoot) {
    int channel[2];
    if (pipe(channel) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(channel[0]);
        alarm(kChildWatchdogSeconds);
        std::string report;
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups or gid.
        if (dropRoot && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            report = std::string("could not become nobody: ") + std::strerror(errno);
        } else {
            try {
                report = body();
            } catch (const std::exception& e) {
                report = std::string("exception: ") + e.what();
            }
        }
        WriteAll(channel[1], report);
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
        // otherwise take effect twice.
        _exit(report.empty() ? 0 : 1);
    }
    // While the parent holds its own write end, ReadAll would never see end of file. Reading
    // before waitpid lets a report larger than the pipe's buffer drain; waiting first would block
    // both sides.
    close(channel[1]);
    const std::string report = ReadAll(channel[0]);
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (WIFSIGNALED(status)) return report + " (child killed by signal " + std::to_string(WTERMSIG(status)) + ")";
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && report.empty())) return "child failed without a report";
    return report;
}

}  // namespace

std::string RunInChild(const std::function<std::string()>& body) { return RunForked(body, false); }

std::string RunAsNormalUser(const std::function<std::string()>& body) { return RunForked(body, geteuid() == 0); }

}  // namespace testing_support
