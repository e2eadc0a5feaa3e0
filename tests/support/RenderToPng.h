#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QGraphicsItem;
class QGraphicsScene;
class QImage;

// Renders what a test built into a PNG under the test output folder, to be
// looked at (not compared). Returns the file written, or "" on failure.
class RenderToPng {
public:
    // The item with its children. An item outside any scene is rendered in a
    // scene of its own for the moment and handed back as it was.
    static QString item(QGraphicsItem *item, const QString &fileName, const QColor &background = Qt::white,
                        qreal scale = 1);
    static QString scene(QGraphicsScene *scene, const QRectF &rect, const QString &fileName,
                         const QColor &background = Qt::white, qreal scale = 1);
    static QString outputPath(const QString &fileName);
    // Writes the PNG whole or not at all: copies of the suite running at once
    // write the same files.
    static bool save(const QImage &image, const QString &path);
};
