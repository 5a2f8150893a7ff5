#pragma once

#include <cstdint>

// The captions of the mirror window's context menu, in the window's language.
struct MirrorMenuCaptions {
    const char* about;
    const char* topMost;
    const char* rightSide;
    const char* minimise;
    const char* exit;
};

MirrorMenuCaptions MirrorMenuCaptionsFor(std::uint16_t uiLanguage, bool topMost, bool rightPanelShown);
