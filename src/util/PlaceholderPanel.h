#pragma once

#include <QGraphicsItem>
#include <QString>

// Scaffolding: a plain panel with a name, for screens not built yet.
class PlaceholderPanel {
public:
    static void draw(QGraphicsItem *parent, const QString &title, qreal width, qreal height);
};
