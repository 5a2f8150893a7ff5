#pragma once

// Maps the pictures' resource ids (type "PNG") to the workbench's resources. Idempotent.
void RegisterWorkbenchPictures();
