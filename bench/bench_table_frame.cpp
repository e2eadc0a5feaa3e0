// Draws frames of a full table (six seats with cards and running turn timers,
// the action bar in the betting phase) offscreen in software and prints the
// median time of one frame.
#include "game/joc/GameProperties.h"
#include "game/joc/GameStates.h"
#include "game/joc/components/ActionManager.h"
#include "game/joc/components/CustomTimer.h"
#include "game/joc/components/Player.h"
#include "game/joc/components/SitDownManager.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/Lang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Lang::populateLang(Lang::EN_LANG);
    GameProperties::_numeUtl = QStringLiteral("player0");
    GameProperties::_timeout = QStringLiteral("20");

    QGraphicsScene scene(0, 0, 800, 480);
    ArtPiece *background = AssetClasses::create(QStringLiteral("TableBackground"));
    background->setSize(800, 480);
    scene.addItem(background);
    auto *bar = new ActionManager;
    scene.addItem(bar);
    bar->setPos(0, 420);
    auto *seats = new SitDownManager;
    scene.addItem(seats);

    qint64 now = 0;
    const QPointF holders[6] = {{460, 290}, {240, 290}, {85, 160}, {160, 20}, {550, 20}, {585, 160}};
    QList<Player *> players;
    for (int s = 0; s < 6; ++s) {
        auto *p = new Player(QStringLiteral("player%1").arg(s), 1500 + 2500 * s);
        p->setGameState(GameStates::PLAYING);
        p->setTablePos(s);
        scene.addItem(p);
        p->setPos(holders[s]);
        seats->playerSitDown(s, false);
        for (int i = 0; i < 5; ++i) {
            // The own seat shows its faces, the others a mix of backs and shown faces.
            if (s == 0 || i % 2 == 0) p->setCardWithoutAnim(i, (s + i) % 4, 2 + (3 * s + i) % 13);
        }
        p->timer()->setClock([&now] { return now; });
        p->setActive();
        players << p;
    }
    bar->setNewState(GameStates::PLACE_BET);
    bar->myTurn(40, 5000, 0, GameStates::PLACE_BET, 20);

    QImage frame(800, 480, QImage::Format_ARGB32_Premultiplied);
    auto draw = [&] {
        frame.fill(Qt::black);
        QPainter painter(&frame);
        scene.render(&painter, QRectF(0, 0, 800, 480), QRectF(0, 0, 800, 480));
    };
    for (int i = 0; i < 20; ++i)
        draw(); // warm the caches

    const int frames = 400;
    std::vector<double> ms;
    ms.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        now += 16; // the timers move on every frame
        for (Player *p : players)
            p->timer()->tick();
        QElapsedTimer clock;
        clock.start();
        draw();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("table frame 800x480, %d frames: median %.3f ms, p90 %.3f ms, min %.3f ms\n", frames,
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.front());
    for (Player *p : players)
        p->cleanUp();
    bar->cleanUp();
    return 0;
}
