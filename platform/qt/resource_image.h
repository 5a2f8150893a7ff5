#pragma once

#include <QImage>
#include <QString>

// The Windows program's numeric resource ids mapped to Qt resource paths. The type is a resource
// type name such as "PNG", matched without regard to case.
void RegisterResourceImage(int resourceId, const QString& type, const QString& resourcePath);

// The registered resource's picture, decoded on its first load only: later loads share its
// pixels. False (image untouched) when the id and type are not registered or the resource is
// missing or cannot be decoded. Any thread.
bool LoadResourceImage(int resourceId, const QString& type, QImage& image);

// The same picture in the form painting blends from (premultiplied where it has alpha),
// converted once: for pictures that are drawn as they are, with no conversion at each draw.
bool LoadResourcePicture(int resourceId, const QString& type, QImage& image);
