/*
 * Puts a QLineEdit into a graphics scene through a proxy widget and holds it to the exact size it
 * is given. The editor keeps the text and does the editing; the format and the background flag are
 * kept here. Changes of font and of size both end in updateMargins, because the vertical margin
 * depends on both. When painting, the art goes down first and the transparent editor over it.
 */
#include "util/TextInput.h"

#include "util/AssetClasses.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

TextInput::TextInput(qreal width, qreal height, bool embedFonts, const TextFormat &format,
                     QGraphicsItem *parent)
    : QGraphicsProxyWidget(parent), _edit(new QLineEdit), _format(format), _embedFonts(embedFonts) {
    _edit->setFrame(false);
    _edit->setAttribute(Qt::WA_TranslucentBackground);
    _edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    _edit->setAutoFillBackground(false);
    _edit->setContentsMargins(0, 0, 0, 0);
    setWidget(_edit); // the proxy owns the editor from here on
    // The margins set here use the height the proxy has so far; setSize works them out again for
    // the real one.
    setTextFormat(format);
    setSize(width, height);
}

QString TextInput::text() const {
    return _edit->text();
}
void TextInput::setText(const QString &text) {
    _edit->setText(text);
}

void TextInput::setTextFormat(const TextFormat &format) {
    _format = format;
    _edit->setFont(format.qfont());
    QPalette pal = _edit->palette();
    // A group left out would keep its opaque base, and the editor would cover the art whenever it
    // lost focus or was disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, format.color);
        pal.setColor(group, QPalette::Base, Qt::transparent);
        pal.setColor(group, QPalette::Window, Qt::transparent);
    }
    _edit->setPalette(pal);
    _edit->setAlignment((format.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    updateMargins();
}

void TextInput::updateMargins() {
    // 4 px all round; a box too low for that gives up the top and bottom
    // margin first, so the text is never cut.
    const int line = QFontMetrics(_edit->font()).height();
    // With a 16 px line, a height of 30 leaves 7, cut to 4; a height of 20 leaves 2; a height of
    // 12 gives -2, raised to 0.
    const int spare = (qRound(height()) - line) / 2;
    const int vertical = qBound(0, spare, InnerMargin);
    _edit->setTextMargins(InnerMargin, vertical, InnerMargin, vertical);
}

void TextInput::setSize(qreal width, qreal height) {
    const QSizeF s(qMax<qreal>(0, width), qMax<qreal>(0, height));
    // A line edit insists on a minimum height for its font; the art sets the size here.
    _edit->setMinimumSize(0, 0);
    // Equal limits pin the size. They are set before the resize, which is held within them.
    setMinimumSize(s);
    setMaximumSize(s);
    resize(s);
    updateMargins();
}

void TextInput::setDigitsOnly(bool digitsOnly) {
    if (!digitsOnly) {
        _edit->setValidator(nullptr);
        return;
    }
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    _edit->setValidator(new QRegularExpressionValidator(digits, _edit));
}

// Zero or a negative count restores QLineEdit's default limit.
void TextInput::setMaxChars(int maxChars) {
    _edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void TextInput::setDisplayAsPassword(bool password) {
    _edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void TextInput::setEditable(bool editable) {
    _edit->setReadOnly(!editable);
}

void TextInput::setBackgroundVisible(bool visible) {
    _background = visible;
    update();
}

void TextInput::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) {
    const QSize s = size().toSize();
    if (_background && !s.isEmpty())
        painter->drawPixmap(QPointF(0, 0), AssetClasses::pixmap(QStringLiteral("Input_Background"), s));
    QGraphicsProxyWidget::paint(painter, option, widget);
}
