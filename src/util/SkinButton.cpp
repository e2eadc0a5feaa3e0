/*
 * Draws a button from a few flags and turns mouse events into pressed, released and clicked
 * signals. The event handlers change the flags, state() reduces them to one of four states, and
 * paint() picks skin, icon and label format by that state. The drawing is cached, so a change that
 * affects the look has to ask for an update. itemChange() resets the flags whenever the button is
 * enabled, disabled, shown or hidden, which also ends a press in progress.
 */
#include "util/SkinButton.h"

#include "util/AssetClasses.h"
#include "util/HitArea.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
constexpr qreal IconGap = 4;
}

SkinButton::SkinButton(QGraphicsItem *parent) : QGraphicsObject(parent) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Drawn again only when its state, size, art or label change.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    _TF = TextFormat(Fonts::Regular, 12, Qt::black);
    _TF_disabled = TextFormat(Fonts::Regular, 12, QColor(0x99, 0x99, 0x99));
    _labelFormat = _TF;
}

void SkinButton::setLabel(const QString &label) {
    _label = label;
    update();
}

void SkinButton::setSize(qreal width, qreal height) {
    prepareGeometryChange();
    _size = QSizeF(qMax<qreal>(0, width), qMax<qreal>(0, height));
}

// The State value is the index here and in _icons; a new state needs both arrays to grow.
void SkinButton::setSkin(State state, const QString &artName) {
    _skins[state] = artName;
    update();
}

void SkinButton::setIcon(const QString &artName) {
    for (QString &icon : _icons)
        icon = artName;
    update();
}

void SkinButton::setIcon(State state, const QString &artName) {
    _icons[state] = artName;
    update();
}

void SkinButton::setLabelFormat(const TextFormat &format) {
    _labelFormat = format;
    update();
}

// Overwrites the button's own disabled format, so unlike the enabled one it is not put back by
// enableButton().
void SkinButton::setDisabledLabelFormat(const TextFormat &format) {
    _TF_disabled = format;
    update();
}

// Also replaces a label format set by a caller, so a kind of button should call this before
// callers set theirs.
void SkinButton::setOwnFormats(const TextFormat &format, const TextFormat &disabledFormat) {
    _TF = format;
    _TF_disabled = disabledFormat;
    _labelFormat = format;
    update();
}

void SkinButton::enableButton() {
    _labelFormat = _TF;
    setEnabled(true);
    // Needed when the button was already enabled: setEnabled() then reports no change, and the
    // restored format would not show.
    update();
}

void SkinButton::disableButton() {
    setEnabled(false);
}

// Being disabled outranks everything. A held button shows Down only with the pointer on it; slid
// off it shows Up, whatever the hover flag says.
SkinButton::State SkinButton::state() const {
    if (!isEnabled()) return Disabled;
    if (_pressed) return _pointerInside ? Down : Up;
    return _hover ? Over : Up;
}

void SkinButton::setHitArea(HitArea *area) {
    if (area) area->setControl(this);
}

void SkinButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    const QRectF r = boundingRect();
    if (r.isEmpty()) return;
    const State s = state();
    painter->save();
    // Intersecting keeps any clip already on the painter; a label too long for the button is cut
    // at its edges.
    painter->setClipRect(r, Qt::IntersectClip);

    if (!_skins[s].isEmpty()) {
        painter->drawPixmap(r.topLeft(), AssetClasses::pixmap(_skins[s], _size.toSize()));
    } else if (s == Disabled && !_skins[Up].isEmpty()) {
        // Without a disabled skin of its own a button keeps its look, dimmed.
        const qreal opacity = painter->opacity();
        // setOpacity() replaces the value, so it is multiplied to respect the item's own: 0.8
        // becomes 0.36. It is put back before the icon and label are drawn.
        painter->setOpacity(opacity * DisabledSkinOpacity);
        painter->drawPixmap(r.topLeft(), AssetClasses::pixmap(_skins[Up], _size.toSize()));
        painter->setOpacity(opacity);
    } else {
        paintDefaultLook(painter, s);
    }

    // Icon and label side by side, centred together.
    QSizeF iconSize;
    if (!_icons[s].isEmpty()) {
        iconSize = AssetClasses::naturalSize(_icons[s]);
        // Icons are shrunk to fit but not enlarged: 40 by 44 on a 100 by 22 button becomes 20 by
        // 22.
        if (iconSize.width() > r.width() || iconSize.height() > r.height())
            iconSize.scale(r.size(), Qt::KeepAspectRatio);
    }
    const TextFormat format = currentLabelFormat();
    const QFont font = format.qfont();
    const qreal textWidth = _label.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(_label);
    const qreal gap = (!iconSize.isEmpty() && textWidth > 0) ? IconGap : 0;
    // On a 100 wide button a 16 wide icon and a 40 wide label take 60 with the gap, so the icon
    // starts at 20 and the label at 40.
    const qreal left = (r.width() - (iconSize.width() + gap + textWidth)) / 2;
    if (!iconSize.isEmpty()) {
        // A tiny icon can round to no pixels at all and is then left out.
        const QSize pixels = iconSize.toSize();
        if (!pixels.isEmpty())
            painter->drawPixmap(QPointF(left, (r.height() - iconSize.height()) / 2),
                                AssetClasses::pixmap(_icons[s], pixels));
    }
    if (textWidth > 0) {
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->setFont(font);
        painter->setPen(format.color);
        // The extra unit of width leaves room for rounding, so the last letter is not cut.
        const QRectF textRect(left + iconSize.width() + gap, 0, textWidth + 1, r.height());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, _label);
    }
    painter->restore();
}

void SkinButton::paintDefaultLook(QPainter *painter, State state) const {
    // The plain look of a state without art: a flat rounded face.
    QColor face(0xE6, 0xE6, 0xE6);
    QColor edge(0x99, 0x99, 0x99);
    if (state == Over) face = QColor(0xF2, 0xF2, 0xF2);
    if (state == Down) face = QColor(0xCC, 0xCC, 0xCC);
    if (state == Disabled) {
        face = QColor(0xEE, 0xEE, 0xEE);
        edge = QColor(0xCC, 0xCC, 0xCC);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(edge, 1));
    painter->setBrush(face);
    painter->drawRoundedRect(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void SkinButton::hoverEnterEvent(QGraphicsSceneHoverEvent *) {
    _hover = true;
    update();
}

void SkinButton::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {
    _hover = false;
    update();
}

void SkinButton::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    _pressed = true;
    _pointerInside = true;
    update();
    emit pressed();
}

void SkinButton::mouseMoveEvent(QGraphicsSceneMouseEvent *event) {
    if (!_pressed) return;
    const bool inside = boundingRect().contains(event->pos());
    // Repaints only when the pointer crosses the edge, not on every move.
    if (inside != _pointerInside) {
        _pointerInside = inside;
        update();
    }
}

void SkinButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    // A button disabled or hidden during the press has lost _pressed, so its release raises
    // neither signal.
    if (!_pressed || event->button() != Qt::LeftButton) return;
    const bool tap = boundingRect().contains(event->pos());
    _pressed = false;
    _pointerInside = false;
    // No hover events arrive while the button holds the mouse, so the flag is taken from where the
    // release happened.
    _hover = tap;
    update();
    // A listener may drop the button: touch nothing after it has gone.
    QPointer<SkinButton> guard(this);
    emit released();
    // `tap` was settled before released() went out, so a listener that disables the button there
    // does not hold back clicked().
    if (guard && tap) emit clicked();
}

QVariant SkinButton::itemChange(GraphicsItemChange change, const QVariant &value) {
    // Both changes are reported after they happen, so isEnabled() below is already the new value.
    // The flags are cleared because the release or hover leave that would normally do it may not
    // come.
    if (change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) {
        // A disabled button lets taps through to what lies beneath; Qt would
        // otherwise stop them at a disabled item.
        setAcceptedMouseButtons(isEnabled() ? Qt::LeftButton : Qt::NoButton);
        _pressed = false;
        _pointerInside = false;
        _hover = false;
        update();
    }
    return QGraphicsObject::itemChange(change, value);
}
