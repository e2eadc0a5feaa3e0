#pragma once

#include "game/joc/ChatRules.h"

#include <QGraphicsItem>
#include <QList>
#include <QStringList>
#include <utility>

// The column of a chat list: its last ChatRules::MAX_LINES lines, each shown
// by a view standing right under the one before (overlapping it by `overlap`).
// Lines are kept as text until the column is laid out, so a line that newer
// ones push out of the history before then is never laid out at all.
// `View` is a line view: data(line), ensureBuilt() and height().
template <typename View> class ChatColumn {
public:
    explicit ChatColumn(qreal overlap = 0) : _overlap(overlap) {}
    ChatColumn(const ChatColumn &) = delete;
    ChatColumn &operator=(const ChatColumn &) = delete;

    void add(const QString &line) {
        _waiting.append(line);
        if (_waiting.size() > ChatRules::MAX_LINES) _waiting.removeFirst();
    }
    bool hasWaiting() const { return !_waiting.isEmpty(); }

    // Builds the views of the lines that came since under `content`. The
    // oldest views go first, as far as the history overflows, and the rest
    // close up from the top; returns the height that left the top.
    qreal layOut(QGraphicsItem *content) {
        if (_waiting.isEmpty()) return 0;
        const qsizetype excess = _views.size() + _waiting.size() - ChatRules::MAX_LINES;
        // Never more than the views: add() keeps no more lines than the history holds.
        const qreal dropped = excess > 0 ? dropOldest(excess) : 0;
        for (const QString &line : std::exchange(_waiting, {})) {
            auto *view = new View;
            view->data(line);
            view->setPos(0, _height);
            view->setParentItem(content);
            view->ensureBuilt();
            _views.append(view);
            _height += view->height() - _overlap;
            ++_laidOut;
        }
        return dropped;
    }

    const QList<View *> &views() const { return _views; }
    // Where the next view goes.
    qreal height() const { return _height; }
    // The views built over the column's life.
    qint64 laidOut() const { return _laidOut; }

private:
    qreal dropOldest(qsizetype count) {
        qreal dropped = 0;
        for (qsizetype i = 0; i < count; ++i) {
            View *oldest = _views.takeFirst();
            dropped += oldest->height() - _overlap;
            delete oldest;
        }
        for (View *view : std::as_const(_views))
            view->moveBy(0, -dropped);
        _height -= dropped;
        return dropped;
    }

    const qreal _overlap;
    QStringList _waiting;
    QList<View *> _views;
    qreal _height = 0;
    qint64 _laidOut = 0;
};
