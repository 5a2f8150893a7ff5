#include "platform/prompts.h"

#include <cstdio>

#include "platform/service_slot.h"

namespace platform {
namespace {

class ConsolePrompts final : public Prompts {
public:
    void messageBox(const std::string& text, const std::string& title, MessageKind) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
};

ConsolePrompts g_consolePrompts;
ServiceSlot<Prompts> g_promptsSlot{g_consolePrompts};

}  // namespace

Prompts& prompts() { return g_promptsSlot.get(); }
void setPrompts(Prompts* p) { g_promptsSlot.set(p); }

}  // namespace platform
