#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/qt/qt_prompts.h"

namespace testing_support {

// The real Qt prompts, installed for the scope, with a gate in front of a worker's message box:
// the worker stops at the gate until the test opens it, so the test can close a window while
// its worker is about to show a box. Boxes asked on the UI thread go straight through.
class GatedPrompts final : public platform::Prompts {
public:
    explicit GatedPrompts(QWidget* parent) : real_(parent) { platform::setPrompts(this); }
    ~GatedPrompts() override {
        open();
        platform::setPrompts(nullptr);
    }
    GatedPrompts(const GatedPrompts&) = delete;
    GatedPrompts& operator=(const GatedPrompts&) = delete;

    void messageBox(const std::string& text, platform::MessageKind kind) override {
        if (QThread::currentThread() != QApplication::instance()->thread()) {
            std::unique_lock lock(mutex_);
            waiting_ = text;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        }
        real_.messageBox(text, kind);
    }
    std::optional<std::string> openFileName(const std::string& title, const std::string& filter) override {
        return real_.openFileName(title, filter);
    }
    std::optional<std::string> saveFileName(const std::string& title, const std::string& filter) override {
        return real_.saveFileName(title, filter);
    }

    // The text of the first worker box that reached the gate; empty when none did within the bound.
    std::string waitForWorkerBox() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(20), [this] { return !waiting_.empty(); });
        return waiting_;
    }
    // Whether a worker box has reached the gate.
    bool reached() {
        std::lock_guard lock(mutex_);
        return !waiting_.empty();
    }
    // Lets every worker box through, now and from now on.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    platform::QtPrompts real_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string waiting_;
    bool open_ = false;
};

// Closes every message box still shown, so none is left over the next case.
inline void CloseShownBoxes() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) box->close();
    }
}

}  // namespace testing_support
