#pragma once

#include <QWidget>

#include "workbench/csaprefs_sub_dlg.h"

// Makes the window of page `index` (0..9) as a child of the workbench: the device page of its
// row, or an empty page of the entry's dialog id where no device page stands.
CSAPrefsSubDlg* CreatePage(int index, QWidget* parent);
