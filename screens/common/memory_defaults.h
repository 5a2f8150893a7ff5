#pragma once

// The five memories as the supply programs start them: memory i holds (i + 1) V and (i + 1) A.
void WriteMemoryPairDefaults();
