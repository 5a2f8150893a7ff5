/*
 * Overwrites the display cache for the redraw and passes notices to the platform.
 */
#include "app/mirror_update_host.h"

#include "lcd/display_cache.h"

void MirrorUpdateHost::redrawReadouts() { g_DisplayCache.fill(0xFF); }

void MirrorUpdateHost::showNotice(const OperationEnd& notice) { platform::ShowOperationEnd(notice); }
