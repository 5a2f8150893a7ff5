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
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void RegisterResourceImage(int resourceId, const QString& type, const QString& resourcePath) {
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    r.paths.insert({resourceId, type.toUpper()}, resourcePath);
    r.decoded.remove({resourceId, type.toUpper()});
}

bool LoadResourceImage(int resourceId, const QString& type, QImage& image) {
    Registry& r = registry();
    const ResourceKey key{resourceId, type.toUpper()};
    const QMutexLocker lock(&r.mutex);
    if (const auto it = r.decoded.constFind(key); it != r.decoded.constEnd()) {
        image = it.value();
        return true;
    }
    const auto path = r.paths.constFind(key);
    if (path == r.paths.constEnd()) return false;
    QImage loaded;
    if (!loaded.load(path.value())) return false;
    // The form painting blends from: no conversion at every draw.
    if (loaded.hasAlphaChannel()) loaded.convertTo(QImage::Format_ARGB32_Premultiplied);
    r.decoded.insert(key, loaded);
    image = std::move(loaded);
    return true;
}
