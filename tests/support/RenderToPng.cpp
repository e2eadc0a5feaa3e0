/*
 * Paints a scene or a single item into an image and stores it as PNG in the test output folder.
 * item() works out the rectangle and hands over to scene(), which draws and saves. Both return the
 * file's path, or an empty string on failure.
 */
#include "support/RenderToPng.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

QString RenderToPng::outputPath(const QString &fileName) {
    const QString dir = QStringLiteral(POKER_TEST_OUTPUT_DIR);
    const QString path = QDir(dir).filePath(fileName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString RenderToPng::scene(QGraphicsScene *scene, const QRectF &rect, const QString &fileName,
                           const QColor &background, qreal scale) {
    if (!scene || rect.isEmpty() || scale <= 0) return {};
    // A side that rounds to 0 becomes 1 pixel, since a painter cannot work on an empty image.
    const QSize pixels = (rect.size() * scale).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        scene->render(&painter, QRectF(QPointF(0, 0), pixels), rect, Qt::IgnoreAspectRatio);
    }
    const QString path = outputPath(fileName);
    return save(image, path) ? path : QString();
}

bool RenderToPng::save(const QImage &image, const QString &path) {
    QSaveFile file(path);
    // The target file is replaced only by commit(), so a failed write leaves an earlier picture in
    // place.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

QString RenderToPng::item(QGraphicsItem *item, const QString &fileName, const QColor &background,
                          qreal scale) {
    if (!item) return {};
    QGraphicsScene own;
    QGraphicsItem *top = item->topLevelItem();
    const bool borrowed = !item->scene();
    // An item without a scene is lent one, with its whole tree so that it keeps its parent.
    if (borrowed) own.addItem(top);
    const QRectF rect = item->mapRectToScene(item->boundingRect() | item->childrenBoundingRect());
    const QString path = scene(item->scene(), rect, fileName, background, scale);
    // Without this the local scene would delete the caller's items when it goes out of scope.
    if (borrowed) own.removeItem(top);
    return path;
}
