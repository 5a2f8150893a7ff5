/*
 * Keeps the welcome page's controls in their template arrangement while the page changes size.
 * CaptureWelcomeMargins turns placed rectangles into distances, and LayoutFrame turns those back
 * into rectangles for a given client size; at the captured size it gives the same rectangles
 * again.
 */
#include "workbench/tool_pages/welcome_layout.h"

namespace {

WelcomeMargins::Bar captureBar(const PixelRect& r, int width, int height) {
    return {r.left, r.height(), width - r.right, height - r.bottom};
}

// The height is fixed and the width stretches: with height 20 and bottom margin 10, a client
// height of 300 puts the bar from 270 to 290.
PixelRect placeBar(const WelcomeMargins::Bar& bar, int width, int height) {
    const int bottom = height - bar.bottomMargin;
    return {bar.left, bottom - bar.height, width - bar.rightMargin, bottom};
}

}  // namespace

WelcomeMargins CaptureWelcomeMargins(const WelcomeFrame& placed, int clientWidth, int clientHeight) {
    WelcomeMargins m{};
    m.browserLeft = placed.browser.left;
    m.browserTop = placed.browser.top;
    m.browserRightMargin = clientWidth - placed.browser.right;
    m.browserBottomMargin = clientHeight - placed.browser.bottom;
    m.progress = captureBar(placed.progress, clientWidth, clientHeight);
    m.status = captureBar(placed.status, clientWidth, clientHeight);
    for (std::size_t i = 0; i < placed.buttons.size(); ++i) {
        const PixelRect& r = placed.buttons[i];
        const int anchor = kWelcomeButtonAnchors[i];
        const int from = anchor < 0 ? 0 : placed.buttons[static_cast<std::size_t>(anchor)].right;
        m.buttons[i] = {r.left - from, r.top - placed.browser.bottom, r.width(), clientHeight - r.bottom};
    }
    return m;
}

WelcomeFrame LayoutFrame(const WelcomeMargins& m, int clientWidth, int clientHeight) {
    WelcomeFrame f{};
    f.browser = {m.browserLeft, m.browserTop, clientWidth - m.browserRightMargin,
                 clientHeight - m.browserBottomMargin};
    f.progress = placeBar(m.progress, clientWidth, clientHeight);
    f.status = placeBar(m.status, clientWidth, clientHeight);
    for (std::size_t i = 0; i < f.buttons.size(); ++i) {
        const WelcomeMargins::Button& b = m.buttons[i];
        const int anchor = kWelcomeButtonAnchors[i];
        // The anchor's rectangle must already be placed in this frame, so each entry in
        // kWelcomeButtonAnchors has to be lower than its own index.
        const int left = (anchor < 0 ? 0 : f.buttons[static_cast<std::size_t>(anchor)].right) + b.gapX;
        // Top and bottom both follow the client's bottom edge, so a button's height doesn't
        // change.
        f.buttons[i] = {left, f.browser.bottom + b.gapBelowBrowser, left + b.width, clientHeight - b.bottomMargin};
    }
    return f;
}
