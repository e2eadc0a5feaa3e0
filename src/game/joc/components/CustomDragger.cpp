/*
 * Lets the user pick an amount by dragging a thumb or pressing minus and plus. Both ways go
 * through moveThumbTo(), which bounds the position and has valueAt() turn it into an amount;
 * positionFor() goes the other way when an amount is set from outside. enableDragger() sets the
 * range and chooses between a live and a fixed slider. Mode, position and value are kept apart
 * from the child items, so they can be set before build(), which then applies them.
 */
#include "game/joc/components/CustomDragger.h"

#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/Fonts.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/TextLabel.h"
#include "util/Util.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <cmath>

namespace {
// Ceiling of a / b for b > 0, exact for any sign of a.
qint64 ceilDiv(qint64 a, qint64 b) {
    // Integer division cuts towards zero, which for a negative a already is the ceiling: -7 / 2
    // gives -3, while 7 / 2 needs the added b - 1 to reach 4.
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

bool isWhole(qreal p) {
    return p == std::floor(p);
}

qint64 ceilOf(qreal p) {
    return qint64(std::ceil(p));
}

// ceil(k * p / n), in whole numbers when p is whole so that exact quotients stay exact.
qint64 scaledCeil(qint64 k, qreal p, qint64 n) {
    // In floating point a quotient that should be exact could land just above a whole number and
    // be rounded up one too far.
    if (isWhole(p)) return ceilDiv(k * qint64(p), n);
    return qint64(std::ceil(qreal(k) * p / qreal(n)));
}

const QColor ValueColor(0x33, 0x33, 0x33);
} // namespace

CustomDragger::CustomDragger(QGraphicsItem *parent) : BaseWindow(parent) {}

int CustomDragger::valueAt(qreal p, int max, int min) {
    p = qBound<qreal>(0, p, Travel);
    const qint64 lo = min;
    const qint64 hi = max;
    qint64 v;
    // Small ranges are linear over 250 positions. From 1 to 1001, position 125 gives 1 + 500 =
    // 501.
    if (hi <= 2000) {
        v = lo + scaledCeil(hi - lo, p, 250);
    } else if (p < 10) {
        // Large ranges use finer steps near the minimum: 1 per position up to 10, 5 up to 28, 10
        // up to 68, and the rest spread over the last 182. From 1 to 5000, position 20 gives 61,
        // 40 gives 221 and 159 gives 2751. The bands meet at offsets 10, 100 and 500.
        v = lo + ceilOf(p);
    } else if (p < 28) {
        v = lo + 10 + 5 * (ceilOf(p) - 10);
    } else if (p <= 68) {
        v = lo + 100 + 10 * (ceilOf(p) - 28);
    } else {
        v = lo + 500 + scaledCeil(hi - 500 - lo, p - 68, 182);
    }
    // Narrow ranges above 2000 would run past the maximum in the first bands.
    return int(qMin(v, hi));
}

qreal CustomDragger::positionFor(int value, int max, int min) {
    // Works on the distance from the minimum, using the same bands as valueAt(). From 1 to 5000,
    // amount 61 is 60 away and lands at 10 + 50 / 5 = 20.
    const qint64 d = qint64(value) - min;
    if (d <= 0) return 0;
    qreal p;
    if (max <= 2000) {
        // Keeps the division below from dividing by zero. The divisor max - 1 is the width of a
        // range that starts at 1.
        if (max - 1 <= 0) return 0;
        p = qreal(ceilDiv(d * 250, qint64(max) - 1));
    } else if (d <= 10) {
        p = qreal(d);
    } else if (d <= 100) {
        p = 10 + qreal(d - 10) / 5;
    } else if (d <= 500) {
        p = 28 + qreal(d - 100) / 10;
    } else {
        p = 68 + qreal(ceilDiv((d - 500) * 182, qint64(max) - 500));
    }
    // An amount beyond the maximum would otherwise put the thumb past the end.
    return qBound<qreal>(0, p, Travel);
}

void CustomDragger::build() {
    _caption = new TextLabel(this);
    _caption->setFont(Fonts::font(Fonts::Regular, 12));
    _caption->setBrush(ValueColor);
    _caption->setPos(TrackX, 3);

    _valueLabel = new TextLabel(this);
    _valueLabel->setFont(Fonts::font(Fonts::Bold, 12));
    _valueLabel->setBrush(ValueColor);

    _track = AssetClasses::create(QStringLiteral("ShapeInset"), this);
    _track->setSize(300, 30);
    _track->setPos(TrackX, TrackY);

    _thumb = new CustomButton(this);
    // A thumb 50 wide in a track 300 wide leaves the 250 positions that valueAt() counts with.
    _thumb->setSize(50, 30);
    _thumb->setLabel(QString());
    _thumb->setIcon(QStringLiteral("ButtonArrows"));
    _thumb->disableButton();
    _thumb->installSceneEventFilter(this);

    const QFont signFont = Fonts::font(Fonts::Bold, 22);
    _minusLabel = new TextLabel(QStringLiteral("_"), this);
    _minusLabel->setFont(signFont);
    _minusLabel->setBrush(ValueColor);
    _minusLabel->setPos((TrackX - _minusLabel->boundingRect().width()) / 2, TrackY - 8);
    _minus = Util::createHitArea(0, TrackY - 5, 30, 40, this);
    connect(_minus, &HitArea::clicked, this, &CustomDragger::stepDown);

    _plusLabel = new TextLabel(QStringLiteral("+"), this);
    _plusLabel->setFont(signFont);
    _plusLabel->setBrush(ValueColor);
    const qreal plusX = TrackX + 300;
    _plusLabel->setPos(plusX + (30 - _plusLabel->boundingRect().width()) / 2,
                       TrackY + (30 - _plusLabel->boundingRect().height()) / 2);
    _plus = Util::createHitArea(plusX, TrackY - 5, 30, 40, this);
    connect(_plus, &HitArea::clicked, this, &CustomDragger::stepUp);

    updateLang();
    // Applies the mode that enableDragger() or disableDragger() may have set before the items
    // existed.
    if (_mode == Live)
        _thumb->enableButton();
    else
        _thumb->disableButton();
    placeThumb();
    showValue(_dragValue);
}

QString CustomDragger::valueText() const {
    return _valueText;
}

bool CustomDragger::isThumbEnabled() const {
    return _thumb && _thumb->isEnabled();
}

void CustomDragger::showValue(int value) {
    // A disabled slider keeps the text that disableDragger() cleared.
    if (_mode != Disabled)
        _valueText = QString::number(value) + QLatin1Char(' ') +
                     Lang::getLang(QStringLiteral("framework_games_rating_button_text"));
    if (!_valueLabel) return;
    _valueLabel->setText(_valueText);
    // Right-aligned to the end of the track, so the width is measured after the new text is set.
    _valueLabel->setPos(TrackX + 300 - _valueLabel->boundingRect().width(), 3);
}

void CustomDragger::placeThumb() {
    if (_thumb) _thumb->setPos(TrackX + _position, TrackY);
}

void CustomDragger::enableDragger(int max, int min) {
    _maxValue = max;
    _minimValue = min;
    _dragging = false;
    // Nothing to choose: the amount is fixed at the maximum, even when that is below the minimum.
    // A maximum of 150 with a minimum of 200 gives 150.
    if (max == 0 || max == 1 || min >= max) {
        _mode = Fixed;
        _dragValue = max;
        _position = 0;
        if (_thumb) _thumb->disableButton();
    } else {
        _mode = Live;
        _dragValue = min;
        _position = positionFor(_dragValue, _maxValue, _minimValue);
        if (_thumb) _thumb->enableButton();
    }
    placeThumb();
    showValue(_dragValue);
}

void CustomDragger::disableDragger() {
    _mode = Disabled;
    _dragging = false;
    _valueText.clear();
    if (_valueLabel) _valueLabel->setText(QString());
    if (_thumb) _thumb->disableButton();
}

void CustomDragger::setDragValue(int value) {
    _dragValue = value;
    // positionFor() divides by max - 1 in small ranges, which fits a minimum of 1.
    _minimValue = 1;
    _position = positionFor(_dragValue, _maxValue, _minimValue);
    placeThumb();
}

void CustomDragger::moveThumbTo(qreal p) {
    _position = qBound<qreal>(0, p, Travel);
    placeThumb();
    recompute();
}

void CustomDragger::recompute() {
    _dragValue = valueAt(_position, _maxValue, _minimValue);
    showValue(_dragValue);
}

void CustomDragger::stepUp() {
    // One step moves the position, not the amount: in a range from 1 to 1001 the first press goes
    // from 1 to 5.
    if (_mode == Live) moveThumbTo(_position + 1);
}

void CustomDragger::stepDown() {
    if (_mode == Live) moveThumbTo(_position - 1);
}

bool CustomDragger::sceneEventFilter(QGraphicsItem *watched, QEvent *event) {
    if (watched != _thumb || _mode != Live) return false;
    // The cast holds for mouse events only, so call this just from the mouse cases below.
    const auto screenX = [event] { return static_cast<QGraphicsSceneMouseEvent *>(event)->screenPos().x(); };
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        // Screen pixels as the platform reports them, unconverted.
        _offsetX = screenX() - _position;
        _dragging = true;
        break;
    case QEvent::GraphicsSceneMouseMove:
        if (_dragging) moveThumbTo(screenX() - _offsetX);
        break;
    case QEvent::GraphicsSceneMouseRelease:
        _dragging = false;
        break;
    default:
        break;
    }
    // The events are only watched; the thumb still handles them as a button.
    return false;
}

void CustomDragger::updateLang() {
    if (_caption) _caption->setText(Lang::getLang(QStringLiteral("pick_raise_amount")));
}

void CustomDragger::cleanUp() {
    if (_thumb) {
        _thumb->removeSceneEventFilter(this);
        _thumb->disconnect(this);
    }
    if (_minus) _minus->disconnect(this);
    if (_plus) _plus->disconnect(this);
    // Steps and drags check for the live mode, so they do nothing from here on.
    _mode = Disabled;
}
