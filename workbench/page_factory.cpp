/*
 * Turns a page index into a new window through a table of maker functions, one for each page
 * class, and falls back to a plain dialog for an index without a row.
 */
#include "workbench/page_factory.h"

#include "workbench/nav_buttons.h"
#include "workbench/pages/device_page_classes.h"
#include "workbench/tool_pages/cdialog_battery.h"
#include "workbench/tool_pages/cdialog_welcome.h"

namespace {

// A constructor has no address to store, so each class gets this function of one common type.
template <class Page>
CSAPrefsSubDlg* Make(QWidget* parent) {
    return new Page(parent);
}

struct PageMaker {
    int index;
    CSAPrefsSubDlg* (*make)(QWidget* parent);
};

constexpr PageMaker kMakers[] = {
    {0, Make<CDialogWelcome>},
    {1, Make<CDialogFenn48>},
    {2, Make<CDialogKalderCable>},
    {3, Make<CDialogDrell>},
    {4, Make<CDialogPyrrin>},
    {5, Make<CDialogBrann>},
    {6, Make<CDialogBattery>},
    {7, Make<CDialogBQN5214>},
    {8, Make<CDialogOssel>},
    {9, Make<CDialogLCD6240>},
};

}  // namespace

CSAPrefsSubDlg* CreatePage(int index, QWidget* parent) {
    // Rows are matched by their index field, so their order is free.
    for (const PageMaker& maker : kMakers) {
        if (maker.index == index) return maker.make(parent);
    }
    // The array access is unchecked: index must be 0..9.
    return new CSAPrefsSubDlg(kPageEntries[static_cast<std::size_t>(index)].dialogId, parent);
}
