/*
 * Keeps string pairs in memory and stores them as one compact JSON object. The first call to
 * instance() fixes the path and reads the file; later changes stay in memory until flush() writes
 * the whole set out.
 */
#include "util/KeyValueStore.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

KeyValueStore::KeyValueStore() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    _path = dir + QStringLiteral("/quarlix_poker");
    reload();
}

KeyValueStore &KeyValueStore::instance() {
    static KeyValueStore store;
    return store;
}

void KeyValueStore::reload() {
    // Cleared first, so a file that is absent, too large or not a JSON object leaves the store
    // empty.
    _values.clear();
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly)) return;
    // A record this large was not written by us: it is unreadable, and never read whole.
    const QByteArray data = file.read(SIZE_LIMIT + 1);
    // The one extra byte asked for tells a file of exactly 1048576 bytes, which is accepted, from
    // a longer one.
    if (data.size() > SIZE_LIMIT) return;
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    for (auto it = object.begin(); it != object.end(); ++it) _values.insert(it.key(), it.value().toString());
}

bool KeyValueStore::flush() {
    QDir().mkpath(QFileInfo(_path).absolutePath());
    QJsonObject object;
    for (auto it = _values.cbegin(); it != _values.cend(); ++it) object.insert(it.key(), it.value());
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // Until commit() succeeds the previous file stays in place; it also fails if the write before
    // it failed.
    if (!file.commit()) return false;
    return QFile::setPermissions(_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
