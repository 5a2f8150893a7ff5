#pragma once

#include <gtest/gtest.h>

#include "lcd/panel.h"
#include "platform/canvas.h"

namespace testing_support {

// Points the drawing target at a fresh white canvas of the given size and restores the
// previous target and panel size afterwards.
class PanelFixture : public ::testing::Test {
protected:
    explicit PanelFixture(int width = 480, int height = 320) : canvas(width, height, 0x00FFFFFF) {}

    void SetUp() override {
        savedTarget_ = g_pLcdDC;
        savedWidth_ = g_LcdWidth;
        savedHeight_ = g_LcdHeight;
        g_pLcdDC = &canvas;
        g_LcdWidth = static_cast<std::uint32_t>(canvas.width());
        g_LcdHeight = static_cast<std::uint32_t>(canvas.height());
    }
    void TearDown() override {
        g_pLcdDC = savedTarget_;
        g_LcdWidth = savedWidth_;
        g_LcdHeight = savedHeight_;
    }

    platform::Canvas canvas;

private:
    platform::Canvas* savedTarget_ = nullptr;
    std::uint32_t savedWidth_ = 0;
    std::uint32_t savedHeight_ = 0;
};

}  // namespace testing_support
