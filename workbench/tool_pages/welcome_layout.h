#pragma once

#include <array>

#include "workbench/dialog_units.h"

// The welcome page's controls that follow the page's size; "T5_Upload" stays where it is.
struct WelcomeFrame {
    PixelRect browser;
    PixelRect progress;
    PixelRect status;
    // Help, "Device Update", "T1_IIC/SWD", "T2_103_Update", "T3_CH103_Test", "T4_030_Update".
    std::array<PixelRect, 6> buttons;
};

// What the page keeps of its template: the browser's left, top and margins to the right and
// bottom edges; for each bar its left, height and margins; for each button the gap from its
// anchor's right edge (the help button: from the page's left), the gap below the browser, its
// width and its bottom margin.
struct WelcomeMargins {
    struct Bar {
        int left, height, rightMargin, bottomMargin;
    };
    struct Button {
        int gapX, gapBelowBrowser, width, bottomMargin;
    };
    int browserLeft, browserTop, browserRightMargin, browserBottomMargin;
    Bar progress, status;
    std::array<Button, 6> buttons;
};

// The button each one is placed after: none for help; help for "Device Update" and
// "T1_IIC/SWD"; the one before for the rest.
inline constexpr std::array<int, 6> kWelcomeButtonAnchors{-1, 0, 0, 2, 3, 4};

WelcomeMargins CaptureWelcomeMargins(const WelcomeFrame& placed, int clientWidth, int clientHeight);
WelcomeFrame LayoutFrame(const WelcomeMargins& margins, int clientWidth, int clientHeight);
