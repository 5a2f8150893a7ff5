#pragma once

#include <string>

// The steps of a running operation as the link and the box tools name them: each goes to
// platform::EnterStep (the window shows it while a close waits) and is kept for this thread,
// so that an operation a stop ended can say at which step.

void EnterOperationStep(const std::string& text);

// The last word of a stopped operation: "Stopped: <step>.", the step this thread named last.
std::string StoppedText();

// The last word of an operation that leaves its device in its boot loader: the text, then on
// a line of its own "The device stays in its boot loader: run the update again."
std::string WithBootLoaderNote(const std::string& text);
