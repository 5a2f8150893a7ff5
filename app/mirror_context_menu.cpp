/*
 * Picks the menu captions by language; the two toggle captions name what a click will do, not the
 * present state.
 */
#include "app/mirror_context_menu.h"

#include "app/mirror_ui_language.h"

MirrorMenuCaptions MirrorMenuCaptionsFor(std::uint16_t uiLanguage, bool topMost, bool rightPanelShown) {
    if (uiLanguage == kMirrorUiChinese) {
        return {"关于", topMost ? "取消置顶" : "置顶窗口", rightPanelShown ? "隐藏右侧" : "显示右侧", "最小化", "退出"};
    }
    return {"About", topMost ? "TopMost Cancel" : "TopMost", rightPanelShown ? "Hide RightSide" : "RightSize Show",
            "Mini", "Exit"};
}
