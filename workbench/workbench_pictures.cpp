/*
 * Registers the workbench's embedded PNG files under the numbers that are their file names, so
 * 140.png becomes picture 140.
 */
#include "workbench/workbench_pictures.h"

#include <QDir>
#include <QFileInfo>

#include "platform/qt/resource_image.h"

void RegisterWorkbenchPictures() {
    const QDir folder(QStringLiteral(":/workbench"));
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.png")}, QDir::Files))
        RegisterResourceImage(file.baseName().toInt(), QStringLiteral("PNG"), file.filePath());
}
