// The table at the window's size (the 800 x 480 surface scaled by 1.5 at
// x = 40 in 1280 x 720) and at the surface's own 800 x 480, in the moments of
// a hand: the opening, the draw with the user's cards raised, the betting and
// the showdown; then the next hand, which the user folds before the draw.
#include "PictureLoop.h"
#include "RenderToPng.h"

#include "game/TableWords.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameManager.h"
#include "game/joc/GameProperties.h"
#include "game/joc/TableDisplay.h"
#include "game/joc/components/Card.h"
#include "game/joc/components/Player.h"
#include "game/joc/components/SceneInput.h"
#include "util/BuildSettings.h"
#include "util/Fonts.h"
#include "util/Lang.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>

namespace {
const QString dir = QStringLiteral(POKER_PICTURES_DIR);

// Expects the table at scale 1.5 and x = 40 and leaves it so: 800 x 1.5 is 1200, and the 80 left
// over from 1280 make 40 on each side. Without the last two lines the next large picture would be
// drawn small and in the corner.
void shot(QGraphicsScene &scene, QGraphicsItem *table, const QString &name) {
    RenderToPng::scene(&scene, QRectF(0, 0, 1280, 720), dir + QStringLiteral("/table-%1.png").arg(name),
                       Qt::black);
    table->setScale(1);
    table->setPos(0, 0);
    RenderToPng::scene(&scene, QRectF(0, 0, 800, 480), dir + QStringLiteral("/table-%1-800.png").arg(name),
                       Qt::black);
    table->setScale(1.5);
    table->setPos(40, 0);
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QDir().mkpath(dir);
    Fonts::registerFonts();
    Lang::populateLang(Lang::EN_LANG);
    // The same name as the first entry in names; it marks which seat is the user's.
    GameProperties::_numeUtl = QStringLiteral("me");
    GameProperties::_opening = 10;
    GameProperties::_timeout = QStringLiteral("20");
    // No site: every other seat shows the neutral avatar.
    BuildSettings settings = BuildSettings::defaults();
    // Set before the table exists, so no seat is built with another address.
    settings.siteUrl = QStringLiteral("http://127.0.0.1:9");
    BuildSettings::setForTest(settings);

    QGraphicsScene scene(0, 0, 1280, 720);
    scene.setBackgroundBrush(Qt::black);
    auto *table = new DisplayManager;
    scene.addItem(table);
    table->setScale(1.5);
    table->setPos(40, 0);
    TableWords words(table);
    // Hands the lines over one by one in the order given, as if a server had sent them.
    auto feed = [&](const QStringList &lines) {
        for (const QString &l : lines)
            words.dispatch(l);
    };
    const QStringList names = {"me", "bob", "ana_maria_long", "cid", "dan", "eve"};
    feed({"gazda bob"});
    // me gets 1000 and seat 0, bob 10000 and seat 1, and so on up to eve with 46000 and seat 5.
    for (int i = 0; i < names.size(); ++i)
        feed({QStringLiteral("alatura %1 %2").arg(names[i]).arg(1000 + 9000 * i),
              QStringLiteral("iaLoc %1 %2").arg(names[i]).arg(i)});
    for (const QString &n : names)
        feed({"gata " + n});
    feed({"incepe", "indicatie deal 14 0 14 1 13 2 9 3 4 0", "eLaMutare bob"});
    settle(400);
    shot(scene, table, QStringLiteral("opening-waiting"));
    feed({"eLaMutare me"});
    shot(scene, table, QStringLiteral("opening"));

    for (const QString &n : names)
        feed({"mutare " + n + " open 10"});
    feed({"eLaMutare bob", "mutare bob draw 2", "eLaMutare me"});
    Player *mine = table->gameManager()->display()->seatView(QStringLiteral("me"));
    // The tap point is worked out from where a card is now, so the cards must have come to rest.
    settle(900);
    // Two cards turned face down to exchange.
    if (mine) {
        // Indexes 3 and 4 are the last two of the five cards, which fits the draw of 2 reported
        // below.
        for (int i : {3, 4})
            SceneInput::tap(&scene, mine->cardView(i)->mapToScene(QPointF(20, 30)));
    }
    shot(scene, table, QStringLiteral("draw-raised"));

    table->gameManager()->onCommand(QStringLiteral("draw")); // the change button
    feed({"mutare me draw 2", "indicatie draw 13 3 2 2"});
    // Skips me and bob, who have already drawn.
    for (const QString &n : names.mid(2))
        feed({"eLaMutare " + n, "mutare " + n + " draw 1"});
    // The user first to bet, nothing due: the call button holds one line.
    feed({"eLaMutare me"});
    settle(300);
    shot(scene, table, QStringLiteral("betting-first"));
    feed({"mutare me check", "eLaMutare bob", "mutare bob bet 20", "eLaMutare ana_maria_long",
          "mutare ana_maria_long raise 40", "eLaMutare me"});
    settle(1200);
    shot(scene, table, QStringLiteral("betting"));

    // ana_maria_long raised last, so the others call in turn: the user, then cid, dan and eve, and
    // at last bob.
    feed({"mutare me call"});
    for (const QString &n : names.mid(3))
        feed({"mutare " + n + " call"});
    feed({"mutare bob call"});
    QString result = QStringLiteral("indicatie rezultat");
    // Adds the same five pairs of numbers for each of the six players to a single line.
    for (const QString &n : names)
        result += " " + n + " 12 0 12 1 7 2 7 3 5 0";
    feed({result});
    settle(2200);
    feed({"castiga bob"});
    settle(300);
    shot(scene, table, QStringLiteral("showdown"));

    // As before the first hand, each player reports gata before incepe starts the next one.
    for (const QString &n : names)
        feed({"gata " + n});
    feed({"incepe", "indicatie deal 10 0 11 1 12 2 3 3 5 0", "eLaMutare me"});
    settle(400);
    shot(scene, table, QStringLiteral("next-hand"));
    // The user drops out and the five others open, so bob's turn afterwards shows the table with
    // the user folded.
    feed({"mutare me drop"});
    for (const QString &n : names.mid(1))
        feed({"eLaMutare " + n, "mutare " + n + " open 10"});
    feed({"eLaMutare bob"});
    settle(900);
    shot(scene, table, QStringLiteral("folded-draw"));
    // Called while the scene still holds the table.
    table->cleanUp();
    return 0;
}
