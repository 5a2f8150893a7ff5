/*
 * Keeps one process-wide table from id and upper-cased type to a resource path, with two picture
 * caches filled on demand, all behind one mutex. A load looks in its own cache first and falls
 * back to the path; the picture for painting is made from the decoded one and cached separately.
 * Registering a key again drops both cached pictures, so the next load reads the new path.
 */
#include "platform/qt/resource_image.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace {

using ResourceKey = std::pair<int, QString>;

struct Registry {
    QMutex mutex;
    QHash<ResourceKey, QString> paths;
    QHash<ResourceKey, QImage> decoded;  // each picture is decoded once; copies share its pixels
    QHash<ResourceKey, QImage> painted;  // and converted once for the pictures that are drawn
};

Registry& registry() {
    // Built on the first call, so a registration made during static initialisation finds it ready.
    static Registry r;
    return r;
}

// The picture as decoded, on its first load only; with the registry locked.
bool decodedLocked(Registry& r, const ResourceKey& key, QImage& image) {
    if (const auto it = r.decoded.constFind(key); it != r.decoded.constEnd()) {
        image = it.value();
        return true;
    }
    const auto path = r.paths.constFind(key);
    if (path == r.paths.constEnd()) return false;
    QImage loaded;
    // A failure is not cached: the next call tries the path again.
    if (!loaded.load(path.value())) return false;
    r.decoded.insert(key, loaded);
    image = std::move(loaded);
    return true;
}

}  // namespace

void RegisterResourceImage(int resourceId, const QString& type, const QString& resourcePath) {
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    r.paths.insert({resourceId, type.toUpper()}, resourcePath);
    r.decoded.remove({resourceId, type.toUpper()});
    r.painted.remove({resourceId, type.toUpper()});
}

bool LoadResourceImage(int resourceId, const QString& type, QImage& image) {
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    return decodedLocked(r, {resourceId, type.toUpper()}, image);
}

bool LoadResourcePicture(int resourceId, const QString& type, QImage& image) {
    Registry& r = registry();
    const ResourceKey key{resourceId, type.toUpper()};
    const QMutexLocker lock(&r.mutex);
    if (const auto it = r.painted.constFind(key); it != r.painted.constEnd()) {
        image = it.value();
        return true;
    }
    QImage picture;
    if (!decodedLocked(r, key, picture)) return false;
    // Converting detaches this copy from the shared pixels, so the entry in decoded keeps its own
    // format.
    if (picture.hasAlphaChannel()) picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    r.painted.insert(key, picture);
    image = std::move(picture);
    return true;
}
