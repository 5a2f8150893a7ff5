/*
 * Starts the shared font pointer at the generated tables; it can be pointed elsewhere later.
 */
#include "lcd/font_tables.h"

#include "lcd/generated_assets.h"

const FontTables* g_pLcdFonts = &GeneratedFontTables();
