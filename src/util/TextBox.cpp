#include "util/TextBox.h"

#include "util/SurfaceCache.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <memory>

namespace {
// The gutter between the box's edge and its text.
constexpr qreal Gutter = 2;
// Qt's line layout at a width, wrapping anywhere, costs the square of the
// length of a run with no break opportunity. Such a run, longer than any
// word, is given a break this often: its cost then grows with its length.
constexpr qsizetype LongestRun = 64;
const QChar RunBreak(0x200B); // ZERO WIDTH SPACE: a break opportunity that draws nothing

bool endsRun(QChar c) {
    return c.isSpace() && c != QChar::Nbsp && c.unicode() != 0x2007 && c.unicode() != 0x202F;
}

// Where the text as it is laid out needs breaks: every LongestRun characters
// of a run with neither a line break opportunity nor a blank, on a character
// boundary.
QList<qsizetype> runBreaks(const QString &text) {
    QList<qsizetype> breaks;
    // Most texts have no long stretch without a blank: nothing to look at.
    qsizetype stretch = 0;
    bool long_ = false;
    for (const QChar c : text) {
        stretch = endsRun(c) ? 0 : stretch + 1;
        if (stretch > LongestRun) {
            long_ = true;
            break;
        }
    }
    if (!long_) return breaks;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    const auto at = [](QTextBoundaryFinder &finder, qsizetype i) {
        finder.setPosition(i);
        return finder.isAtBoundary();
    };
    qsizetype runStart = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (endsRun(text[i - 1]) || at(lines, i)) {
            runStart = i;
        } else if (i - runStart >= LongestRun && !endsRun(text[i]) && at(characters, i)) {
            breaks.append(i);
            runStart = i;
        }
    }
    return breaks;
}

// Gives the long runs of each block their breaks, in the document as Qt
// read it, so that markup, entities and line breaks count as they show. One
// edit, unrecorded, and none for ordinary text: the layout hears of it once
// at most. Whether any was given.
bool breakLongRuns(QTextDocument *document) {
    QList<std::pair<int, QList<qsizetype>>> wanted; // a block's position, its breaks
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
        if (QList<qsizetype> breaks = runBreaks(block.text()); !breaks.isEmpty())
            wanted.append({block.position(), std::move(breaks)});
    if (wanted.isEmpty()) return false;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // From the end, so the places still to come stay where they were.
    for (auto block = wanted.crbegin(); block != wanted.crend(); ++block)
        for (auto at = block->second.crbegin(); at != block->second.crend(); ++at) {
            cursor.setPosition(block->first + int(*at));
            cursor.insertText(RunBreak);
        }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    return true;
}

} // namespace

TextBox::TextBox(qreal width, qreal height, bool embedFonts, const TextFormat &format, bool selectable,
                 QGraphicsItem *parent)
    : QGraphicsTextItem(parent), _format(format), _width(qMax<qreal>(0, width)),
      _height(qMax<qreal>(0, height)), _embedFonts(embedFonts), _selectable(selectable) {
    document()->setDocumentMargin(Gutter);
    applyFormat();
    applyLayout();
    updateMouse();
}

void TextBox::setText(const QString &text) {
    _html.clear();
    setPlainText(text);
    _runBreaks = breakLongRuns(document());
    applyLayout();
}

QString TextBox::text() const {
    QString plain = toPlainText();
    // The breaks given to long runs are not part of the text.
    if (_runBreaks) plain.remove(RunBreak);
    return plain;
}

void TextBox::setHtmlText(const QString &html) {
    _html = html;
    setHtml(pixelFontSizes(html));
    _runBreaks = breakLongRuns(document());
    applyLayout();
}

QString TextBox::pixelFontSizes(const QString &html) {
    static const QRegularExpression fontTag(QStringLiteral("<font\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sizeAttr(QStringLiteral("\\bsize\\s*=\\s*([\"']?)(\\d+)\\1"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(html.size() + 32);
    qsizetype last = 0;
    auto it = fontTag.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(html).mid(last, m.capturedStart() - last);
        QString tag = m.captured();
        tag.replace(sizeAttr, QStringLiteral("style=\"font-size:\\2px\""));
        out += tag;
        last = m.capturedEnd();
    }
    out += QStringView(html).mid(last);
    return out;
}

void TextBox::setDefaultTextFormat(const TextFormat &format) {
    const bool alignChanged = format.align != _format.align;
    _format = format;
    applyFormat();
    if (alignChanged || _autoSize) applyLayout();
}

void TextBox::setSize(qreal width, qreal height) {
    _width = qMax<qreal>(0, width);
    _height = qMax<qreal>(0, height);
    applyLayout();
}

qreal TextBox::height() const {
    return _autoSize ? document()->size().height() : _height;
}

void TextBox::setWordWrap(bool wrap) {
    _wordWrap = wrap;
    applyLayout();
}

void TextBox::setAutoSize(bool autoSize) {
    _autoSize = autoSize;
    applyLayout();
}

void TextBox::setAlignment(Qt::Alignment align) {
    _format.align = align;
    applyLayout();
}

void TextBox::setSelectable(bool selectable) {
    _selectable = selectable;
    updateMouse();
}

void TextBox::setMouseEnabled(bool enabled) {
    _mouseEnabled = enabled;
    updateMouse();
}

qreal TextBox::contentWidth() const {
    std::unique_ptr<QTextDocument> natural(document()->clone());
    natural->setTextWidth(-1);
    return qMax<qreal>(0, natural->size().width() - 2 * Gutter);
}

qreal TextBox::lineHeight(const TextFormat &format) {
    QTextDocument doc;
    doc.setDefaultFont(format.qfont());
    doc.setPlainText(QStringLiteral("x"));
    doc.size(); // lays it out
    return doc.firstBlock().layout()->lineAt(0).height();
}

qreal TextBox::contentHeight() const {
    return qMax<qreal>(0, document()->size().height() - 2 * Gutter);
}

QRectF TextBox::boundingRect() const {
    return QRectF(0, 0, _width, height());
}

QPainterPath TextBox::shape() const {
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void TextBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) {
    painter->save();
    painter->setClipRect(boundingRect(), Qt::IntersectClip);
    QGraphicsTextItem::paint(painter, option, widget);
    painter->restore();
}

void TextBox::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    if (_selectable) {
        QGraphicsTextItem::mousePressEvent(event);
        return;
    }
    if (_mouseEnabled && event->button() == Qt::LeftButton) {
        _pressed = true;
        event->accept();
        return;
    }
    event->ignore();
}

void TextBox::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    if (_selectable) {
        QGraphicsTextItem::mouseReleaseEvent(event);
        return;
    }
    const bool tap = _pressed && event->button() == Qt::LeftButton && boundingRect().contains(event->pos());
    _pressed = false;
    if (tap) emit clicked();
}

void TextBox::applyFormat() {
    setFont(_format.qfont());
    setDefaultTextColor(_format.color);
}

void TextBox::applyLayout() {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(_format.align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document()->setDefaultTextOption(option);

    prepareGeometryChange();
    if (_autoSize && !_wordWrap) {
        // The box follows its text's width, keeping the edge its alignment names.
        setTextWidth(-1);
        const qreal oldWidth = _width;
        _width = document()->size().width();
        const Qt::Alignment h = _format.align & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignHCenter)
            setX(x() + (oldWidth - _width) / 2);
        else if (h & Qt::AlignRight)
            setX(x() + oldWidth - _width);
    } else {
        setTextWidth(_width);
    }
    // The laid-out text is drawn once at the device's scale, not on every frame.
    const CacheMode cache = SurfaceCache::modeFor(QSizeF(_width, height()));
    if (cacheMode() != cache) setCacheMode(cache);
    update();
}

void TextBox::updateMouse() {
    setTextInteractionFlags(_selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    setAcceptedMouseButtons(_selectable || _mouseEnabled ? Qt::LeftButton : Qt::NoButton);
}
