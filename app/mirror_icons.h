#pragma once

#include <QIcon>

// The mirror window's own icons, drawn at start: the window icon, the three buttons and the
// context menu's items.
QIcon MirrorWindowIcon();
QIcon MirrorUpdateIcon();
QIcon MirrorOkIcon();
QIcon MirrorMinimiseIcon();
QIcon MirrorAboutIcon();
QIcon MirrorTopMostIcon();
QIcon MirrorRightSideIcon();
QIcon MirrorExitIcon();
