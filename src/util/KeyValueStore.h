#pragma once

#include <QHash>
#include <QString>

// The persistent record "quarlix_poker": a small file in the application's data
// folder, readable and writable by its owner only, replaced atomically on flush.
// A file larger than SIZE_LIMIT reads as a fresh record.
class KeyValueStore {
public:
    static constexpr qint64 SIZE_LIMIT = 1024 * 1024;

    static KeyValueStore &instance();

    QString value(const QString &key) const { return _values.value(key); }
    bool contains(const QString &key) const { return _values.contains(key); }
    void setValue(const QString &key, const QString &value) { _values.insert(key, value); }
    bool flush();

    QString filePath() const { return _path; }
    // Test-only: forgets what is held and reads the file again.
    void reload();

private:
    KeyValueStore();
    QString _path;
    QHash<QString, QString> _values;
};
