// The same texts in the regular face, the shipped bold file as it is, the
// bold as the application registers it and a condensed Debian bold, side by
// side at the sizes the screens use.
#include "util/BoldFace.h"
#include "util/Fonts.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>

namespace {
// A file that can't be opened gives an empty array and no error. The QRawFont made from it is
// invalid, drawRun() gets no glyphs and returns 0, and the row keeps just its label, as happens
// where the DejaVu font is not installed.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Places glyphs by their advances alone, with no text layout, so no kerning or fallback font can
// blur the comparison. The point given is the start of the baseline. Advances of 7, 5 and 6 give
// positions 0, 7 and 12 and return 18, which the caller uses to place the next text.
qreal drawRun(QPainter &p, const QRawFont &font, const QString &text, QPointF at) {
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF &a : advances) {
        positions << QPointF(x, 0);
        x += a.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(at, run);
    return x;
}
} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    struct Face {
        QString name;
        QByteArray data;
    };
    const QByteArray wineBold = readFile(QStringLiteral(":/fonts/tahomabd.ttf"));
    QList<Face> faces = {
        {QStringLiteral("regular"), readFile(QStringLiteral(":/fonts/tahoma.ttf"))},
        {QStringLiteral("bold file as shipped"), wineBold},
        {QStringLiteral("bold as registered"), Fonts::boldFaceData()},
        {QStringLiteral("bold, stems x1.5"),
         BoldFace::embolden(wineBold, Fonts::BoldStemGrowth * 1.5, Fonts::BoldBarGrowth * 1.5)},
        {QStringLiteral("DejaVu Sans Condensed Bold"),
         readFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"))},
    };
    const QStringList texts = {QStringLiteral("Stand up  Sit out  Rejoin the game"),
                               QStringLiteral("bob: nice hand, ana 12.500 k"),
                               QStringLiteral("Quarlix Poker \u0219\u021b\u0103\u00ee\u00e2 WAVE Tt 0123")};
    const QList<int> sizes = {12, 16, 20, 28};
    // A generous height, 40 + 1020 + 200 = 1260 px; the final copy cuts it down to where the rows
    // end.
    QImage image(1400, 40 + faces.size() * sizes.size() * texts.size() * 34 / 2 + 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRawFont label(readFile(QStringLiteral(":/fonts/tahoma.ttf")), 11);
    qreal y = 20;
    for (int size : sizes) {
        for (const Face &face : faces) {
            // Without hinting the stems keep the widths of the outlines, which is what the rows
            // compare. The font is built straight from the bytes, so an installed font can't take
            // its place.
            QRawFont font(face.data, size, QFont::PreferNoHinting);
            p.setPen(Qt::darkGray);
            // The baseline lies 0.8 of the size below the row's top: at 20 px it is y + 16, and
            // the row takes 29 px.
            drawRun(p, label, face.name + QStringLiteral(" %1 px").arg(size), QPointF(10, y + size * 0.8));
            p.setPen(Qt::black);
            qreal x = 200;
            for (const QString &t : texts.mid(0, 2))
                x += drawRun(p, font, t, QPointF(x, y + size * 0.8)) + 30;
            y += size * 1.25 + 4;
        }
        y += 12;
    }
    p.end();
    const QString dir = QStringLiteral(POKER_PICTURES_DIR);
    QDir().mkpath(dir);
    image.copy(0, 0, 1400, int(y) + 10).save(dir + QStringLiteral("/fonts.png"));
    return 0;
}
