#include "gfx/font_tables.h"

#include "gfx/generated_assets.h"

const FontTables* g_pLcdFonts = &GeneratedFontTables();
