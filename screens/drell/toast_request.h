#pragma once

// Shows a posted message only while g_DrellToastRequest is raised; nothing here raises it,
// so the Drell screens post their messages without showing them.
void DrellShowRequestedToast();
