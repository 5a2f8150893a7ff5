#include "lcd/font_tables.h"

const FontTables* g_pLcdFonts = nullptr;
