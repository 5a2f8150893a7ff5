#pragma once

#include <string>

namespace platform {

// The modal questions and notices of the program. The windows install a Qt
// implementation; without one, notices go to the standard error stream; tests record them.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void messageBox(const std::string& text, const std::string& title) = 0;
};

Prompts& prompts();
void setPrompts(Prompts* p);

}  // namespace platform
