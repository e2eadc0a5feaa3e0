/*
 * Checks a player's seat at the table: score and name texts, the five cards, turn and winner
 * marks, the kick button and the user's picture. The seat helper sets whose game it is, creates
 * the player and adds it to the shared scene, which is when its display is built. Card tests then
 * deal, tap and move the animations on by hand, while picture tests run a small local web server.
 * The server and the seat share one thread, so requests advance while a waiting macro runs the
 * event loop.
 */
#include "EventLog.h"
#include "FakePictureHost.h"
#include "SceneInput.h"
#include "TestWaits.h"
#include "game/joc/GameProperties.h"
#include "game/joc/GameStates.h"
#include "game/joc/components/Card.h"
#include "game/joc/components/CustomRoundButton.h"
#include "game/joc/components/CustomTimer.h"
#include "game/joc/components/Player.h"
#include "game/joc/components/UserPictureRequest.h"
#include "util/BuildSettings.h"
#include "util/PictureLoader.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QVariantAnimation>
#include <QtMath>
#include <QtTest>

// A stand-in for the site: names a picture address and serves the picture.
class PictureSite {
public:
    // Must exist before a seat asks for its picture, because it points the site setting at the
    // port it got. The handlers keep a pointer to this object and read reply when a request comes
    // in, so a test can set or change the reply after construction.
    PictureSite() {
        _server.route(QStringLiteral("/mobile/get-user-picture"), [this](const QHttpServerRequest &request) {
            requests << request.body();
            return QHttpServerResponse(QByteArrayLiteral("text/plain"), reply.toUtf8());
        });
        _server.route(QStringLiteral("/pic.png"), [this] {
            ++pictureLoads;
            return png(QSize(40, 40), Qt::red);
        });
        _server.route(QStringLiteral("/large.png"), [] { return png(QSize(900, 600), Qt::blue); });
        // Port 0 lets the system choose a free port. The returned number is 0 if listening failed,
        // which the tests check before going on.
        port = _server.listen(QHostAddress::LocalHost, 0);
        BuildSettings settings = BuildSettings::defaults();
        settings.siteUrl = address(QString());
        BuildSettings::setForTest(settings);
    }
    static QHttpServerResponse png(const QSize &size, const QColor &color) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        return QHttpServerResponse(QByteArrayLiteral("image/png"), FakePictureHost::png(image));
    }
    QString address(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    QList<QByteArray> requests;
    QString reply;
    int pictureLoads = 0;
    quint16 port = 0;

private:
    // Declared last, so it is destroyed first, while the request list and counters its handlers
    // write to still exist.
    QHttpServer _server;
};

class tst_Player : public QObject {
    Q_OBJECT
private:
    QGraphicsScene _scene;
    // A seat counts as the user's own when its name equals the user name in GameProperties, so
    // that name is set before the player is built. The state, too, is set before addItem builds
    // the display. The caller deletes the player.
    Player *seat(const QString &name, bool own) {
        GameProperties::_numeUtl = own ? name : QStringLiteral("someoneElse");
        auto *p = new Player(name, 1500);
        p->setGameState(GameStates::PLAYING);
        _scene.addItem(p);
        p->setPos(300, 200);
        return p;
    }
    // Arguments are place, colour, value code. Records store the value from 0, so code 14 becomes
    // 12, and the hand reads 0/0 1/9 2/10 3/11 2/12.
    void deal(Player *p) {
        // Wire codes: value 2..14, then colour.
        p->setCardWithoutAnim(0, 0, 2);
        p->setCardWithoutAnim(1, 1, 11);
        p->setCardWithoutAnim(2, 2, 12);
        p->setCardWithoutAnim(3, 3, 13);
        p->setCardWithoutAnim(4, 2, 14);
    }
    // The point is given in the card's own coordinates and mapped to the scene, so it hits the
    // card wherever it has moved and however it is scaled. Animations should be finished first, so
    // that the card is at rest.
    void tapCard(Player *p, int i) {
        Card *card = p->cardView(i);
        SceneInput::tap(&_scene, card->mapToScene(QPointF(20, 30)));
    }
    // Gives colour/value, or "-" for a place without a known card.
    static QString record(const std::optional<CardRecord> &r) {
        return r ? QStringLiteral("%1/%2").arg(r->clr).arg(r->val) : QStringLiteral("-");
    }

private slots:
    // Below 10000 the score is written as it is, fraction included. From 10000 on, whole thousands
    // are written with a "k" and the rest is cut off, not rounded: 10999.9 gives 10k.
    void scoreText_data() {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("9999") << 9999.0 << "9999";
        QTest::newRow("fraction below 10000") << 1234.5 << "1234.5";
        QTest::newRow("9999.99") << 9999.99 << "9999.99";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("10000") << 10000.0 << "10k";
        QTest::newRow("10999") << 10999.0 << "10k";
        QTest::newRow("10999.9") << 10999.9 << "10k";
        QTest::newRow("1234567") << 1234567.0 << "1234k";
        // Past the range of a 64-bit integer the thousands are still written out.
        QTest::newRow("1e22") << 1e22 << "10000000000000000000k";
    }
    void scoreText() {
        QFETCH(double, score);
        QFETCH(QString, text);
        QCOMPARE(Player::formatScore(score), text);
        Player *p = seat(QStringLiteral("bob"), false);
        p->setScore(score);
        QCOMPARE(p->scoreText(), text);
        delete p;
    }

    // Values set before the player is in a scene must be kept and appear once it is added. The
    // calls that have nothing to act on yet, such as setActive, must do no harm and leave no turn
    // mark behind.
    void storedValuesShowOnceBuilt() {
        GameProperties::_numeUtl = QStringLiteral("me");
        Player p(QStringLiteral("ann"), 20000);
        p.setPlayerName(QStringLiteral("<b>ann</b>"));
        p.setScore(12345);
        p.setCardWithoutAnim(2, 3, 10);
        p.setActive(); // nothing to show yet
        p.dropCards();
        QCOMPARE(record(p.cards()[2]), QStringLiteral("3/8"));
        _scene.addItem(&p);
        QCOMPARE(p.nameText(), QStringLiteral("<b>ann</b>")); // as typed, never markup
        QCOMPARE(p.scoreText(), QStringLiteral("12k"));
        QVERIFY(!p.isTurnShown());
        // The scene deletes the items it still holds, and this player lives on the stack, so it is
        // taken out before it goes out of scope.
        _scene.removeItem(&p);
    }

    void actionTextReplacesTheNameForThreeSeconds() {
        Player *p = seat(QStringLiteral("bob"), false);
        p->setAction(QStringLiteral("bets"));
        QVERIFY(p->isActionShown());
        QCOMPARE(p->actionText(), QStringLiteral("bets"));
        // Waits until more than 400 ms of the first text have run. The second text must then leave
        // over ActionMs - 100 on the timer; without a restart less than ActionMs - 400 would
        // remain.
        QTRY_VERIFY_WITH_TIMEOUT(p->actionTimer()->remainingTime() < Player::ActionMs - 400,
                                 GENEROUS_WAIT_MS);
        // A second text restarts the full 3 s from its own arrival.
        p->setAction(QStringLiteral("raise"));
        QVERIFY2(p->actionTimer()->remainingTime() > Player::ActionMs - 100,
                 qPrintable(QString::number(p->actionTimer()->remainingTime())));
        // Emits the signal by hand to save the wait. That alone does not stop a QTimer, so the
        // inactive timer checked below shows that the handler stops it.
        QVERIFY(QMetaObject::invokeMethod(p->actionTimer(), "timeout"));
        QVERIFY(!p->isActionShown());
        QVERIFY(!p->actionTimer()->isActive());
        p->setAction(QStringLiteral("check"));
        // An empty text ends the display at once, timer included, and brings the name back.
        p->setAction(QString());
        QVERIFY(!p->isActionShown());
        QVERIFY(!p->actionTimer()->isActive());
        // A fold empties the text but the timer still decides which label shows.
        p->setAction(QStringLiteral("opened"));
        p->dropCards();
        QVERIFY(p->isActionShown());
        QCOMPARE(p->actionText(), QString());
        delete p;
    }

    // The request is the number of cards turned down, then their places in rising order whatever
    // the order of taps, each followed by a space: taps on 3 and 0 give "2 0 3 ". Turning a card
    // down and up again leaves it out, and no cards at all still give "0 ".
    void changeRequest_data() {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QString>("request");
        QTest::newRow("none") << QList<int>{} << "0 ";
        QTest::newRow("0 and 3") << QList<int>{3, 0} << "2 0 3 ";
        QTest::newRow("all") << QList<int>{4, 3, 2, 1, 0} << "5 0 1 2 3 4 ";
        QTest::newRow("turned back") << QList<int>{1, 1, 2} << "1 2 ";
    }
    void changeRequest() {
        QFETCH(QList<int>, taps);
        QFETCH(QString, request);
        Player *p = seat(QStringLiteral("me"), true);
        deal(p);
        p->cardsEnabled();
        // Cards move and grow when enabled, so the animations are ended here to let the taps meet
        // them in their final places.
        p->finishCardAnimations();
        QCOMPARE(p->cardView(2)->scale(), 1.3);
        QCOMPARE(p->cardView(2)->pos(), QPointF(35, 0));
        for (int i : taps)
            tapCard(p, i);
        QCOMPARE(p->getChangeValue(), request);
        // No more marking, even before the draw is reported.
        tapCard(p, 4);
        QCOMPARE(p->getChangeValue(), request);
        p->cardsDisabled();
        p->finishCardAnimations();
        // Back in the normal row: card 2 stands at 8 + 18 * 2 = 44.
        QCOMPARE(p->cardView(2)->pos(), QPointF(44, 40));
        QCOMPARE(p->cardView(2)->scale(), 0.92);
        delete p;
    }

    // Cards 1 and 3 are face down, and pairs of value code and colour fill those places in order:
    // "14 2" becomes 2/12 at place 1, and "10 0" becomes 0/8 at place 3. A bad pair uses up its
    // place without changing it, so the pair after it still goes to place 3. Places left unfilled
    // keep their old card and stay face down.
    void drawnCardsFillTheFaceDownPlaces_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("request");
        QTest::newRow("two pairs") << "14 2 10 0"
                                   << "0/0 2/12 2/10 0/8 2/12"
                                   << "0 ";
        QTest::newRow("too short") << "14 2"
                                   << "0/0 2/12 2/10 3/11 2/12"
                                   << "1 3 ";
        QTest::newRow("bad pair skipped") << "99 9 10 0"
                                          << "0/0 1/9 2/10 0/8 2/12"
                                          << "1 1 ";
        QTest::newRow("empty") << ""
                               << "0/0 1/9 2/10 3/11 2/12"
                               << "2 1 3 ";
    }
    void drawnCardsFillTheFaceDownPlaces() {
        QFETCH(QString, list);
        QFETCH(QString, cards);
        QFETCH(QString, request);
        Player *p = seat(QStringLiteral("me"), true);
        deal(p);
        p->cardsEnabled();
        p->finishCardAnimations();
        tapCard(p, 1);
        tapCard(p, 3);
        p->getChangeValue();
        p->setDrawnCards(list);
        QStringList now;
        for (const auto &r : p->cards())
            now << record(r);
        QCOMPARE(now.join(' '), cards);
        // Asked a second time, the request names the cards still face down, which are those that
        // received no new card.
        QCOMPARE(p->getChangeValue(), request);
        delete p;
    }

    // Place 2 was never given a card, so a tap has no face to turn up. Place 0 has one and turns
    // down, then up.
    void unknownFaceStaysDown() {
        Player *p = seat(QStringLiteral("me"), true);
        p->setCardWithoutAnim(0, 1, 5);
        p->cardsEnabled();
        p->finishCardAnimations();
        tapCard(p, 2);
        QVERIFY(p->isCardFaceDown(2));
        tapCard(p, 0);
        QVERIFY(p->isCardFaceDown(0));
        tapCard(p, 0);
        QVERIFY(!p->isCardFaceDown(0));
        delete p;
    }

    // Run for another player's seat and for the user's own; the two differ in the row's height, 45
    // against 40.
    void showdownFlip() {
        for (bool own : {false, true}) {
            Player *p = seat(QStringLiteral("bob"), own);
            for (int i = 0; i < 5; ++i)
                p->setCard(i, 2, 10 + i);
            QVERIFY(p->cardView(0)->isCover());
            // Each animation includes the wait before its flip: card 4 takes 1200 + 600 = 1800 ms,
            // card 0 just its 600. Setting the current time by hand replaces real waiting.
            QVariantAnimation *last = p->cardAnimation(4);
            QVERIFY(last);
            // Card 4 starts 1.2 s after card 0; the whole flip ends at 1.8 s.
            QCOMPARE(last->duration(), 1800);
            QCOMPARE(p->cardAnimation(0)->duration(), 600);
            last->setCurrentTime(1200);
            // m22 is the vertical scale. At 1200 ms the flip is about to begin, so the card still
            // has its full height.
            QCOMPARE(p->cardView(4)->transform().m22(), 1.0);
            last->setCurrentTime(1350);
            // A quarter of the way through the flip the card is squashed but still shows its back.
            // By 1550 ms, past the middle at 1500, the face has replaced it.
            QVERIFY(p->cardView(4)->transform().m22() < 0.6);
            QVERIFY(p->cardView(4)->isCover());
            last->setCurrentTime(1550);
            QVERIFY(!p->cardView(4)->isCover());
            // Ending the flip must leave the face showing, no leftover squash in the transform,
            // and the card at its place in the row.
            p->finishCardAnimations();
            for (int i = 0; i < 5; ++i) {
                QVERIFY(!p->cardView(i)->isCover());
                QCOMPARE(p->cardView(i)->scale(), 0.92);
                QCOMPARE(p->cardView(i)->transform(), QTransform());
                QCOMPARE(p->cardView(i)->pos(), QPointF(8 + 18 * i, own ? 40 : 45));
            }
            QCOMPARE(record(p->cards()[4]), QStringLiteral("2/12"));
            delete p;
        }
    }

    // Showing the covers has to drop a running flip, or it would later turn the card face up and
    // pull it away from its covered place and size.
    void coversStopALateFlip() {
        Player *p = seat(QStringLiteral("bob"), false);
        p->setCard(3, 0, 9);
        p->showCovers();
        QVERIFY(!p->cardAnimation(3));
        QVERIFY(p->isCardFaceDown(3));
        QCOMPARE(p->cardView(3)->pos(), QPointF(90, 70));
        QCOMPARE(p->cardView(3)->scale(), 0.5);
        delete p;
    }

    // resetActive ends the turn mark and the timer but leaves the winner mark alone. initDisplay
    // prepares the next hand: it clears the winner mark and the dimming left by the fold, and
    // turns all five cards face down.
    void foldAndHandStartLooks() {
        Player *p = seat(QStringLiteral("bob"), false);
        deal(p);
        p->dropCards();
        for (int i = 0; i < 5; ++i)
            QVERIFY(p->isDimmed(i));
        p->setWinner();
        p->setActive();
        QVERIFY(p->isTurnShown());
        QVERIFY(p->timer()->isVisible() && p->timer()->isRunning());
        p->resetActive();
        QVERIFY(!p->isTurnShown());
        QVERIFY(!p->timer()->isVisible() && !p->timer()->isRunning());
        QVERIFY(p->isWinnerShown());
        p->initDisplay();
        QVERIFY(!p->isWinnerShown());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!p->isDimmed(i));
            QVERIFY(p->isCardFaceDown(i));
        }
        delete p;
    }

    void hostKickAndTimeout() {
        Player *p = seat(QStringLiteral("bob"), false);
        EventLog log(p);
        QVERIFY(!p->isKickShown() && !p->isHostShown());
        p->setKickVisibility(true);
        QVERIFY(p->isKickShown());
        SceneInput::tap(&_scene, p->kickButton()->sceneBoundingRect().center());
        emit p->timer()->gameEvent(GameEvent(GameEvent::Game_Data, QStringLiteral("timeout")));
        // The kick tap sends the player's name, and the timer's event is passed on by the player
        // as its own.
        QCOMPARE(log.take(), (QStringList{"send:daAfara bob", "game:timeout"}));
        p->setHost();
        QVERIFY(p->isHostShown() && !p->isKickShown());
        p->cleanUp();
        // cleanUp has cut the link to the timer, so its event no longer comes out of the player.
        emit p->timer()->gameEvent(GameEvent(GameEvent::Game_Data, QStringLiteral("timeout")));
        QVERIFY(log.take().isEmpty());
        delete p;
    }

    // An address needs the http or https scheme and a host. Local files, built-in resources,
    // inline data and the site's "error" reply are refused.
    void pictureAddress_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("http") << "http://example.test/a.png" << true;
        QTest::newRow("https") << "https://example.test/a.png" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("qrc") << "qrc:/assets/art/Backgr.svg" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
        QTest::newRow("error") << "error" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no host") << "http://" << false;
    }
    void pictureAddress() {
        QFETCH(QString, reply);
        QFETCH(bool, loaded);
        QCOMPARE(UserPictureRequest::isPictureAddress(reply), loaded);
    }

    void pictureRequest() {
        PictureSite site;
        QVERIFY(site.port);
        site.reply = site.address(QStringLiteral("/pic.png"));
        Player *own = seat(QStringLiteral("me"), true);
        Player *other = seat(QStringLiteral("a+b&c"), false);
        // The neutral avatar holds the slot until the picture has come.
        QVERIFY(other->isAvatarShown());
        // The user's own seat has neither an avatar nor a picture, and it stays that way after the
        // next seat call changes the user name.
        QVERIFY(!own->isAvatarShown());
        QTRY_VERIFY_WITH_TIMEOUT(!other->picture()->pixmap().isNull(), GENEROUS_WAIT_MS);
        QCOMPARE(other->picture()->pixmap().size(), QSize(70, 70));
        QVERIFY(!other->isAvatarShown());
        // The name travels form-encoded: a bare "+" would be read as a space, and a bare "&" would
        // end the field. The list having one entry also shows that the own seat made no request.
        QCOMPARE(site.requests, QList<QByteArray>{"userName=a%2Bb%26c"});
        // Redrawn: no new request.
        _scene.removeItem(other);
        _scene.addItem(other);
        QVERIFY(!own->picture());
        QCOMPARE(site.requests.size(), 1);
        delete own;
        delete other;

        // An address that is not http(s) is never fetched.
        site.reply = QStringLiteral("file:///etc/hostname");
        Player *third = seat(QStringLiteral("carl"), false);
        // Waits for the site to be asked about carl; the picture count of 1 then still stems from
        // the earlier seat.
        QTRY_COMPARE_WITH_TIMEOUT(site.requests.size(), 2, GENEROUS_WAIT_MS);
        QCOMPARE(site.pictureLoads, 1);
        QVERIFY(third->picture()->pixmap().isNull());
        QVERIFY(third->isAvatarShown());
        delete third;
    }

    // A large picture is decoded no larger than the seat draws it.
    void pictureDecodedAsDrawn() {
        PictureSite site;
        QVERIFY(site.port);
        site.reply = site.address(QStringLiteral("/large.png"));
        // The object passed as the receiver of the result, standing in for a seat.
        QObject receiver;
        QSize decoded;
        UserPictureRequest::load(QStringLiteral("ana"), &receiver,
                                 [&decoded](const QPixmap &picture) { decoded = picture.size(); });
        // A default QSize is invalid, so it turns valid when the callback has run.
        QTRY_VERIFY_WITH_TIMEOUT(decoded.isValid(), GENEROUS_WAIT_MS);
        // The seat draws 70 units a side, multiplied by the largest scale in use and rounded up;
        // at a scale of 1.5 that would be 105. The result is square although the source is 900 by
        // 600.
        const int side = qCeil(70 * PictureLoader::largestSurfaceScale());
        QCOMPARE(decoded, QSize(side, side));
    }
};

QTEST_MAIN(tst_Player)
#include "tst_Player.moc"
