/*
 * Checks the column of table cards: where the cards lie and how they fade, how arrows and drags
 * move them, and what each card offers and sends. make() builds the scene and a TableManager with
 * tables numbered from 10 and records the data of each gameEvent in _lines; the tests then drive
 * it directly or through SceneInput. The game kind, user name and points are global statics that
 * init() resets, so a test needing other values sets them before its cards are made. cleanup()
 * must run after each test because it tears down the manager before the scene that owns it.
 */
#include "game/joc/components/SceneInput.h"

#include "lobby/partide/GameProperties.h"
#include "lobby/partide/TableManager.h"
#include "lobby/partide/components/CreateTableWindow.h"
#include "lobby/partide/components/TableElementDisplay.h"
#include "util/CustomButton.h"
#include "util/Lang.h"

#include <QGraphicsScene>
#include <QtTest>
#include <memory>

using namespace partide;
using Reals = QList<qreal>;

class tst_TableManager : public QObject {
    Q_OBJECT

    std::unique_ptr<QGraphicsScene> _scene;
    // Owned by the scene, so it is never deleted here. It is usable only between make() and
    // cleanup(), and null outside of that.
    TableManager *_t = nullptr;
    QStringList _lines;

    // The create card is always first in cards(), so table 10 + i is found at index i + 1, and a
    // column of n tables has n + 1 cards.
    void make(int tables) {
        _scene = std::make_unique<QGraphicsScene>(0, 0, 800, 480);
        _t = new TableManager;
        _scene->addItem(_t);
        connect(_t, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { _lines << e.data; });
        for (int i = 0; i < tables; ++i)
            _t->createTable(options(QString::number(10 + i)));
    }
    // Builds the words of a server message in their fixed order: command, number, private flag,
    // timeout, rated letter, stake. The default stake of 100 equals the points set in init(), so a
    // default table can just be joined.
    static TableOptions options(const QString &nr, const QString &tp = "0", const QString &extra = "100",
                                const QString &rtd = "t") {
        return TableOptions::fromWords({"creeaza", nr, tp, "30", rtd, extra});
    }
    Reals ys() const {
        Reals out;
        for (BaseWindow *c : _t->cards())
            out << c->y();
        return out;
    }
    Reals alphas() const {
        Reals out;
        for (BaseWindow *c : _t->cards())
            out << c->opacity();
        return out;
    }

private slots:
    void initTestCase() { Lang::populateLang(Lang::EN_LANG); }
    // Qt Test calls this before each data row too, so a row that changes the kind or the points
    // cannot influence the next one.
    void init() {
        GameProperties::_numeJoc = "poker";
        GameProperties::_numeUtl = "me";
        GameProperties::_myRating = 100.0;
        _lines.clear();
    }
    void cleanup() {
        // cleanUp() needs the manager alive, so it comes before the scene deletes it. Objects
        // queued with deleteLater() are then destroyed explicitly, since no event loop is certain
        // to do it before the next test starts.
        if (_t) _t->cleanUp();
        _scene.reset();
        _t = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Steps: "down", "up", "drag <screen dy>", "delete <nr>", "hold <dy>" (a drag left running).
    void geometry_data() {
        // At rest card i lies at 50 + 170 * (i - current), which puts the current card in the
        // upper slot at 50 and the next in the lower one at 220. The cards in these slots are
        // opaque, and neighbours moved out of them by an arrow fade to 0.3.
        QTest::addColumn<int>("tables");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Reals>("y");
        QTest::addColumn<Reals>("alpha");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        QTest::newRow("create card only, no drag")
            << 0 << QStringList{"drag -100"} << Reals{50} << Reals{1} << 0 << false << false;
        // Two cards just fill the two slots, so there is nowhere to scroll and the drag changes
        // neither position nor opacity.
        QTest::newRow("one table, a drag moves nothing")
            << 1 << QStringList{"drag -100"} << Reals{50, 220} << Reals{1, 1} << 0 << false << false;
        QTest::newRow("three tables, down") << 3 << QStringList{"down"} << Reals{-120, 50, 220, 390}
                                            << Reals{0.3, 1, 1, 0.3} << 1 << true << true;
        // Four cards allow current to reach 2, where the last card is in the lower slot. The third
        // step down has no effect.
        QTest::newRow("down to the end and past it")
            << 3 << QStringList{"down", "down", "down"} << Reals{-290, -120, 50, 220} << Reals{0.3, 0.3, 1, 1}
            << 2 << true << false;
        QTest::newRow("down and up") << 3 << QStringList{"down", "up"} << Reals{50, 220, 390, 560}
                                     << Reals{1, 1, 0.3, 0.3} << 0 << false << true;
        // Cards travel three times the pointer's way: 100 px up moves them by 300, from 50 to
        // -250. Opacity falls by 0.004 per pixel of distance from y 135, midway between the slots,
        // so the card at 90 gets 1 - 45 * 0.004. The current card and the arrows do not change
        // until the release.
        QTest::newRow("dragging 100 px up")
            << 3 << QStringList{"hold -100"} << Reals{-250, -80, 90, 260}
            << Reals{0, 1 - 215 * 0.004, 1 - 45 * 0.004, 1 - 125 * 0.004} << 0 << false << true;
        // A shift of 300 is about 1.76 cards, so the release settles on card 2. Card 0 ends at 0
        // here, not at the 0.3 it has after arrow steps.
        QTest::newRow("released on the nearest")
            << 3 << QStringList{"drag -100"} << Reals{-290, -120, 50, 220} << Reals{0, 0.3, 1, 1} << 2 << true
            << false;
        // The column cannot be pulled below its start, yet the fading of a drag applies. Both
        // slots are 85 from the middle, the card at 390 is 255 away and reaches 0, and the one at
        // 560 still has its opacity of 1.
        QTest::newRow("held at the top") << 3 << QStringList{"hold 100"} << Reals{50, 220, 390, 560}
                                         << Reals{1 - 85 * 0.004, 1 - 85 * 0.004, 0, 1} << 0 << false << true;
        // The shift stops at -340, where the last card is in the lower slot. Already the first
        // half of the move gets there, so card 0 jumps to -290 without fading on the way and is
        // still at 1.
        QTest::newRow("held at the bottom")
            << 3 << QStringList{"hold -1000"} << Reals{-290, -120, 50, 220}
            << Reals{1, 0, 1 - 85 * 0.004, 1 - 85 * 0.004} << 0 << false << true;
        // After the deletion only the create card and table 11 remain. Current goes back to 0 so
        // that the last card does not stand alone in the upper slot.
        QTest::newRow("delete the current, last in the upper slot")
            << 2 << QStringList{"down", "delete 10"} << Reals{50, 220} << Reals{1, 1} << 0 << false << false;
        // Removing a card above the view lowers current from 2 to 1, so tables 11 and 12 stay
        // where the user saw them.
        QTest::newRow("delete above the current")
            << 4 << QStringList{"down", "down", "delete 10"} << Reals{-120, 50, 220, 390}
            << Reals{0.3, 1, 1, 0.3} << 1 << true << true;
        QTest::newRow("delete below the lower slot")
            << 4 << QStringList{"delete 13"} << Reals{50, 220, 390, 560} << Reals{1, 1, 0.3, 0.3} << 0
            << false << true;
        QTest::newRow("delete an unknown number")
            << 1 << QStringList{"delete 99"} << Reals{50, 220} << Reals{1, 1} << 0 << false << false;
    }
    void geometry() {
        QFETCH(int, tables);
        QFETCH(QStringList, steps);
        QFETCH(Reals, y);
        QFETCH(Reals, alpha);
        QFETCH(int, current);
        QFETCH(bool, up);
        QFETCH(bool, down);
        make(tables);
        for (const QString &step : steps) {
            const QStringList w = step.split(' ');
            if (w[0] == "down") _t->down();
            if (w[0] == "up") _t->up();
            if (w[0] == "delete") _t->deleteTable(w[1].toInt());
            // The pointer arrives in two moves, both measured from the press at 300. Code that
            // added up the distance from the press on each move would travel one and a half times
            // too far.
            if (w[0] == "drag" || w[0] == "hold") {
                _t->pressAt(300);
                _t->moveTo(300 + w[1].toDouble() / 2);
                _t->moveTo(300 + w[1].toDouble());
                if (w[0] == "drag") _t->release();
            }
        }
        QCOMPARE(ys(), y);
        const Reals a = alphas();
        QCOMPARE(a.size(), alpha.size());
        // The opacities are products of 0.004 and not exact in binary, so they are compared with a
        // tolerance.
        for (int i = 0; i < a.size(); ++i)
            QVERIFY2(qAbs(a[i] - alpha[i]) < 1e-9, qPrintable(QString("card %1: %2").arg(i).arg(a[i])));
        QCOMPARE(_t->currentTable(), current);
        // Only cards that reach into the viewport are drawn at all.
        for (BaseWindow *c : _t->cards())
            QCOMPARE(c->isVisible(), c->y() > -170 && c->y() < 435);
        QCOMPARE(_t->upArrowShown(), up);
        QCOMPARE(_t->downArrowShown(), down);
    }

    // Through the scene: the press rectangle drags by screen pixels, a
    // button's press never starts a drag.
    void dragByPointer() {
        make(3);
        // The pointer travels 50 px, which shifts the cards by 150: the first goes from 50 to
        // -100. On release 150 is nearer to one card of 170 than to none, so card 1 becomes
        // current.
        SceneInput::press(_scene.get(), QPointF(20, 300), QPointF(30, 400));
        SceneInput::move(_scene.get(), QPointF(20, 250), QPointF(30, 350));
        QVERIFY(_t->isDragging());
        QCOMPARE(ys(), (Reals{-100, 70, 240, 410}));
        SceneInput::release(_scene.get(), QPointF(20, 250), QPointF(30, 350));
        QCOMPARE(_t->currentTable(), 1);
        // The cast is unchecked and relies on the create card being first in the list.
        auto *create = static_cast<CreateTableWindow *>(_t->cards().first());
        // Brings the create card back into the upper slot. The button's scene position has to be
        // worked out after this, as it moves with the card.
        _t->up();
        const QPointF button =
            create->createButton()->mapToScene(create->createButton()->boundingRect().center());
        SceneInput::press(_scene.get(), button, button);
        QVERIFY(!_t->isDragging());
        SceneInput::release(_scene.get(), button, button);
        QCOMPARE(_lines, QStringList{"openCreateTableWindow"});
    }

    void createWhileDragging() {
        // The pointer is already 20 px up, a shift of 60, when the new table arrives as card 3.
        // Its 560 is 50 + 3 * 170, without that shift.
        make(2);
        _t->pressAt(100);
        _t->moveTo(80);
        _t->createTable(options("20"));
        // Laid out for the current card, then carried along by the drag.
        QCOMPARE(_t->cards().last()->y(), 560.0);
        // Now 80 px from the press, the shift is 240 and the new card goes from 560 to 320. Three
        // cards would have allowed only 170, so the longer range of the grown list is in use too.
        _t->moveTo(20);
        QCOMPARE(_t->cards().last()->y(), 320.0);
        QCOMPARE(_t->cards().last()->opacity(), 1 - 185 * 0.004);
    }

    // Join needs a public table, a free seat and, for poker and holdem, a stake that is a number
    // no higher than the points. If it is refused the card offers watching, except to a user who
    // is already seated, who gets neither button.
    void canJoin_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tp");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<double>("rating");
        QTest::addColumn<QStringList>("seated");
        QTest::addColumn<bool>("join");
        QTest::addColumn<bool>("watch");
        const QStringList none;
        QTest::newRow("under the stake") << "poker"
                                         << "0"
                                         << "100" << 99.0 << none << false << true;
        QTest::newRow("at the stake") << "poker"
                                      << "0"
                                      << "100" << 100.0 << none << true << false;
        QTest::newRow("private") << "poker"
                                 << "1"
                                 << "10" << 100.0 << none << false << true;
        QTest::newRow("user seated") << "poker"
                                     << "0"
                                     << "10" << 100.0 << QStringList{"a", "me"} << false << false;
        // Six players fill a table, so a seventh can only watch.
        QTest::newRow("full") << "poker"
                              << "0"
                              << "10" << 100.0 << QStringList{"a", "b", "c", "d", "e", "f"} << false << true;
        // For this kind and for whist in the last row the stake plays no part: 0 points suffice
        // against 100, and even a word that is no number does not matter.
        QTest::newRow("chess ignores points") << "sah"
                                              << "0"
                                              << "100" << 0.0 << none << true << false;
        QTest::newRow("no stake word") << "poker"
                                       << "0"
                                       << "" << 100.0 << none << false << true;
        QTest::newRow("stake not a number") << "holdem"
                                            << "0"
                                            << "1x" << 100.0 << none << false << true;
        QTest::newRow("other kind") << "whist"
                                    << "0"
                                    << "x" << 0.0 << none << true << false;
    }
    void canJoin() {
        QFETCH(QString, kind);
        QFETCH(QString, tp);
        QFETCH(QString, extra);
        QFETCH(double, rating);
        QFETCH(QStringList, seated);
        QFETCH(bool, join);
        QFETCH(bool, watch);
        GameProperties::_numeJoc = kind;
        GameProperties::_myRating = rating;
        make(0);
        // With an empty extra the stake word is left out altogether, so the row tests a shorter
        // message and not one with an empty last word.
        QStringList words{"creeaza", "12", tp, "30", "t"};
        if (!extra.isEmpty()) words << extra;
        _t->createTable(TableOptions::fromWords(words));
        for (const QString &name : seated)
            _t->joinTable(name, 0, 12);
        TableElementDisplay *c = _t->table(12);
        QCOMPARE(_t->isJoinable(12), join);
        QCOMPARE(c->joinButton()->isVisible(), join);
        // The offered seat is the first free one, whose index equals the number of players seated;
        // -1 stands for no offer.
        QCOMPARE(c->joinSeat(), join ? int(seated.size()) : -1);
        QCOMPARE(c->viewButton()->isVisible(), watch);
    }

    void seating() {
        make(1);
        TableElementDisplay *c = _t->table(10);
        // The second "b" finds the name already seated and takes no further seat.
        for (const char *name : {"a", "b", "c", "b"})
            _t->joinTable(name, 0, 10, 3);
        QCOMPARE(c->playerNames(), QStringList({"a", "b", "c"}));
        QCOMPARE(c->joinSeat(), 3);
        // When "a" leaves, the others move up: "b" and "c" take seats 0 and 1, and the join button
        // follows to seat 2. A name that is not seated changes nothing.
        _t->leaveTable("a", 10);
        _t->leaveTable("nobody", 10);
        QCOMPARE(c->playerNames(), QStringList({"b", "c"}));
        QCOMPARE(c->tag(0)->pos(), TableElementDisplay::seatPos(0));
        QCOMPARE(c->tag(1)->pos(), TableElementDisplay::seatPos(1));
        QCOMPARE(c->joinButton()->pos(), TableElementDisplay::seatPos(2));
        // No card reads a number out of an absent or wordless number.
        _t->joinTable("x", 0, std::nullopt);
        QVERIFY(!_t->table(std::nullopt) && !_t->isJoinable(std::nullopt));
        // Two are seated and five more ask, but there are only six places, so "h" is turned away
        // and the card offers watching.
        for (const char *name : {"d", "e", "f", "g", "h"})
            _t->joinTable(name, 0, 10);
        QCOMPARE(c->playersNumber(), 6);
        QVERIFY(c->viewButton()->isVisible());
    }

    // The sent line repeats number, private flag, timeout and stake from the message, with the
    // rated letter turned into a digit in between. A small f gives 1, while t, a capital F or no
    // letter at all gives 0.
    void openLine_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("options");
        QTest::newRow("rated f") << QStringList{"creeaza", "12", "0", "30", "f", "100"}
                                 << "openGame 12 0 30 1 100"
                                 << "Options: timeout  30 sec., public, with stake: 100";
        // A stake of 0 is sent in the line but not mentioned in the options text.
        QTest::newRow("rated t, stake 0")
            << QStringList{"creeaza", "12", "1", "20", "t", "0"} << "openGame 12 1 20 0 0"
            << "Options: timeout  20 sec., private";
        // The stake travels as the text it came in, so 50.5 is neither rounded nor reformatted.
        QTest::newRow("stake as sent")
            << QStringList{"creeaza", "12", "0", "30", "F", "50.5"} << "openGame 12 0 30 0 50.5"
            << "Options: timeout  30 sec., public, with stake: 50.5";
        // Without a stake word the line still has its place for one, which leaves a blank at the
        // end.
        QTest::newRow("three words") << QStringList{"creeaza", "12", "0", "30"} << "openGame 12 0 30 0 "
                                     << "Options: timeout  30 sec., public";
    }
    void openLine() {
        QFETCH(QStringList, words);
        QFETCH(QString, line);
        QFETCH(QString, options);
        // Enough points for each stake below, so a row gets the watch button only for being
        // private or for having no stake.
        GameProperties::_myRating = 1000.0;
        make(0);
        _t->createTable(TableOptions::fromWords(words));
        TableElementDisplay *c = _t->table(12);
        QCOMPARE(c->optionsText(), options);
        QCOMPARE(c->nrLabel()->text(), "table12");
        // Either button sends the same line, and so does invitePlayer() for a known number. That
        // makes two equal lines expected, with nothing from the unknown table 99.
        CustomButton *b = c->joinButton()->isVisible() ? c->joinButton() : c->viewButton();
        emit b->clicked();
        _t->invitePlayer(12);
        _t->invitePlayer(99);
        QCOMPARE(_lines, QStringList({line, line}));
        // New options are copied whole; a card turned private offers watch.
        _t->setTableParams(TableOptions::fromWords({"parametrii", "12", "1", "45"}));
        // The new message carries no stake, so one shown before has to vanish from the text and
        // not linger from the old options.
        QCOMPARE(c->optionsText(), "Options: timeout  45 sec., private");
        QVERIFY(c->viewButton()->isVisible() && !c->joinButton()->isVisible());
    }
};

// Gives this source a main() of its own, so it has to be linked as a separate program from other
// sources that use QTEST_MAIN.
QTEST_MAIN(tst_TableManager)
#include "tst_TableManager.moc"
