/*
 * Remembers the current step per thread and builds an operation's closing texts from it.
 */
#include "link/operation_steps.h"

#include "platform/operation_context.h"

namespace {

constexpr const char* kStaysInBootLoaderText = "The device stays in its boot loader: run the update again.";

// Empty until the thread enters a step; operations on other threads cannot overwrite it.
thread_local std::string t_step;

}  // namespace

void EnterOperationStep(const std::string& text) {
    t_step = text;
    platform::EnterStep(text.c_str());
}

std::string StoppedText() { return "Stopped: " + t_step + "."; }

std::string WithBootLoaderNote(const std::string& text) {
    // Empty text gets no leading line break.
    if (text.empty()) return kStaysInBootLoaderText;
    return text.back() == '\n' ? text + kStaysInBootLoaderText : text + "\n" + kStaysInBootLoaderText;
}
