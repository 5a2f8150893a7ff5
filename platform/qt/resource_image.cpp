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
}

bool LoadResourceImage(int resourceId, const QString& type, QImage& image) {
    QString path;
    {
        Registry& r = registry();
        const QMutexLocker lock(&r.mutex);
        const auto it = r.paths.constFind({resourceId, type.toUpper()});
        if (it == r.paths.constEnd()) return false;
        path = it.value();
    }
    QImage loaded;
    if (!loaded.load(path)) return false;
    image = std::move(loaded);
    return true;
}
