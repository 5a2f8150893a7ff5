#pragma once

#include <algorithm>
#include <string>
#include <vector>

// The kinds of fault the kernel gives a transfer, and a stop (a close of the window that runs
// the operation), shared by the operations' step matrices: every arming has one kind, and a
// short run takes one arming of each kind at every step.
namespace fault_kinds {

inline constexpr const char* kShortReply = "a reply cut short";
inline constexpr const char* kTimeout = "a time-out";
inline constexpr const char* kIo = "EIO";
inline constexpr const char* kNoDevice = "ENODEV";
inline constexpr const char* kNodeGone = "the node gone";
// The stop: a close of the window that runs the update, or of a tool's window.
inline constexpr const char* kClose = "a close";
inline constexpr const char* kStop = "a stop";

// The first arming of each of `kinds`, in the order given; an arming has a `kind` string.
template <typename Arming>
std::vector<Arming> OneOfEachKind(const std::vector<Arming>& armings, const std::vector<std::string>& kinds) {
    std::vector<Arming> chosen;
    for (const std::string& k : kinds) {
        const auto it = std::find_if(armings.begin(), armings.end(), [&](const Arming& a) { return a.kind == k; });
        if (it != armings.end()) chosen.push_back(*it);
    }
    return chosen;
}

}  // namespace fault_kinds
