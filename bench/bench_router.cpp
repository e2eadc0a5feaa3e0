// A long recorded table session (many hands) through the line decoder, the
// server-word dispatcher, the router and the hand logic, without drawing:
// lines per second. Then the frame time of the drawn table in the middle of
// a hand: the median of repeated renders of the whole 800 x 480 surface.
#include "game/TableWords.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameManager.h"
#include "game/joc/GameProperties.h"
#include "util/Base64.h"
#include "util/Lang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One hand of five-card draw among the seated players, as the server sends it.
void appendHand(QStringList &out, const QStringList &names, int hand) {
    for (const QString &n : names) out << "gata " + n;
    out << (hand % 2 ? "incepe" : "indicatie aInceput");
    out << "indicatie deal 14 0 14 1 13 2 9 3 4 0";
    for (const QString &n : names) out << "eLaMutare " + n << "mutare " + n + " open 10";
    for (const QString &n : names) out << "eLaMutare " + n << "mutare " + n + " draw 2";
    out << "indicatie draw 13 0 2 2";
    out << "eLaMutare " + names[0] << "mutare " + names[0] + " bet 20";
    out << "eLaMutare " + names[1] << "mutare " + names[1] + " raise 20";
    for (int i = 2; i < names.size(); ++i) out << "eLaMutare " + names[i] << "mutare " + names[i] + " call";
    out << "eLaMutare " + names[0] << "mutare " + names[0] + " call";
    QString result = QStringLiteral("indicatie rezultat");
    for (const QString &n : names) result += " " + n + " 12 0 12 1 7 2 7 3 5 0";
    out << result;
    if (hand % 5 == 0)
        out << "split " + names[0] + " " + names[1];
    else
        out << "castiga " + names[hand % names.size()];
    for (const QString &n : names) out << "rating " + n + " 100000";
    if (hand % 10 == 0) out << "chat bob: nice hand";
    out << "ping";
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Lang::populateLang(Lang::EN_LANG);
    GameProperties::_numeUtl = QStringLiteral("me");
    GameProperties::_opening = 10;

    const QStringList names = {"me", "bob", "ana", "cid"};
    QStringList session = {"gazda bob"};
    for (int i = 0; i < names.size(); ++i)
        session << "alatura " + names[i] + " 100000" << QStringLiteral("iaLoc %1 %2").arg(names[i]).arg(i);
    const int hands = 12000;
    for (int h = 0; h < hands; ++h) appendHand(session, names, h);
    // As the server sends them: each line Base64-encoded.
    std::vector<QString> wire;
    wire.reserve(size_t(session.size()));
    for (const QString &l : session) wire.push_back(Base64::Encode(l));

    DisplayManager router;
    TableWords words(&router);
    QElapsedTimer clock;
    clock.start();
    for (const QString &msg : wire) words.dispatch(Base64::Decode(msg));
    const qint64 ns = clock.nsecsElapsed();
    const double perSecond = double(wire.size()) / (double(ns) / 1e9);
    std::printf("router: %zu lines, %d hands in %.1f ms: %.0f lines/s (goal >= 500000)\n", wire.size(), hands,
                double(ns) / 1e6, perSecond);

    // The drawn table mid-hand: betting phase, cards dealt and shown.
    QGraphicsScene scene(0, 0, 800, 480);
    auto *table = new DisplayManager;
    scene.addItem(table);
    TableWords live(table);
    QStringList mid = {"gazda bob"};
    for (int i = 0; i < names.size(); ++i)
        mid << "alatura " + names[i] + " 1000" << QStringLiteral("iaLoc %1 %2").arg(names[i]).arg(i);
    for (const QString &n : names) mid << "gata " + n;
    mid << "incepe" << "indicatie deal 14 0 14 1 13 2 9 3 4 0";
    for (const QString &n : names) mid << "mutare " + n + " open 10";
    for (const QString &n : names) mid << "mutare " + n + " draw 1";
    mid << "eLaMutare me";
    for (const QString &l : mid) live.dispatch(l);
    QImage image(800, 480, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    for (int i = 0; i < 300; ++i) {
        image.fill(Qt::black);
        QElapsedTimer f;
        f.start();
        QPainter p(&image);
        scene.render(&p, QRectF(0, 0, 800, 480), QRectF(0, 0, 800, 480));
        p.end();
        frames.push_back(double(f.nsecsElapsed()) / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    std::printf("table frame mid-hand: median %.3f ms, p95 %.3f ms over %zu frames (goal median < 2 ms)\n",
                frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.size());
    table->cleanUp();
    return perSecond >= 500000 && frames[frames.size() / 2] < 2.0 ? 0 : 1;
}
