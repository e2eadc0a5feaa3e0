/*
 * Checks the header bar: the user line and its right alignment, the button offered to guests, the
 * menu button and the change of language. Text and layout are read directly from the header after
 * setUserData(), while touches are real clicks on a shown view, so that stacking and touch areas
 * take part. The user's data, the chat ban and the language are static and outlive each header,
 * which is why init() resets some of them.
 */
#include "HeaderWindow.h"
#include "TestWaits.h"
#include "util/ArtPiece.h"
#include "util/Lang.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QtTest>

namespace {
// Only the key is fixed here; the expected word is looked up when needed, so the tests hold for
// whichever language is loaded.
const QString POINTS_KEY = QStringLiteral("framework_games_rating_button_text");

// A header on a scene shown in a view, so touches go through the scene's hit tests.
struct Stage {
    QGraphicsScene scene{0, 0, 800, 480};
    QGraphicsView view{&scene};
    // The scene owns the header once it is added, and deletes it with the stage.
    HeaderWindow *header = new HeaderWindow;
    QStringList lines;

    // Without frame or scroll bars the viewport matches the 800 by 480 scene, so clicks land on
    // the exact scene point asked for.
    Stage() {
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(800, 480);
        scene.addItem(header);
        QObject::connect(header, &BaseWindow::gameEvent, [this](const GameEvent &e) { lines << e.data; });
    }
    // Has to succeed before click() is used, since the clicks are sent to a window that must be on
    // screen.
    bool show() {
        view.show();
        return QTest::qWaitForWindowExposed(&view, GENEROUS_WAIT_MS);
    }
    void click(const QPointF &p) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(p));
    }
};
} // namespace

class tst_HeaderWindow : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and each data row, so a language or a chat ban
    // left by one does not reach the next.
    void init() {
        Lang::populateLang(Lang::EN_LANG);
        HeaderWindow::_userChatBanned = false;
    }

    void userLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("points");
        QTest::addColumn<bool>("guest");
        QTest::newRow("plain name") << "bob"
                                    << "1200" << false;
        QTest::newRow("guest prefix") << "guest_12"
                                      << "0" << true;
        // The word counts anywhere in the name, not just at its start.
        QTest::newRow("guest inside") << "xguesty"
                                      << "50" << true;
        // The match is case-sensitive, so a capital G makes this an ordinary user.
        QTest::newRow("capital Guest") << "Guest_1"
                                       << "5" << false;
        QTest::newRow("points unformatted") << "ana"
                                            << "1000000" << false;
        QTest::newRow("markup shown as text") << "<b>eve</b>&amp;"
                                              << "7" << false;
        // The separators stay when the points are empty: "dan - ", then another space and the
        // word.
        QTest::newRow("empty points") << "dan"
                                      << "" << false;
    }
    void userLine() {
        QFETCH(QString, name);
        QFETCH(QString, points);
        QFETCH(bool, guest);
        Stage stage;
        stage.header->setUserData(name, points, "3", "RO", "b@x.ro");

        QCOMPARE(HeaderWindow::_userName, name);
        QCOMPARE(HeaderWindow::_userRating, points);
        QCOMPARE(HeaderWindow::_userLevel, QStringLiteral("3"));
        QCOMPARE(HeaderWindow::_userCountry, QStringLiteral("RO"));
        QCOMPARE(HeaderWindow::_userEmail, QStringLiteral("b@x.ro"));

        const QString expected = name + " - " + points + " " + Lang::getLang(POINTS_KEY);
        QCOMPARE(stage.header->userLine(), expected);
        QGraphicsSimpleTextItem *nameText = stage.header->userNameText();
        // The line is two items because the name is bold and the rest is not; the next checks make
        // sure they meet without a gap.
        QGraphicsSimpleTextItem *restText = stage.header->userRestText();
        QCOMPARE(nameText->text(), name);
        QVERIFY(nameText->font().bold());
        QVERIFY(!restText->font().bold());
        QCOMPARE(nameText->font().pixelSize(), 14);
        // Right-aligned to x = 740, the name directly before the rest, both at y = 15.
        QCOMPARE(restText->x() + restText->boundingRect().width(), 740.0);
        QCOMPARE(nameText->x() + nameText->boundingRect().width(), restText->x());
        QCOMPARE(nameText->y(), 15.0);
        QCOMPARE(stage.header->userLineLeft(), nameText->x());

        ArtPiece *button = stage.header->guestButton();
        // The button may not exist at all for a user who is not a guest, so a null pointer and a
        // hidden button both count as absent.
        QCOMPARE(button != nullptr && button->isVisible(), guest);
        if (guest) {
            QCOMPARE(button->name(), QStringLiteral("FacebookLogin"));
            // The button starts 220 units left of the line: a line beginning at x = 600 puts it at
            // 380.
            QCOMPARE(button->pos(), QPointF(stage.header->userLineLeft() - 220, 10));
            QCOMPARE(stage.header->guestLabel()->text(), Lang::getLang("guest_to_facebook"));
            // The label lies on the button's area and must refuse mouse buttons, or it could take
            // clicks meant for the button.
            QCOMPARE(stage.header->guestLabel()->acceptedMouseButtons(), Qt::NoButton);
        }
    }

    void guestButtonBuiltOnceThenShownAndHidden() {
        Stage stage;
        // Set here so that the last check can show that neither a change of user nor a logout
        // clears the ban.
        HeaderWindow::_userChatBanned = true;
        stage.header->setUserData("guest_1", "10", "1", "RO", "");
        ArtPiece *button = stage.header->guestButton();
        QVERIFY(button && button->isVisible());
        const qreal firstX = button->x();

        // A longer guest name moves the line, not the button.
        stage.header->setUserData("guest_with_a_much_longer_name", "123456", "1", "RO", "");
        QCOMPARE(stage.header->guestButton(), button);
        QCOMPARE(button->x(), firstX);
        // firstX + 220 is where the first, shorter line began, so this proves that the longer line
        // really moved left while the button stayed.
        QVERIFY(stage.header->userLineLeft() < firstX + 220);

        stage.header->setUserData("bob", "10", "1", "RO", "");
        QVERIFY(!button->isVisible());

        // Logout: five empty texts.
        stage.header->setUserData("guest_2", "1", "1", "RO", "");
        QVERIFY(button->isVisible());
        stage.header->setUserData("", "", "", "", "");
        // With everything empty the line is empty too, without the separators and the points word
        // that a named user gets.
        QCOMPARE(stage.header->userLine(), QString());
        QVERIFY(!button->isVisible());
        QCOMPARE(stage.header->guestButton(), button);
        QCOMPARE(HeaderWindow::_userName, QString());
        QCOMPARE(HeaderWindow::_userCountry, QString());
        QVERIFY(HeaderWindow::_userChatBanned);
    }

    void dataBeforeFirstDisplayIsDrawnThen() {
        auto *header = new HeaderWindow;
        QCOMPARE(HeaderWindow::_userName, QString());
        // The data arrives while the header is on no scene; the line and the guest button must
        // both show it once the header is added.
        header->setUserData("guest_9", "4", "1", "RO", "");
        QGraphicsScene scene;
        scene.addItem(header);
        QCOMPARE(header->userLine(), "guest_9 - 4 " + Lang::getLang(POINTS_KEY));
        QVERIFY(header->guestButton() && header->guestButton()->isVisible());
    }

    void constructorForgetsTheName() {
        // The name is static, so a value left by an earlier header would still be there if the
        // constructor did not clear it.
        HeaderWindow::_userName = "old";
        HeaderWindow header;
        QCOMPARE(HeaderWindow::_userName, QString());
        QVERIFY(header.isButtonEnabled());
    }

    void menuButton_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("sends");
        QTest::newRow("on the bars") << QPointF(775, 20) << true << true;
        // This row and the next pin opposite corners of the touch area, which reaches beyond the
        // drawn bars. With the miss at x = 745, its left edge must lie between 745 and 752.
        QTest::newRow("touch area corner") << QPointF(752, 7) << true << true;
        QTest::newRow("touch area bottom") << QPointF(790, 44) << true << true;
        QTest::newRow("left of the area") << QPointF(745, 25) << true << false;
        QTest::newRow("on the logo") << QPointF(20, 20) << true << false;
        QTest::newRow("disabled") << QPointF(775, 20) << false << false;
    }
    void menuButton() {
        QFETCH(QPointF, at);
        QFETCH(bool, enabled);
        QFETCH(bool, sends);
        Stage stage;
        QVERIFY(stage.show());
        stage.header->setButtonEnabled(enabled);
        QCOMPARE(stage.header->isButtonEnabled(), enabled);
        stage.click(at);
        QCOMPARE(stage.lines, sends ? QStringList{"toggleTabWindow"} : QStringList{});
    }

    // A click on the disabled button is dropped, not kept for later: two clicks give one line.
    void menuButtonWorksAgainWhenEnabled() {
        Stage stage;
        QVERIFY(stage.show());
        stage.header->setButtonEnabled(false);
        stage.click({775, 20});
        stage.header->setButtonEnabled(true);
        stage.click({775, 20});
        QCOMPARE(stage.lines, QStringList{"toggleTabWindow"});
    }

    void guestButtonClick() {
        Stage stage;
        QVERIFY(stage.show());
        stage.header->setUserData("guest_1", "10", "1", "RO", "");
        // Taken while the button is shown, so the same spot can be clicked again after it is
        // hidden.
        const QPointF centre = stage.header->guestTouchArea().center();
        stage.click(centre);
        QCOMPARE(stage.lines, QStringList{"guestToFacebook"});

        // Hidden, it takes no touches; the menu button does not care.
        stage.header->setUserData("bob", "10", "1", "RO", "");
        stage.header->setButtonEnabled(false);
        stage.click(centre);
        QCOMPARE(stage.lines, QStringList{"guestToFacebook"});
    }

    void newLangRereadsTexts() {
        Stage stage;
        stage.header->setUserData("guest_1", "10", "1", "RO", "");
        const QString english = Lang::getLang(POINTS_KEY);
        QVERIFY(stage.header->userLine().endsWith(" " + english));

        Lang::populateLang(Lang::RO_LANG);
        // Loading a language changes only the table; the header takes up the new words when told
        // to here.
        stage.header->updateLang();
        QCOMPARE(stage.header->userLine(), "guest_1 - 10 " + Lang::getLang(POINTS_KEY));
        QCOMPARE(stage.header->guestLabel()->text(), Lang::getLang("guest_to_facebook"));
        // Still right-aligned after the word changed.
        QGraphicsSimpleTextItem *rest = stage.header->userRestText();
        QCOMPARE(rest->x() + rest->boundingRect().width(), 740.0);
        // Not reached if a check above fails; init() then restores English for the next test.
        Lang::populateLang(Lang::EN_LANG);
    }
};

QTEST_MAIN(tst_HeaderWindow)
#include "tst_HeaderWindow.moc"
