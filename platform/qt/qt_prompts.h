#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/prompts.h"

namespace platform {

// Message boxes and file dialogs over a window; every box is titled with the program's name. On
// the UI thread a box runs modally until closed. From another thread the box is queued to the UI thread,
// shown modal there, and the caller goes on at once; a box for a window that has gone by then is dropped.
// A file dialog is only shown on the UI thread (see Prompts).
class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget* parent) : parent_(parent) {}
    using Prompts::messageBox;
    void messageBox(const std::string& text, MessageKind kind) override;
    std::optional<std::string> openFileName(const std::string& title, const std::string& filter) override;
    std::optional<std::string> saveFileName(const std::string& title, const std::string& filter) override;

private:
    std::optional<std::string> fileName(const std::string& title, const std::string& filter, bool save);
    QPointer<QWidget> parent_;
};

// Boxes a worker has asked for that the window's thread has not shown yet: a window that
// closes waits for them, so a worker's last word is never lost with its window.
int QueuedWorkerBoxes();

}  // namespace platform
