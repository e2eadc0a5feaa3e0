#pragma once

#include "util/BaseWindow.h"

#include <QDomElement>
#include <QList>

class QGraphicsPixmapItem;
class TextBox;

// One news item laid out by the site: a title, pictures and paragraphs at the
// positions and in the fonts the item names. Built when it is placed. An item
// with a link reacts to taps on its title, pictures and paragraphs: a web
// address opens in the system browser, any other link is raised as a line.
class FeedItem : public BaseWindow {
    Q_OBJECT
public:
    explicit FeedItem(const QDomElement &data, QGraphicsItem *parent = nullptr);

    QString link() const { return _link; }
    QString title() const;
    // The height of the area the title and the paragraphs cover.
    qreal height() const { return _height; }
    TextBox *titleBox() const { return _title; }
    QList<QGraphicsPixmapItem *> pictures() const { return _pictures; }
    QList<TextBox *> textBoxes() const { return _texts; }

    // A tap at a point in the item's coordinates; true when it landed on a
    // part that reacts (the item then acted on its link).
    bool tapAt(const QPointF &pos);

protected:
    void build() override;

private:
    void activate();
    // The parts that react to taps on an item with a link: title, paragraphs, pictures.
    QList<QGraphicsItem *> linkParts() const;
    TextBox *addTextBox(const QDomElement &e);
    void addPicture(const QDomElement &e);

    QDomElement _data;
    QString _link;
    TextBox *_title = nullptr;
    QList<QGraphicsPixmapItem *> _pictures;
    QList<TextBox *> _texts;
    qreal _height = 0;
};
