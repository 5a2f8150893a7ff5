/*
 * Routes the program's notices through one replaceable Prompts object, which starts as a writer to
 * standard error.
 */
#include "platform/prompts.h"

#include <cstdio>

#include "platform/service_slot.h"

namespace platform {
namespace {

class ConsolePrompts final : public Prompts {
public:
    void messageBox(const std::string& text, MessageKind) override {
        // The kind is dropped: an error prints just as an information does.
        std::fprintf(stderr, "%s: %s\n", kProgramName, text.c_str());
    }
};

// Must stay above the slot: objects in one file are initialised in order.
ConsolePrompts g_consolePrompts;
ServiceSlot<Prompts> g_promptsSlot{g_consolePrompts};

}  // namespace

Prompts& prompts() { return g_promptsSlot.get(); }
void setPrompts(Prompts* p) { g_promptsSlot.set(p); }

void showInformation(const std::string& text) { prompts().messageBox(text, MessageKind::Information); }
void showWarning(const std::string& text) { prompts().messageBox(text, MessageKind::Warning); }
void showError(const std::string& text) { prompts().messageBox(text, MessageKind::Error); }

}  // namespace platform
