/*
 * Draws small PNG pictures in memory from nothing but a path or a code. forPath() answers from its
 * cache or calls draw(), which picks a painter function by directory and hands it the file's base
 * name. Colours and suits come from a hash of that name, so a name keeps its look while no image
 * files are needed. captcha() stands apart: it is drawn anew on each call and never cached.
 */
#include "Pictures.h"

#include "Site.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
QByteArray png(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A clear picture of the size, drawn on with smooth edges.
template <typename Draw> QImage clearPicture(int width, int height, Draw draw) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting has to end before the image is handed on, so that no painter is still active on it.
    p.end();
    return img;
}

// The hash is cut down to a hue from 0 to 359, so 725 gives hue 5. Fixed saturation and value keep
// every colour equally strong, and white shapes stay readable on it.
QColor colourOf(const QString &name) {
    return QColor::fromHsv(int(qHash(name) % 360), 150, 200);
}

// All points are fractions of r, so one outline serves every size. Callers pass 0 to 3; any other
// number falls through to the spade.
QPainterPath suitPath(int suit, const QRectF &r) {
    QPainterPath p;
    const qreal cx = r.center().x(), w = r.width(), h = r.height();
    switch (suit) {
    // From the bottom tip up the left side to the notch, then down the right. In a box 50 high
    // whose top is at 20, the notch lies at 20 + 15 = 35.
    case 0: // heart
        p.moveTo(cx, r.bottom());
        p.cubicTo(r.left() - w * 0.1, r.top() + h * 0.45, r.left() + w * 0.2, r.top() - h * 0.1, cx,
                  r.top() + h * 0.3);
        p.cubicTo(r.right() - w * 0.2, r.top() - h * 0.1, r.right() + w * 0.1, r.top() + h * 0.45, cx,
                  r.bottom());
        break;
    case 1: // diamond
        p.moveTo(cx, r.top());
        p.lineTo(r.right(), r.center().y());
        p.lineTo(cx, r.bottom());
        p.lineTo(r.left(), r.center().y());
        p.closeSubpath();
        break;
    case 2: // club
        p.addEllipse(QRectF(cx - w * 0.2, r.top(), w * 0.4, h * 0.4));
        p.addEllipse(QRectF(r.left(), r.top() + h * 0.3, w * 0.45, h * 0.4));
        p.addEllipse(QRectF(r.right() - w * 0.45, r.top() + h * 0.3, w * 0.45, h * 0.4));
        p.addRect(QRectF(cx - w * 0.06, r.top() + h * 0.5, w * 0.12, h * 0.5));
        break;
    default: // spade
        p.moveTo(cx, r.top());
        p.cubicTo(r.right() + w * 0.1, r.top() + h * 0.5, r.right() - w * 0.2, r.top() + h * 0.95, cx,
                  r.top() + h * 0.65);
        p.cubicTo(r.left() + w * 0.2, r.top() + h * 0.95, r.left() - w * 0.1, r.top() + h * 0.5, cx, r.top());
        p.addRect(QRectF(cx - w * 0.06, r.top() + h * 0.6, w * 0.12, h * 0.4));
        break;
    }
    return p;
}

QImage avatar(const QString &name) {
    return clearPicture(70, 70, [&](QPainter &p) {
        p.setBrush(colourOf(name));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 70, 70), 10, 10);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QRectF(22, 10, 26, 26));
        // The shoulders reach down to 80 in a picture 70 high, so the edge cuts off their rounded
        // bottom.
        p.drawRoundedRect(QRectF(12, 40, 46, 40), 20, 20);
    });
}

QImage flag(const QString &code) {
    // Three bands in each country's colours; any other code is grey.
    static const QHash<QString, QList<QColor>> Bands = {
        {QStringLiteral("ro"), {QColor(0, 43, 127), QColor(252, 209, 22), QColor(206, 17, 38)}},
        {QStringLiteral("md"), {QColor(0, 70, 174), QColor(255, 210, 0), QColor(204, 9, 47)}},
        {QStringLiteral("fr"), {QColor(0, 85, 164), Qt::white, QColor(239, 65, 53)}},
        {QStringLiteral("it"), {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}},
        {QStringLiteral("de"), {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}},
        {QStringLiteral("es"), {QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)}},
        {QStringLiteral("gb"), {QColor(1, 33, 105), QColor(200, 16, 46), QColor(1, 33, 105)}},
        {QStringLiteral("us"), {QColor(178, 34, 52), Qt::white, QColor(60, 59, 110)}}};
    QImage img(20, 13, QImage::Format_RGB32);
    const QList<QColor> bands = Bands.value(code, {Qt::gray, Qt::lightGray, Qt::gray});
    QPainter p(&img);
    // These four flags have bands stacked from top to bottom; the others, grey included, have them
    // side by side.
    const bool horizontal = code == QLatin1String("de") || code == QLatin1String("es") ||
                            code == QLatin1String("gb") || code == QLatin1String("us");
    for (int i = 0; i < 3; ++i) {
        // The extra pixel covers what integer division drops. Stacked bands start at rows 0, 4 and
        // 8 and are 5 high, reaching row 12; upright ones start at 0, 6 and 13 and are 7 wide,
        // reaching column 19. The image is never cleared first, so the bands must cover it whole.
        const QRect band =
            horizontal ? QRect(0, i * 13 / 3, 20, 13 / 3 + 1) : QRect(i * 20 / 3, 0, 20 / 3 + 1, 13);
        p.fillRect(band, bands[i]);
    }
    return img;
}

QImage roomPicture(const QString &name) {
    return clearPicture(140, 62, [&](QPainter &p) {
        p.setBrush(colourOf(name).darker(150));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 140, 62), 8, 8);
        // The first of three consecutive suits, wrapping after 3: a start of 3 shows spade, heart,
        // diamond.
        const int suit = int(qHash(name) % 4);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(i == 1 ? QColor(Qt::white) : QColor(255, 255, 255, 120));
            p.drawPath(suitPath((suit + i) % 4, QRectF(18 + i * 38, 12, 30, 38)));
        }
    });
}

QImage chips(int count) {
    return clearPicture(100, 80, [&](QPainter &p) {
        const QColor colours[] = {QColor(200, 30, 30), QColor(30, 90, 200), QColor(20, 140, 60),
                                  QColor(30, 30, 30)};
        // Stacks 22 apart, closer where that would run past the right edge.
        const qreal step = count > 1 ? qMin<qreal>(22, (100 - 2 * 8 - 36) / qreal(count - 1)) : 22;
        // Stacks grow by two chips each: 3, 5, 7, 9. Chips are drawn from the bottom up so that
        // each one overlaps the one beneath.
        for (int s = 0; s < count; ++s)
            for (int c = 0; c < 3 + s * 2 && c < 10; ++c) {
                p.setBrush(colours[(s + c) % 4]);
                p.setPen(QPen(Qt::white, 1.5));
                p.drawEllipse(QRectF(8 + s * step, 62 - c * 6, 36, 14));
            }
    });
}

QImage icon(const QString &name) {
    return clearPicture(90, 90, [&](QPainter &p) {
        p.setBrush(colourOf(name));
        p.setPen(QPen(Qt::white, 3));
        p.drawRoundedRect(QRectF(3, 3, 84, 84), 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(suitPath(int(qHash(name) % 4), QRectF(25, 20, 40, 50)));
    });
}
} // namespace

// Empty results are not cached, so unknown paths take no room. Once 2000 pictures are held, new
// ones are drawn on every request and the cached ones stay.
QByteArray Pictures::forPath(const QString &path) {
    if (const auto it = _cache.constFind(path); it != _cache.constEnd()) return it.value();
    const QByteArray bytes = draw(path);
    if (!bytes.isEmpty() && _cache.size() < 2000) _cache.insert(path, bytes);
    return bytes;
}

QByteArray Pictures::draw(const QString &path) const {
    // "/images/avatars/ana.png" splits into "/images/avatars/" and "ana.png". Without a slash the
    // directory is empty and matches none of the cases below.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString dir = path.left(slash + 1);
    QString name = path.mid(slash + 1);
    if (!name.endsWith(QLatin1String(".png"))) return {};
    name.chop(4);
    if (!Site::isPlainName(name, 40)) return {};
    if (dir == QLatin1String("/images/avatars/")) return png(avatar(name));
    if (dir == QLatin1String("/images/ui/flags/")) return png(flag(name));
    if (dir == QLatin1String("/static/images/gifts/")) return png(roomPicture(name));
    if (dir == QLatin1String("/images/ui/payment/")) {
        // "chips1" to "chips4": as many stacks as the name's last digit says.
        const int stacks = name.back().isDigit() ? name.back().digitValue() : 1;
        // "chips0" still gives one stack and "chips9" gives four.
        return png(chips(qBound(1, stacks, 4)));
    }
    if (dir == QLatin1String("/images/games/") || dir == QLatin1String("/images/promo/"))
        return png(icon(name));
    return {};
}

QByteArray Pictures::captcha(const QString &code) const {
    QImage img(120, 40, QImage::Format_RGB32);
    img.fill(QColor(235, 235, 220));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // The slanted lines go down before the text, so the code stays on top and legible.
    for (int i = 0; i < 8; ++i)
        p.drawLine(i * 17, 0, i * 17 + 20, 40);
    QFont font;
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(60, 60, 120));
    p.drawText(img.rect(), Qt::AlignCenter, code.isEmpty() ? QStringLiteral("----") : code);
    return png(img);
}
