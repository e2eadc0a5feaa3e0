#pragma once

#include "util/BaseWindow.h"

#include "util/TextFormat.h"

class ArtPiece;
class QAbstractAnimation;
class QGraphicsSimpleTextItem;
class QParallelAnimationGroup;
class QRandomGenerator;
class QTimer;

// The splash laid over everything at start and on a return from the background:
// 74 chips drop into four stacks while a percent counter runs, then it asks the
// root to remove it.
class FrontpageWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr int CHIP_COUNT = 74;
    static constexpr int DROP_MS = 250;
    static constexpr int STAGGER_MS = 100;
    static constexpr int HIDE_DELAY_MS = 1000;

    // The colours in the order the chip list is built; the stacks count per colour.
    static const QStringList &colours();
    static int chipsOf(const QString &colour);
    static qreal columnX(const QString &colour);
    static qreal stackBase(const QString &colour);

    // The random source is not owned; null takes the global one.
    explicit FrontpageWindow(QGraphicsItem *parent = nullptr, QRandomGenerator *random = nullptr);
    ~FrontpageWindow() override;

    void cleanUp() override;

    // Inspection.
    QGraphicsItem *column(const QString &colour) const;
    QList<ArtPiece *> chips(const QString &colour) const;
    QAbstractAnimation *timeline() const;
    QString percentText() const;
    QTimer *hideTimer() const { return _timer; }

    QRectF boundingRect() const override { return QRectF(0, 0, 800, 480); }
    QPainterPath shape() const override;
    // The backdrop hides all of the surface under it.
    QPainterPath opaqueArea() const override { return shape(); }

protected:
    void build() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void buildTimeline();
    void onFrame();
    void onTimelineComplete();
    void stopFrames();

    QRandomGenerator *_random;
    TextFormat _format;
    QTimer *_timer = nullptr;
    QParallelAnimationGroup *_timeline = nullptr;
    QGraphicsSimpleTextItem *_percent = nullptr;
    QHash<QString, QGraphicsItem *> _columns;
    QHash<QString, int> _dropped;
    int _frameId = 0;
};
