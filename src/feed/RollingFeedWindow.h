#pragma once

#include "util/BaseWindow.h"

#include <QList>

class QGraphicsRectItem;
class RollingFeedItem;

// The news strip: the site's short news lines scroll from right to left
// without end, 2 px per displayed frame, 200 px apart. It takes no taps and
// raises no lines. It builds itself and loads the lines when first placed.
class RollingFeedWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal STRIP_WIDTH = 500;
    static constexpr qreal STRIP_HEIGHT = 25;
    static constexpr qreal FIRST_X = 420;
    static constexpr qreal ITEM_Y = 3;
    static constexpr qreal GAP = 200;
    static constexpr qreal STEP = 2;

    explicit RollingFeedWindow(QGraphicsItem *parent = nullptr);

    void startAnimation();
    void stopAnimation();
    void checkIfFeedLoaded() override;
    void cleanUp() override;

    // Items in screen order, left to right.
    QList<RollingFeedItem *> items() const { return _items; }
    bool isAnimating() const { return _hooked; }
    bool isLoading() const { return _loading; }
    // Whether the frame ticker drives the strip now: only while it is
    // animating, shown and has lines.
    bool isTicking() const { return _tickerId != 0; }
    // One frame's step.
    void step();

protected:
    void build() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void load();
    void onFeedsLoaded(const QString &reply);
    void updateTicking();

    QGraphicsRectItem *_clip = nullptr;
    QList<RollingFeedItem *> _items;
    bool _hooked = false;
    bool _loading = false;
    bool _cleanedUp = false;
    int _tickerId = 0;
};
