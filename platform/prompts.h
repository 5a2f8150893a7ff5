#pragma once

#include <optional>
#include <string>

namespace platform {

// The title of every message box.
inline constexpr const char* kProgramName = "RVT";

// The icon a message box carries.
enum class MessageKind { Information, Warning, Error };

// The modal questions and notices of the program. The windows install a Qt
// implementation; without one, notices go to the standard error stream; tests record them.
// Any thread may call messageBox; a worker's call never waits for the window's thread, so it
// cannot hold up a window that joins that worker (the box shows later, on the window's thread).
class Prompts {
public:
    virtual ~Prompts() = default;
    // Every box carries the program's name as its title; the kind is told by its icon.
    virtual void messageBox(const std::string& text, MessageKind kind) = 0;
    void messageBox(const std::string& text) { messageBox(text, MessageKind::Information); }
    // An open-file dialog; the filter is in Qt's form ("CSV (*.csv);;All files (*)"). The
    // chosen path, or nothing on Cancel. Without a window there is no dialog: nothing. Asked
    // from a worker it is nothing too: an answer would make the worker wait for the window's
    // thread, which may be waiting for that worker; ask on the window's thread and hand the path over.
    virtual std::optional<std::string> openFileName(const std::string& /*title*/, const std::string& /*filter*/) {
        return std::nullopt;
    }
    // A save-file dialog that asks before overwriting, same filter form; the chosen path, or
    // nothing on Cancel or without a window.
    virtual std::optional<std::string> saveFileName(const std::string& /*title*/, const std::string& /*filter*/) {
        return std::nullopt;
    }
};

Prompts& prompts();
void setPrompts(Prompts* p);

// A message box of each kind through the installed prompts.
void showInformation(const std::string& text);
void showWarning(const std::string& text);
void showError(const std::string& text);

}  // namespace platform
