#include "feed/FeedItem.h"

#include "platform/Platform.h"
#include "platform/SystemBrowser.h"
#include "util/PictureLoader.h"
#include "util/TextBox.h"
#include "util/Util.h"
#include "util/XmlDoc.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QPointer>
#include <algorithm>
#include <limits>

namespace {
// How far a layout number may reach either way: what the 800 x 480 surface
// can show, a font no taller than it. A colour is no measure.
int reach(const QString &name) {
    if (name == QLatin1String("x") || name == QLatin1String("width")) return 800;
    if (name == QLatin1String("y") || name == QLatin1String("height") || name == QLatin1String("fontSize"))
        return 480;
    return std::numeric_limits<int>::max();
}

// A layout number of the item; missing gives the default, anything that is
// not a whole number gives 0, and a number beyond its reach is held there
// (a huge font draws nothing at all, a huge box a picture nobody sees).
int number(const QDomElement &e, const QString &name, int fallback) {
    if (!e.hasAttribute(name)) return fallback;
    bool ok = false;
    const int value = e.attribute(name).trimmed().toInt(&ok);
    return ok ? std::clamp(value, -reach(name), reach(name)) : 0;
}

TextFormat layoutFormat(const QDomElement &e) {
    const bool bold = e.attribute(QStringLiteral("bold"), QStringLiteral("true")) == QLatin1String("true");
    const int rgb = number(e, QStringLiteral("fontColor"), 0) & 0xFFFFFF;
    // Qt refuses a pixel size below 1.
    const int size = qMax(1, number(e, QStringLiteral("fontSize"), 16));
    return TextFormat(bold ? Fonts::Bold : Fonts::Regular, size,
                      QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), bold);
}
} // namespace

FeedItem::FeedItem(const QDomElement &data, QGraphicsItem *parent) : BaseWindow(parent), _data(data) {}

QString FeedItem::title() const {
    return XmlDoc::childText(_data, QStringLiteral("title")).trimmed();
}

void FeedItem::build() {
    _link = XmlDoc::childText(_data, QStringLiteral("link")).trimmed();

    _title = addTextBox(_data.firstChildElement(QStringLiteral("title")));
    _title->setText(title());

    for (const QDomElement &e : XmlDoc::children(_data, QStringLiteral("img")))
        addPicture(e);

    for (const QDomElement &e : XmlDoc::children(_data, QStringLiteral("text"))) {
        TextBox *box = addTextBox(e);
        box->setWordWrap(true);
        box->setAlignment(Qt::AlignJustify);
        box->setText(e.text().trimmed().replace(QLatin1String("&n"), QLatin1String("\n")));
        if (box->contentHeight() > box->height()) box->setSize(box->width(), box->contentHeight() + 5);
        _texts.append(box);
    }

    QRectF area = _title->mapRectToParent(_title->boundingRect());
    for (TextBox *box : std::as_const(_texts))
        area |= box->mapRectToParent(box->boundingRect());
    _height = area.height();

    if (!_link.isEmpty()) {
        for (QGraphicsItem *part : linkParts())
            part->setCursor(Qt::PointingHandCursor);
    }
}

QList<QGraphicsItem *> FeedItem::linkParts() const {
    QList<QGraphicsItem *> parts{_title};
    for (TextBox *box : _texts)
        parts.append(box);
    for (QGraphicsPixmapItem *picture : _pictures)
        parts.append(picture);
    return parts;
}

TextBox *FeedItem::addTextBox(const QDomElement &e) {
    // A missing element gives an empty box with every default.
    auto *box = new TextBox(number(e, QStringLiteral("width"), 0), number(e, QStringLiteral("height"), 30),
                            true, layoutFormat(e), false, this);
    box->setPos(number(e, QStringLiteral("x"), 0), number(e, QStringLiteral("y"), 0));
    return box;
}

void FeedItem::addPicture(const QDomElement &e) {
    auto *picture = new QGraphicsPixmapItem(this);
    picture->setPos(number(e, QStringLiteral("x"), 0), number(e, QStringLiteral("y"), 0));
    picture->setTransformationMode(Qt::SmoothTransformation);
    picture->setAcceptedMouseButtons(Qt::NoButton);
    _pictures.append(picture);
    const qreal width = number(e, QStringLiteral("width"), 100);
    const qreal height = number(e, QStringLiteral("height"), 100);
    PictureLoader::load(
        e.text().trimmed(), this,
        [picture, width, height](const QPixmap &pixmap) {
            // Stretched by a transform, so a scaled surface draws it from the full picture.
            picture->setPixmap(pixmap);
            picture->setTransform(QTransform::fromScale(width / pixmap.width(), height / pixmap.height()));
        },
        QSizeF(width, height), Qt::IgnoreAspectRatio);
}

bool FeedItem::tapAt(const QPointF &pos) {
    if (_link.isEmpty() || !_title) return false;
    for (QGraphicsItem *part : linkParts()) {
        if (part->mapRectToParent(part->boundingRect()).contains(pos)) {
            activate();
            return true;
        }
    }
    return false;
}

void FeedItem::activate() {
    if (Util::isWebAddress(_link)) {
        Platform::browser().openUrl(_link);
        return;
    }
    // A link that only mentions http is no address: it opens nothing and is
    // no command either.
    if (_link.contains(QLatin1String("http"))) return;
    sendGameData(_link);
}
