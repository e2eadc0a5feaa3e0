/*
 * Turns the names of embedded SVG art into sizes, frame labels and pictures. A fixed catalogue,
 * built on first use, tells stills from clips and holds the margins that must not stretch and the
 * length of a frame. Both pixmap and draw go through request, which settles the frame, pixel size
 * and cache key, and then renderArt; pixmap keeps its result in a cost-limited cache, while draw
 * paints straight onto the caller's painter. Parsed renderers, natural sizes and pixmaps are
 * shared between callers through function-local statics.
 */
#include "util/AssetClasses.h"

#include "util/Fonts.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <memory>

namespace {

struct Entry {
    QString name;
    // The list's length is the frame count, so a clip without labels still needs one empty string
    // per frame.
    QStringList frames; // empty for a still picture
    QMargins slice;     // left, top, right, bottom in design units
    int ticksPerFrame = 4;
    bool centred = false;
};

// The empty labels only count frames; frameId names them f1, f2 and so on.
QStringList unlabelled(int count) { return QStringList(count, QString()); }

// Each label doubles as the id of the frame's element in the SVG file, by way of frameId: frame 3
// is "c10".
QStringList chipLabels() {
    QStringList labels;
    for (const char *v : {"1", "5", "10", "50", "100", "500", "1000", "5000", "10000", "50000", "100000",
                          "500000", "1000000"})
        labels << QStringLiteral("c") + QLatin1String(v);
    return labels;
}

// Names must be unique, since find keeps one position per name. The margins are in the art's
// design units, and the tick counts set a clip's speed: eight frames of six ticks loop in 48
// ticks.
QList<Entry> buildCatalogue() {
    const QMargins none;
    const QMargins window(14, 14, 14, 14);
    const QMargins button(10, 10, 10, 10);
    QList<Entry> c;
    auto still = [&c](const char *name, QMargins slice = QMargins()) {
        c.append({QString::fromLatin1(name), {}, slice, 4, false});
    };
    auto clip = [&c](const char *name, QStringList frames, int ticks) {
        c.append({QString::fromLatin1(name), std::move(frames), QMargins(), ticks, false});
    };
    still("Quarlix_Logo");
    still("Login_Background");
    still("Win_Beige", window);
    still("Win_White", window);
    still("Win_White_Corners", QMargins(20, 20, 20, 20));
    still("Win_Grey_Corners", QMargins(20, 20, 20, 20));
    still("Button_Green", button);
    still("Button_Red", button);
    still("ButtonYellow", button);
    still("Button_Blue", button);
    still("Input_Background", QMargins(6, 6, 6, 6));
    // The right margin is wider than the others, so the 34 units at that end keep their shape when
    // the box is widened.
    still("Combo_Background", QMargins(6, 6, 34, 6));
    clip("Connect_Class", unlabelled(8), 6);
    clip("Auth_Class", unlabelled(8), 6);
    still("Lobby_Background");
    still("BigYellowUpSkin", QMargins(14, 14, 14, 14));
    still("BigYellowDownSkin", QMargins(14, 14, 14, 14));
    still("BigYellowOverSkin", QMargins(14, 14, 14, 14));
    clip("Badges", unlabelled(8), 4);
    still("GreenUpSkin", button);
    still("GreenDownSkin", button);
    still("GreenOverSkin", button);
    clip("Arrows", unlabelled(2), 8);
    still("IconHelp");
    still("IconOptions");
    still("TabActive", QMargins(8, 8, 8, 8));
    still("TabInactive", QMargins(8, 8, 8, 8));
    still("DownArrow");
    still("DownArrowOver");
    still("UpArrow");
    still("UpArrowOver");
    still("Tracker", QMargins(4, 7, 4, 7));
    still("TrackerOver", QMargins(4, 7, 4, 7));
    still("TableBackground");
    clip("ChipClass", chipLabels(), 4);
    // The one centred entry: ArtPiece puts its origin in the middle of the card instead of at the
    // top left.
    c.append({QStringLiteral("CardClass"),
              {QStringLiteral("hide"), QStringLiteral("show"), QStringLiteral("jack"), QStringLiteral("queen"),
               QStringLiteral("king")},
              none, 4, true});
    still("ShapeInset", QMargins(12, 10, 12, 10));
    still("BtnSitDownSeat");
    still("BtnSitDownSeatOver");
    still("BtnCircleRed");
    still("BtnCircleGreen");
    still("BackgrYellow", QMargins(12, 12, 12, 12));
    still("Backgr", QMargins(12, 12, 12, 12));
    still("Winner");
    still("IconHome");
    still("IconClose");
    still("IconX");
    still("CompCheckboxCheck");
    still("LeftInactive", QMargins(10, 8, 4, 4));
    still("MiddleInactive", QMargins(4, 8, 4, 4));
    still("RightInactive", QMargins(4, 8, 10, 4));
    still("LeftActive", QMargins(10, 8, 4, 4));
    still("MiddleActive", QMargins(4, 8, 4, 4));
    still("RightActive", QMargins(4, 8, 10, 4));
    still("SendButton", QMargins(7, 7, 7, 7));
    still("SendButtonOver", QMargins(7, 7, 7, 7));
    still("ChatSpeakIcon");
    still("CellRendererSkin", QMargins(5, 5, 5, 5));
    still("CellRendererSelectedSkin", QMargins(5, 5, 5, 5));
    still("FacebookLogin", QMargins(38, 9, 9, 9));
    still("DoorOut");
    clip("Gear_Stage", unlabelled(9), 3);
    still("TablelistTable");
    still("ButtonArrows");
    still("ButtonClose");
    still("ButtonCloseOver");
    still("TablelistArrow");
    still("OnlineBackground", QMargins(12, 12, 12, 12));
    still("TexasHoldemLogo");
    still("FrontpageCards");
    still("MobilePhone");
    still("MenuBackground", QMargins(6, 6, 6, 6));
    for (const char *colour : {"Black", "Red", "Blue", "Green"})
        for (int i = 1; i <= 3; ++i)
            c.append({QString::fromLatin1(colour) + QLatin1Char('_') + QString::number(i), {}, none, 4, false});
    still("TheSlotMachine");
    still("WheelBgSlotMachine");
    still("WheelTopLayerSlotMachine");
    clip("GamesSlotMachine", unlabelled(8), 4);
    clip("NumbersSlotMachine", unlabelled(10), 4);
    still("RedButtonGraySlotMachine");
    still("RedButtonSlotMachine");
    still("SpinButtonDisabledSlotMachine");
    still("SpinButtonOffSlotMachine");
    still("SpinButtonSlotMachine");
    still("YellowButtonGraySlotMachine");
    still("YellowButtonSlotMachine");
    still("SlotmachineBackground");
    still("FacebookIcon");
    still("ButtonScroll", QMargins(8, 3, 8, 3));
    // Our own art beyond the original set.
    still("AvatarNeutral");
    return c;
}

// Never changed once built, so the entry pointers that find returns stay valid for the rest of the
// run.
const QList<Entry> &catalogue() {
    static const QList<Entry> list = buildCatalogue();
    return list;
}

const Entry *find(const QString &name) {
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        const auto &c = catalogue();
        for (qsizetype i = 0; i < c.size(); ++i) h.insert(c[i].name, i);
        return h;
    }();
    const auto it = index.constFind(name);
    return it == index.constEnd() ? nullptr : &catalogue()[*it];
}

// One parsed file per name, kept for the run: every piece of a name shares it.
QSvgRenderer *renderer(const Entry &e) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto it = renderers.find(e.name);
    // A file that fails to parse is kept as well, so it is not tried again; users of the renderer
    // check isValid first.
    if (it == renderers.end()) {
        Fonts::registerFonts(); // the art's texts use the embedded faces
        it = renderers.insert(e.name, std::make_shared<QSvgRenderer>(AssetClasses::resourcePath(e.name)));
    }
    return it->get();
}

// The size of a file's view box, read from its root element alone: pieces are
// made well before they are drawn, and parsing the whole file waits till then.
// Empty when the root element names no view box.
QSizeF viewBoxSize(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QSizeF();
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg")) return QSizeF();
    QString box = xml.attributes().value(QLatin1String("viewBox")).toString();
    // SVG allows commas or spaces between the numbers: "0, 0,120 80" becomes "0 0 120 80", which
    // gives 120 by 80.
    box.replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList parts = box.simplified().split(QLatin1Char(' '));
    if (parts.size() != 4) return QSizeF();
    bool okW = false, okH = false;
    const QSizeF size(parts[2].toDouble(&okW), parts[3].toDouble(&okH));
    return okW && okH && size.width() > 0 && size.height() > 0 ? size : QSizeF();
}

// Pixmaps by (name, frame, pixel size, ratio); cost in KiB, about 48 MiB in all.
QCache<QString, QPixmap> &pixmapCache() {
    static QCache<QString, QPixmap> cache(48 * 1024);
    static const bool once = [] {
        // Pixmaps go before the application object does.
        qAddPostRoutine([] { pixmapCache().clear(); });
        return true;
    }();
    Q_UNUSED(once);
    return cache;
}

// Splits [0, natural] and [0, target] at the kept margins; margins shrink when the target is too small.
void splits(qreal natural, qreal target, qreal a, qreal b, qreal scale, qreal src[4], qreal dst[4]) {
    qreal ta = a * scale, tb = b * scale;
    if (ta + tb > target && ta + tb > 0) {
        const qreal k = target / (ta + tb);
        ta *= k;
        tb *= k;
    }
    src[0] = 0;
    src[1] = a;
    src[2] = natural - b;
    src[3] = natural;
    dst[0] = 0;
    // Inner cuts fall on whole pixels, so neighbouring cells meet without a half-covered, blended
    // edge between them.
    dst[1] = std::round(ta);
    dst[2] = std::round(target - tb);
    dst[3] = target;
}

// Draws the art as a grid of three by three cells: corners keep their scale, edges stretch along
// one axis and the centre along both. The margins are scaled by the ratio, so 14 units take 28
// pixels at ratio 2.
void renderSliced(QPainter &p, QSvgRenderer *r, const Entry &e, const QSize &px, qreal ratio) {
    const QRectF vb = r->viewBoxF();
    qreal sx[4], dx[4], sy[4], dy[4];
    splits(vb.width(), px.width(), e.slice.left(), e.slice.right(), ratio, sx, dx);
    splits(vb.height(), px.height(), e.slice.top(), e.slice.bottom(), ratio, sy, dy);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QRectF src(vb.x() + sx[i], vb.y() + sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]);
            const QRectF dst(dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]);
            // Cells without area, such as those of a zero margin or a squeezed-out centre, have
            // nothing to draw.
            if (src.width() <= 0 || src.height() <= 0 || dst.width() <= 0 || dst.height() <= 0) continue;
            p.save();
            // Narrowing the view box only sets the scale and position; without the clip, art
            // outside the cell would spill over its neighbours.
            p.setClipRect(dst, Qt::IntersectClip);
            r->setViewBox(src);
            r->render(&p, dst);
            p.restore();
        }
    }
    // The renderer is shared by every piece of this name, so a view box left on the last cell
    // would spoil later drawing and measuring.
    r->setViewBox(vb);
}

// Used for the cached picture and for direct drawing alike, so that both give the same pixels.
constexpr QPainter::RenderHints ArtHints =
    QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;

// Draws a frame of the art into the pixel rectangle (0, 0, px) of the painter.
void renderArt(QPainter &p, const Entry &e, int frame, const QSize &px, qreal ratio) {
    QSvgRenderer *r = renderer(e);
    if (r->isValid()) {
        const QRectF vb = r->viewBoxF();
        // The requested size back in design units, comparable with the view box whatever the
        // ratio.
        const QSizeF design(px.width() / ratio, px.height() / ratio);
        if (!e.frames.isEmpty()) {
            // A frame is drawn where it lies in the file's view box.
            const QString id = AssetClasses::frameId(e.name, frame);
            const QRectF b = r->boundsOnElement(id);
            const qreal kx = px.width() / vb.width(), ky = px.height() / vb.height();
            // Bounds go from view box units to pixels: with a view box 100 wide starting at 0 and
            // 200 pixels to fill, a frame at x 10 lands at 20. A missing or empty element draws
            // nothing.
            if (r->elementExists(id) && !b.isEmpty())
                r->render(&p, id, QRectF((b.x() - vb.x()) * kx, (b.y() - vb.y()) * ky, b.width() * kx, b.height() * ky));
        } else if (!e.slice.isNull() && (std::abs(design.width() - vb.width()) > 0.5 ||
                                         std::abs(design.height() - vb.height()) > 0.5)) {
            renderSliced(p, r, e, px, ratio);
        } else {
            r->render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
        }
    }
}

// Art that cannot be parsed or lacks the frame gives a transparent pixmap of the full size, not a
// null one.
QPixmap renderPixmap(const Entry &e, int frame, const QSize &px, qreal ratio) {
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer(e)->isValid()) {
        // The inner block ends the painter before the image is moved into the pixmap.
        QPainter p(&image);
        p.setRenderHints(ArtHints);
        renderArt(p, e, frame, px, ratio);
    }
    QPixmap pm = QPixmap::fromImage(std::move(image));
    pm.setDevicePixelRatio(ratio);
    return pm;
}

} // namespace

ArtPiece *AssetClasses::create(const QString &name, QGraphicsItem *parent) { return new ArtPiece(name, parent); }

const QStringList &AssetClasses::names() {
    static const QStringList list = [] {
        QStringList l;
        for (const auto &e : catalogue()) l << e.name;
        return l;
    }();
    return list;
}

bool AssetClasses::contains(const QString &name) { return find(name) != nullptr; }

bool AssetClasses::isClip(const QString &name) {
    const Entry *e = find(name);
    return e && !e->frames.isEmpty();
}

QStringList AssetClasses::frameLabels(const QString &name) {
    const Entry *e = find(name);
    if (!e) return {};
    // A still counts as one unlabelled frame, so its frame total is 1; an unknown name has none.
    return e->frames.isEmpty() ? QStringList{QString()} : e->frames;
}

QSizeF AssetClasses::naturalSize(const QString &name) {
    const Entry *e = find(name);
    if (!e) return QSizeF(0, 0);
    static QHash<QString, QSizeF> sizes;
    const auto it = sizes.constFind(name);
    if (it != sizes.constEnd()) return *it;
    QSizeF size = viewBoxSize(resourcePath(name));
    // Without a usable view box in the root element, the whole file is parsed now and the
    // renderer's own view box is used.
    if (size.isEmpty()) {
        QSvgRenderer *r = renderer(*e);
        size = r->isValid() ? r->viewBoxF().size() : QSizeF(0, 0);
    }
    sizes.insert(name, size);
    return size;
}

bool AssetClasses::isCentred(const QString &name) {
    const Entry *e = find(name);
    return e && e->centred;
}

int AssetClasses::ticksPerFrame(const QString &name) {
    const Entry *e = find(name);
    return e ? e->ticksPerFrame : 4;
}

QMargins AssetClasses::sliceMargins(const QString &name) {
    const Entry *e = find(name);
    return e ? e->slice : QMargins();
}

// The SVG element id of a frame counted from 1: its label, or "f" and the number when it has none.
// Stills, unknown names and frames out of range give an empty string.
QString AssetClasses::frameId(const QString &name, int frame) {
    const Entry *e = find(name);
    if (!e || frame < 1 || frame > e->frames.size()) return {};
    const QString &label = e->frames[frame - 1];
    return label.isEmpty() ? QStringLiteral("f") + QString::number(frame) : label;
}

QString AssetClasses::resourcePath(const QString &name) {
    return QStringLiteral(":/assets/art/") + name + QStringLiteral(".svg");
}

QPixmap AssetClasses::pixmap(const QString &name, const QSize &size, int frame) {
    return pixmap(name, QSizeF(size), frame, 1.0);
}

namespace {
// What a request for a picture draws: the frame, the pixel size and the ratio, and its cache key.
struct Request {
    const Entry *entry = nullptr;
    int frame = 1;
    QSize px;
    qreal ratio = 1;
    QString key;
};

// Settles what pixmap, draw and isCached work on, so that equal requests get equal keys. A null
// entry in the result means there is nothing to draw: the name is unknown or the size is empty.
Request request(const QString &name, const QSizeF &size, int frame, qreal devicePixelRatio) {
    Request r;
    r.entry = find(name);
    r.ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Never more than 4096 pixels a side, whatever the caller asks.
    r.px = QSize(qBound(0, int(std::ceil(size.width() * r.ratio - 0.001)), 4096),
                 qBound(0, int(std::ceil(size.height() * r.ratio - 0.001)), 4096));
    if (!r.entry || r.px.isEmpty()) {
        r.entry = nullptr;
        return r;
    }
    // Clamped before the key is made, so a frame past the end shares the last frame's picture and
    // stills have a single entry per size and ratio.
    r.frame = r.entry->frames.isEmpty() ? 1 : qBound(1, frame, int(r.entry->frames.size()));
    r.key = name + QLatin1Char('|') + QString::number(r.frame) + QLatin1Char('|') +
            QString::number(r.px.width()) + QLatin1Char('x') + QString::number(r.px.height()) +
            QLatin1Char('@') + QString::number(r.ratio);
    return r;
}
} // namespace

QPixmap AssetClasses::pixmap(const QString &name, const QSizeF &size, int frame, qreal devicePixelRatio) {
    const Request r = request(name, size, frame, devicePixelRatio);
    if (!r.entry) return QPixmap();
    auto &cache = pixmapCache();
    if (QPixmap *hit = cache.object(r.key)) return *hit;
    QPixmap pm = renderPixmap(*r.entry, r.frame, r.px, r.ratio);
    // The cache owns the new object and deletes it at once if its cost exceeds the whole limit, as
    // 4096 by 4096 pixels (65536 KiB) would. Hence the local copy is returned, not the stored one.
    // A picture of 200 by 100 costs 78, and tiny ones still count as 1.
    cache.insert(r.key, new QPixmap(pm),
                 qMax<qsizetype>(1, qsizetype(r.px.width()) * r.px.height() * 4 / 1024));
    return pm;
}

// The painter's units must be device pixels with the art's top left at the origin, because the
// ratio is already in the pixel size; ArtPiece::drawDirect sets a plain translation for this.
void AssetClasses::draw(QPainter *painter, const QString &name, const QSizeF &size, int frame,
                        qreal devicePixelRatio) {
    const Request r = request(name, size, frame, devicePixelRatio);
    if (!r.entry) return;
    painter->save();
    // The hints the cached picture is drawn with, and its edges.
    painter->setRenderHints(painter->renderHints(), false);
    painter->setRenderHints(ArtHints);
    painter->setClipRect(QRect(QPoint(0, 0), r.px), Qt::IntersectClip);
    renderArt(*painter, *r.entry, r.frame, r.px, r.ratio);
    painter->restore();
}

bool AssetClasses::isCached(const QString &name, const QSizeF &size, int frame, qreal devicePixelRatio) {
    const Request r = request(name, size, frame, devicePixelRatio);
    return r.entry && pixmapCache().contains(r.key);
}

// The caller must let go of its own copy first and pass the key it noted before, as
// ArtPiece::releasePicture does; otherwise that copy alone would keep the entry.
void AssetClasses::releaseIfUnused(qint64 cacheKey) {
    auto &cache = pixmapCache();
    const QList<QString> keys = cache.keys();
    for (const QString &key : keys) {
        const QPixmap *pm = cache.object(key);
        if (pm && pm->cacheKey() == cacheKey) {
            // Copies of a pixmap share their data, so being detached means that the cache holds
            // the last one.
            if (pm->isDetached()) cache.remove(key);
            return;
        }
    }
}

// Pieces that hold a copy keep showing it; only the cache's own references go.
void AssetClasses::clearCache() { pixmapCache().clear(); }
