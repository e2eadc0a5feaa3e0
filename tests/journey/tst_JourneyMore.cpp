#include "JourneyMore.h"
#include "TestWaits.h"

#include "login/RoomWindow.h"

#include <QtTest>

// The rest of a user's road through the real client on the stand-in: the
// day's gift, the news, help in both languages, the settings and the other
// games. The functions run in order, each from where the last one left off.
class tst_JourneyMore : public QObject {
    Q_OBJECT
    JourneyMore _j;

    const QStringList EnTicker{"Welcome to the stand-in of the site",
                               "Bots play at every table, day and night",
                               "Tap Go Play! to join the busiest room"};
    const QStringList EnNews{"Bots at every table", "How to play", "Daily gift"};
    const QStringList EnHelp{"Rules", "Hands", "Tables"};
    const QStringList RoHelp{"Reguli", "Maini", "Mese"};

private slots:
    void initTestCase() {
        QVERIFY2(_j.startStandin(), qPrintable(_j.error));
        QVERIFY2(_j.startClient(), qPrintable(_j.error));
        QVERIFY2(_j.passwordLogin(QStringLiteral("demo"), QStringLiteral("demo1234")), qPrintable(_j.error));
    }
    void cleanupTestCase() { _j.stop(); }

    void giftSpunAndConfirmed() {
        QVERIFY2(_j.giftOffered(), qPrintable(_j.error));
        QVERIFY2(_j.giftSpun(), qPrintable(_j.error));
        // Offered once a day: the next ask is refused, so a new room list opens no slot machine.
        QCOMPARE(QString::fromUtf8(_j.standin->web()
                                       ->answer(QStringLiteral("POST"),
                                                QStringLiteral("/mobile/generate-slot-machine-data"),
                                                {{QStringLiteral("cid"), quarlixPoker::cid}})
                                       .body),
                 QStringLiteral("error 4"));
        // The rooms reply lands while the room list is parked behind the slot
        // machine: its texts must still be drawn once it is back.
        QCOMPARE(_j.root->currentWindowId(), TabWindow::ROOM_LIST_WINDOW);
        auto *rooms = static_cast<RoomWindow *>(_j.root->screen(TabWindow::ROOM_LIST_WINDOW));
        QTRY_VERIFY_WITH_TIMEOUT(!rooms->onlineText()->text().isEmpty(), GENEROUS_WAIT_MS);
        QTest::qWait(50);
        const QImage shot = _j.view->grab().toImage();
        const QRect box = _j.view->mapFromScene(rooms->onlineText()->sceneBoundingRect()).boundingRect() &
                          shot.rect();
        int white = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (qMin(c.red(), qMin(c.green(), c.blue())) > 240) ++white;
            }
        QVERIFY2(white > 10, "the players-online count is drawn");
    }

    void newsOnTheRoomList() {
        QVERIFY2(_j.newsTicker(EnTicker), qPrintable(_j.error));
        QVERIFY2(_j.newsPanel(EnNews), qPrintable(_j.error));
        QVERIFY2(_j.newsLinks(), qPrintable(_j.error));
        // Help in English, opened from the news panel.
        QVERIFY2(_j.helpPages(EnHelp, QStringLiteral("Five-card draw with a fixed opening"),
                              QStringLiteral("18-help-en")),
                 qPrintable(_j.error));
        QCOMPARE(_j.root->currentWindowId(), TabWindow::ROOM_LIST_WINDOW);
        QVERIFY2(_j.newsPanelOut(), qPrintable(_j.error));
    }

    void settingsLanguageNotificationsLogout() {
        Site::Account *demo = _j.standin->site()->account(QStringLiteral("demo"));
        const int country = demo->country;
        QVERIFY2(_j.openByMenu(TabWindow::SETTINGS_WINDOW), qPrintable(_j.error));
        QVERIFY2(_j.settingsShown(), qPrintable(_j.error));
        const QStringList english = _j.labels();
        QCOMPARE(english, (QStringList{"Settings", "User name:", "Language:", "Save", "Back", "settings",
                                       "help", "Buy chips"}));
        QVERIFY(_j.picture(QStringLiteral("19-settings-en")));

        QVERIFY2(_j.switchLanguage(QStringLiteral("Romana"), Lang::RO_LANG), qPrintable(_j.error));
        QCOMPARE(_j.labels(), (QStringList{"Setari", "Nume utilizator:", "Limba:", "Salveaza", "Inapoi",
                                           "setari", "ajutor", "Cumpara jetoane"}));
        // Only the language changed: the country the list showed is not posted.
        QCOMPARE(demo->country, country);
        QVERIFY(_j.picture(QStringLiteral("20-settings-ro")));
        // Help is built anew, in Romanian.
        QVERIFY2(_j.openByMenu(TabWindow::HELP_WINDOW), qPrintable(_j.error));
        QVERIFY2(_j.helpPages(RoHelp, QStringLiteral("Poker cu cinci carti si deschidere fixa"),
                              QStringLiteral("20-help-ro")),
                 qPrintable(_j.error));

        QVERIFY2(_j.openByMenu(TabWindow::SETTINGS_WINDOW), qPrintable(_j.error));
        QVERIFY2(_j.switchLanguage(QStringLiteral("English"), Lang::EN_LANG), qPrintable(_j.error));
        QCOMPARE(_j.labels(), english);

        // Off and on again, each as the stand-in records it.
        QVERIFY(!demo->notificationsOff);
        QVERIFY2(_j.toggleNotifications(), qPrintable(_j.error));
        QVERIFY(demo->notificationsOff);
        QVERIFY2(_j.toggleNotifications(), qPrintable(_j.error));
        QVERIFY(!demo->notificationsOff);
        QVERIFY2(_j.settingsLogout(), qPrintable(_j.error));
    }

    void otherGamesBeforeLogin() {
        QVERIFY2(_j.otherGames({"Rummy", "Backgammon", "Whist"}), qPrintable(_j.error));
    }
};

QTEST_MAIN(tst_JourneyMore)
#include "tst_JourneyMore.moc"
