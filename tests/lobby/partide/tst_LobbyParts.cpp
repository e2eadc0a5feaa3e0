/*
 * Checks the lobby's number parsing, player column, chat panel and create-game dialog with Qt
 * Test. Qt runs init() and cleanup() around each test and each data row, so a test that needs a
 * widget puts it through add() into a fresh 800 by 480 scene and loses it when the scene is reset.
 * Data-driven tests pair a slot ending in _data, which fills the rows, with the slot of the same
 * name that fetches them. The language, the installed BuildSettings and GameProperties::_myRating
 * are global and outlive a test, so a test that relies on a particular setting or rating installs
 * it before creating its widgets.
 */
#include "game/joc/components/SceneInput.h"

#include "lobby/partide/ChatManager.h"
#include "lobby/partide/GameProperties.h"
#include "lobby/partide/PlayerManager.h"
#include "lobby/partide/ServerNumber.h"
#include "lobby/partide/components/ChatElement.h"
#include "lobby/partide/components/OptionBox.h"
#include "lobby/partide/components/Player.h"
#include "lobby/partide/components/PokerWindow.h"
#include "util/BuildSettings.h"
#include "util/HitArea.h"
#include "util/Lang.h"
#include "util/ScrollBar.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace partide;

class tst_LobbyParts : public QObject {
    Q_OBJECT

    std::unique_ptr<QGraphicsScene> _scene;

    // The scene takes ownership of the item, so nothing here deletes it. The pointer comes back
    // with its concrete type and is valid only until cleanup() resets the scene; it must not be
    // kept in a member or a static.
    template <typename T> T *add(T *item) {
        _scene->addItem(item);
        return item;
    }
    // Keeps the order and the duplicates of players(), so comparing the result checks where the
    // cards stand and not just who is present.
    static QStringList names(PlayerManager *list) {
        QStringList out;
        for (Player *p : list->players())
            out << p->playerName();
        return out;
    }

private slots:
    // Expected texts further down, such as "bob won 250 points.", are the English ones. The
    // language is set once for the whole run, so a test that switches it has to switch it back.
    void initTestCase() { Lang::populateLang(Lang::EN_LANG); }
    void init() { _scene = std::make_unique<QGraphicsScene>(0, 0, 800, 480); }
    void cleanup() { _scene.reset(); }

    // A dash in the three result columns means no value. The two leading readers take the number a
    // word starts with and ignore the rest, while number() wants the whole word to be one: "12ab"
    // gives 12, 12 and nothing.
    void numbers_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QString>("leadingInt");
        QTest::addColumn<QString>("leadingReal");
        QTest::addColumn<QString>("number");
        QTest::newRow("absent") << "" << true << "-"
                                << "-"
                                << "-";
        QTest::newRow("empty") << "" << false << "-"
                               << "-"
                               << "-";
        QTest::newRow("digits") << "12" << false << "12"
                                << "12"
                                << "12";
        QTest::newRow("leading digits") << "12ab" << false << "12"
                                        << "12"
                                        << "-";
        // The integer reader stops at the point, so -3.5 gives -3 and is not rounded. The trailing
        // x leaves the leading readers alone but denies number() a result.
        QTest::newRow("decimal") << "-3.5x" << false << "-3"
                                 << "-3.5"
                                 << "-";
        QTest::newRow("no digits") << "/status" << false << "-"
                                   << "-"
                                   << "-";
        // Integers beyond 64 bits are no integers; the reals still hold them.
        QTest::newRow("huge") << "99999999999999999999999" << false << "-"
                              << "1e+23"
                              << "1e+23";
        QTest::newRow("negative huge") << "-9999999999999999999x" << false << "-"
                                       << "-1e+19"
                                       << "-";
        // This row and the next two sit on the edges of a signed 64-bit integer:
        // 9223372036854775807 is the last value that fits, and one more leaves only the reals.
        QTest::newRow("largest") << "9223372036854775807" << false << "9223372036854775807"
                                 << "9.22337e+18"
                                 << "9.22337e+18";
        QTest::newRow("one past the largest") << "9223372036854775808" << false << "-"
                                              << "9.22337e+18"
                                              << "9.22337e+18";
        // The magnitude of the smallest value is one greater than that of the largest, so code
        // that reads the digits as a positive integer and negates afterwards would lose this row.
        QTest::newRow("smallest") << "-9223372036854775808" << false << "-9223372036854775808"
                                  << "-9.22337e+18"
                                  << "-9.22337e+18";
    }
    void numbers() {
        QFETCH(QString, word);
        QFETCH(bool, absent);
        QFETCH(QString, leadingInt);
        QFETCH(QString, leadingReal);
        QFETCH(QString, number);
        // An absent word and an empty one look alike in the word column, so the flag decides
        // whether a default-constructed Word is used.
        const ServerNumber::Word w = absent ? ServerNumber::Word() : ServerNumber::Word(word);
        // QString::number prints an integer in full but a double with six significant digits. That
        // is why 9223372036854775807 is expected as 9.22337e+18 from the real readers.
        auto show = [](auto v) { return v ? QString::number(*v) : QString("-"); };
        QCOMPARE(show(ServerNumber::leadingInt(w)), leadingInt);
        QCOMPARE(show(ServerNumber::leadingReal(w)), leadingReal);
        QCOMPARE(show(ServerNumber::number(w)), number);
    }

    // The expected order puts zed and face, who are added with a kind, ahead of the plain players,
    // and Bob ahead of adam, as when capitals compare below small letters. The two adams stay in
    // order of arrival, level 3 before level 9, and the later checks use those levels to tell them
    // apart.
    void playerOrderAndPoints() {
        auto *list = add(new PlayerManager);
        list->addPlayer("adam", 100000, "x", "ro", 0, 3);
        list->addPlayer("zed", 99999, "x", "ro", Player::KIND_PHONE);
        list->addPlayer("Bob", 123456, "x", "ro", 0);
        list->addPlayer("face", 5, "x", "ro", Player::KIND_FACEBOOK);
        list->addPlayer("adam", 7, "x", "ro", 0, 9);
        QCOMPARE(names(list), QStringList({"zed", "face", "Bob", "adam", "adam"}));
        // From 100000 points the text is in whole thousands, so 123456 reads 123k; 99999, one
        // below the limit, is written out.
        QCOMPARE(list->player("adam")->pointsText(), "100k");
        QCOMPARE(list->player("Bob")->pointsText(), "123k");
        QCOMPARE(list->player("zed")->pointsText(), "99999");
        // Cards fill two columns 100 apart in rows 38 apart, starting at x 6. Index 3 is the
        // second card of the second row, (106, 38), and index 4 opens the third row at (6, 76).
        QCOMPARE(list->players().at(3)->pos(), QPointF(106, 38));
        QCOMPARE(list->players().at(4)->pos(), QPointF(6, 76));
        // Updates reach the first of two cards of one name; points do not move a card.
        list->setPlayerScore("zed", 100001);
        QCOMPARE(list->player("zed")->pointsText(), "100k");
        QCOMPARE(list->getPlayerLevel("adam"), 3);
        // Asking for a name that is not in the list is allowed and gives level 1 and 0 points.
        QCOMPARE(list->getPlayerLevel("nobody"), 1);
        QCOMPARE(list->getPlayerScore("nobody"), 0.0);
        list->changePlayerStatus("adam", "away");
        QCOMPARE(list->players().at(3)->status(), Player::STATUS_AWAY);
        QCOMPARE(list->players().at(3)->nameField()->brush().color(), QColor(0x99, 0x99, 0x99));
        QCOMPARE(list->players().at(4)->status(), Player::STATUS_HERE);
        list->changePlayerStatus("adam", "back");
        QCOMPARE(list->players().at(3)->nameField()->brush().color(), QColor(Qt::white));
        // One call takes away one card, the first of that name. The second adam then answers the
        // lookup with level 9, and four of the five cards remain.
        list->removePlayer("adam");
        QCOMPARE(list->getPlayerLevel("adam"), 9);
        QCOMPARE(list->players().size(), 4);
        QVERIFY(list->players().first()->kindIcon());
        QVERIFY(!list->player("Bob")->kindIcon());
    }

    // Thirteen players need seven rows of 38, which is 266; the expected maximum of 44 therefore
    // leaves 222 in view. The drag column is how far the pointer moves up, and the position
    // reached is capped at the maximum.
    void playerScroll_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("max");
        QTest::addColumn<qreal>("drag");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        // The range never drops below 1 here, even when the cards fit. A drag of 30 therefore
        // moves the list by 1, which is enough to show the top indicator.
        QTest::newRow("seven fit") << 7 << 1.0 << 30.0 << true << false;
        QTest::newRow("thirteen, at the start") << 13 << 44.0 << 0.0 << false << true;
        // The bottom indicator goes out shortly before the end at 44: at 38, six short, it still
        // shows, and at 39, five short, it is gone.
        QTest::newRow("thirteen, 38 down") << 13 << 44.0 << 38.0 << true << true;
        QTest::newRow("thirteen, 39 down") << 13 << 44.0 << 39.0 << true << false;
        QTest::newRow("thirteen, past the end") << 13 << 44.0 << 400.0 << true << false;
    }
    void playerScroll() {
        QFETCH(int, count);
        QFETCH(qreal, max);
        QFETCH(qreal, drag);
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        auto *list = add(new PlayerManager);
        // The numbers are padded to two digits so that sorting by name equals sorting by number:
        // without it p10 would come before p2.
        for (int i = 0; i < count; ++i)
            list->addPlayer(QString("p%1").arg(i, 2, 10, QChar('0')), i, "x", "ro", 0);
        QCOMPARE(list->maxScrollPosition(), max);
        list->pressAt(500);
        list->moveTo(500 - drag);
        list->release();
        QCOMPARE(list->scrollPosition(), qMin(drag, max));
        QCOMPARE(list->topIndicatorShown(), top);
        QCOMPARE(list->bottomIndicatorShown(), bottom);
        // A removal that shrinks the range holds the position inside it.
        for (int i = 0; i < count; ++i)
            list->removePlayer(QString("p%1").arg(i, 2, 10, QChar('0')));
        // With all the players gone the range is back at its least value of 1, so a list that was
        // at 38 ends at 1 and one that was never dragged stays at 0.
        QCOMPARE(list->scrollPosition(), qMin(drag, 1.0));
    }

    // Pressing inside the window drags the column by the pointer's screen travel.
    void playerDragByPointer() {
        auto *list = add(new PlayerManager);
        // Moves the list to the place where the scene points with x 600 used below fall inside it.
        list->setPos(575, 0);
        for (int i = 0; i < 13; ++i)
            list->addPlayer(QString("p%1").arg(i), i, "x", "ro", 0);
        // The first point is in scene coordinates, the second in screen coordinates. The two are
        // given different travel, 40 in the scene and 30 on the screen, so the expected 30 shows
        // which one counts.
        SceneInput::press(_scene.get(), QPointF(600, 100), QPointF(900, 300));
        SceneInput::move(_scene.get(), QPointF(600, 60), QPointF(900, 270));
        QCOMPARE(list->scrollPosition(), 30.0);
        SceneInput::release(_scene.get(), QPointF(600, 60), QPointF(900, 270));
        SceneInput::move(_scene.get(), QPointF(600, 10), QPointF(900, 200));
        QCOMPARE(list->scrollPosition(), 30.0);
        // The first card rests at scene y 15, and scrolling lifts it by the full 30. The move
        // after the release has added nothing.
        QCOMPARE(list->players().first()->scenePos().y(), 15.0 - 30);
    }

    void pictureAddresses() {
        BuildSettings s = BuildSettings::defaults();
        s.staticUrl = "http://static.test";
        BuildSettings::setForTest(s);
        QCOMPARE(Player::flagAddress("ro"), "http://static.test/images/ui/flags/ro.png");
        QCOMPARE(Player::flagAddress("en_GB-x"), "http://static.test/images/ui/flags/en_GB-x.png");
        // A flag code becomes part of the address path, so a slash, dot, question mark or percent
        // sign could make it point elsewhere. Such codes, and the empty one, give an empty
        // address; letters, underscore and hyphen pass, as the two checks above show.
        for (const char *bad : {"../x", "a/b", "x?y", "", "ro.png", "%2e"})
            QCOMPARE(Player::flagAddress(bad), QString());
        // Only the first cards in view ask for their pictures.
        auto *list = add(new PlayerManager);
        for (int i = 0; i < 20; ++i)
            list->addPlayer(QString("p%1").arg(i, 2, 10, QChar('0')), i, "x", "ro", 0);
        // Twelve cards are six rows, the last starting at 190. Card 12 opens the seventh row at
        // 228, beyond the 222 in view, so it has not asked yet; scrolling by 100 then reaches card
        // 15 in the row at 266.
        QVERIFY(list->players().at(11)->picturesRequested());
        QVERIFY(!list->players().at(12)->picturesRequested());
        list->scrollTo(100);
        QVERIFY(list->players().at(15)->picturesRequested());
    }

    // The text before the colon is the sender and is set in bold. Lines from [system] and [local]
    // and those starting with IMPORTANT are also wrapped in a colour.
    void chatFormat_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("html");
        // The braces name a language text and its arguments, here filled with bob and 250. The
        // blank in front of the braces disappears with them, whereas a plain "[system]: foo" keeps
        // its blank in the word filter test.
        QTest::newRow("system") << "[system]: {server_message_won_pot,bob,250}"
                                << "<font color=\"#005500\"><b>[system]</b>:bob won 250 points.</font>";
        QTest::newRow("local") << "[local]:x"
                               << "<font color=\"#005500\"><b>[local]</b>:x</font>";
        QTest::newRow("important") << "IMPORTANT: closing"
                                   << "<font color=\"#440000\"><b>IMPORTANT</b>: closing</font>";
        QTest::newRow("dealer is a sender") << "Dealer: hi"
                                            << "<b>Dealer</b>: hi";
        // Without a colon the sender is empty: the colon is still written, but no empty bold pair.
        QTest::newRow("no colon") << "just words"
                                  << ":just words";
        QTest::newRow("tags shown") << "bob: <b>hi</b> & co"
                                    << "<b>bob</b>: &lt;b&gt;hi&lt;/b&gt; & co";
        QTest::newRow("tags in the sender") << "<i>x</i>: y"
                                            << "<b>&lt;i&gt;x&lt;/i&gt;</b>: y";
        // The same braces as in the first row, but sent by a user, stay plain text, so a player
        // cannot produce a server message.
        QTest::newRow("user braces not templated") << "bob: {server_message_won_pot,a,1}"
                                                   << "<b>bob</b>: {server_message_won_pot,a,1}";
    }
    void chatFormat() {
        QFETCH(QString, line);
        QFETCH(QString, html);
        QCOMPARE(ChatElement::format(line, {}), html);
    }

    // The rows are checked against the filter list set in wordFilter(). A match is replaced by a
    // smiley wherever it stands in the message, even inside a word, but only in the same letter
    // case and not in the sender or a system line.
    void wordFilter_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("html");
        QTest::newRow("inside a word") << "bob: foobar"
                                       << "<b>bob</b>: :)bar";
        QTest::newRow("capitals untouched") << "bob: FOO"
                                            << "<b>bob</b>: FOO";
        QTest::newRow("sender untouched") << "foo: foo"
                                          << "<b>foo</b>: :)";
        QTest::newRow("system untouched") << "[system]: foo"
                                          << "<font color=\"#005500\"><b>[system]</b>: foo</font>";
        // "foo" stands before "foox" in the list and is replaced first, which leaves ":)x" and
        // nothing for the longer entry to match.
        QTest::newRow("earlier short entry wins") << "a: foox"
                                                  << "a: :)x";
        // The entry is " bad" with a leading blank, and the blank is part of what is replaced.
        // "notbad" has no blank before its "bad" and stays.
        QTest::newRow("edge blank") << "a: say bad, notbad"
                                    << "a: say:), notbad";
        // The two literals join to "::)": the colon written for an empty sender, then the
        // replacement.
        QTest::newRow("no colon") << "foo"
                                  << ":"
                                     ":)";
    }
    void wordFilter() {
        QFETCH(QString, line);
        QFETCH(QString, html);
        BuildSettings s = BuildSettings::defaults();
        // Seven entries go in and three come out, in the same order, which the row about the
        // earlier entry needs. The entries with & or ; could match inside an escape such as &lt;,
        // and an empty entry would match everywhere.
        s.wordFilter = {"foo", "foox", " bad", "Caps", "a&b", "l;t", ""};
        BuildSettings::setForTest(s);
        // Entries that could cut into the markup never take part.
        QCOMPARE(ChatElement::wordFilter(), QStringList({"foo", "foox", " bad"}));
        QString expected = html;
        // Rows sent by "a" spell their expectation without the bold markup, and it is added here.
        // No other row contains "a: ", so the replacement leaves them as written.
        expected.replace("a: ", "<b>a</b>: ");
        QCOMPARE(ChatElement::format(line, ChatElement::wordFilter()), expected);
    }

    void chatListScrolls() {
        auto *chat = add(new ChatManager([] { return qint64(0); }));
        QStringList status;
        connect(chat, &ChatManager::statusCommand, this, [&status](const QString &c) { status << c; });
        chat->addToChat("bob: hi /status away now");
        chat->addToChat("/status away");
        // The command is cut out from "/status" onward and the sender put before it, so "hi" is
        // dropped. A line without a sender gives an empty name, hence the leading blank. Neither
        // line becomes a chat element.
        QCOMPARE(status, QStringList({"bob /status away now", " /status away"}));
        QVERIFY(chat->elements().isEmpty());

        // Ordinary lines leave the view at the top; a system line takes it to the end.
        for (int i = 0; i < 20; ++i)
            chat->addToChat(QString("bob: line %1").arg(i));
        // The bar as the list stands after its lines are laid out.
        auto bar = [chat] { return chat->scrollbar(); };
        // A maximum above 1 shows that twenty lines overflow the panel. Without that, the position
        // checks that follow would pass without any scrolling.
        QVERIFY(bar()->maxScrollPosition() > 1);
        QCOMPARE(bar()->scrollPosition(), 0.0);
        const auto views = chat->elements();
        // Neighbouring views overlap by 5: each starts 5 above the bottom of the one before it.
        for (int i = 1; i < views.size(); ++i)
            QCOMPARE(views[i]->y(), views[i - 1]->y() + views[i - 1]->height() - 5);
        // The scroll range ends 3 beyond the last line, so the lowest position is the total height
        // plus 3 minus the height of the panel.
        QCOMPARE(bar()->maxScrollPosition(), chat->elementsHeight() + 3 - ChatManager::CHAT_HEIGHT);
        chat->addToChat("[local]: refused");
        QCOMPARE(bar()->scrollPosition(), bar()->maxScrollPosition());
        // Now at the end, ordinary lines follow it.
        chat->addToChat("bob: more");
        QCOMPARE(bar()->scrollPosition(), bar()->maxScrollPosition());
        // Moving away from the end stops the following, and the next ordinary line must leave the
        // position at 10.
        bar()->setScrollPosition(10);
        chat->addToChat("bob: and more");
        QCOMPARE(bar()->scrollPosition(), 10.0);
    }

    // The list keeps the latest lines only; a view scrolled up stays on the
    // lines it shows while older ones go, and a view at the end stays there.
    void chatKeepsTheLatestLines() {
        auto *chat = add(new ChatManager([] { return qint64(0); }));
        // The text depends on the number alone, so the checks below can rebuild any line they
        // expect from its index.
        auto line = [](int i) {
            // Some lines wrap, so the lines differ in height.
            return QString("bob: line %1").arg(i) + (i % 3 ? QString() : QString(" and words").repeated(20));
        };
        int next = 0;
        for (; next < ChatManager::MAX_LINES; ++next)
            chat->addToChat(line(next));
        auto bar = [chat] { return chat->scrollbar(); };
        bar()->setScrollPosition(bar()->maxScrollPosition() / 2);
        // Ten lines will come and ten will go, so an unchanged item count proves that dropped
        // lines take their graphics items out of the scene.
        const qsizetype items = _scene->items().size();
        // The middle view has to outlive the ten removals below, or the pointer would dangle. That
        // holds as long as half of MAX_LINES is at least 10.
        ChatElement *shown = chat->elements().at(ChatManager::MAX_LINES / 2);
        const qreal offset = shown->y() - bar()->scrollPosition();
        for (int k = 0; k < 10; ++k, ++next)
            chat->addToChat(line(next));
        // Reading the bar into a variable first fixes the order: scrollbar() stands for the
        // laid-out list, and shown->y() is read after it. Inside one expression the order of the
        // two calls would not be guaranteed.
        const qreal position = bar()->scrollPosition();
        QCOMPARE(shown->y() - position, offset);
        QCOMPARE(_scene->items().size(), items);

        const auto views = chat->elements();
        QCOMPARE(views.size(), ChatManager::MAX_LINES);
        // After MAX_LINES + 10 lines the oldest kept one is number 10, which is next - MAX_LINES.
        QCOMPARE(views.first()->line(), line(next - ChatManager::MAX_LINES));
        QCOMPARE(views.last()->line(), line(next - 1));
        QCOMPARE(views.first()->y(), 0.0);
        for (int i = 1; i < views.size(); ++i)
            QCOMPARE(views[i]->y(), views[i - 1]->y() + views[i - 1]->height() - 5);
        QCOMPARE(chat->elementsHeight(), views.last()->y() + views.last()->height() - 5);
        QCOMPARE(bar()->maxScrollPosition(), chat->elementsHeight() + 3 - ChatManager::CHAT_HEIGHT);

        bar()->setScrollPosition(bar()->maxScrollPosition());
        for (int k = 0; k < 5; ++k, ++next)
            chat->addToChat(line(next));
        QCOMPARE(bar()->scrollPosition(), bar()->maxScrollPosition());
        QCOMPARE(chat->elements().size(), ChatManager::MAX_LINES);
    }

    // A flood costs what it leaves: lines come in bursts, one turn of the event
    // loop after each as from the socket, and a line that newer ones push out
    // of the history before the panel could show it is never laid out. The
    // panel ends on the latest lines, closed up, still at its end.
    void chatFloodLaysOutOnlyWhatStays_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("panel shown") << true;
        QTest::newRow("panel hidden") << false;
    }
    void chatFloodLaysOutOnlyWhatStays() {
        QFETCH(bool, shown);
        const int keep = ChatManager::MAX_LINES, bursts = 3;
        auto *chat = add(new ChatManager([] { return qint64(0); }));
        chat->setVisible(shown);
        chat->addToChat("[local]: to the end"); // ordinary lines follow the end from here
        QStringList sent;
        for (int b = 0; b < bursts; ++b) {
            // Each burst is three times what the history keeps, so two thirds of it is already
            // pushed out when the event loop gets its turn. The numbers in n run on across the
            // bursts, which makes every line unique.
            for (int i = 0; i < 3 * keep; ++i) {
                const int n = b * 3 * keep + i;
                sent << QString("bob: flood line %1").arg(n) +
                            (n % 5 ? QString() : QString(" and words").repeated(20));
                chat->addToChat(sent.last());
            }
            // Gives deferred layout work its turn. The bound below is one for the [local] line
            // plus one full history per burst, against 9 * keep + 1 lines added.
            QCoreApplication::processEvents();
        }
        // An open panel lays out at most its history per turn; a hidden one nothing.
        QVERIFY2(chat->laidOut() <= (shown ? 1 + bursts * keep : 0),
                 qPrintable(QString::number(chat->laidOut())));
        // For the hidden row this is the first moment the lines are needed. From here both rows
        // must meet the same expectations.
        chat->show();
        const auto views = chat->elements();
        QStringList shownLines;
        for (ChatElement *view : views)
            shownLines << view->line();
        // The [local] line is not in sent and must be long gone from the panel, so the last keep
        // entries are the whole expected content.
        QCOMPARE(shownLines, sent.mid(sent.size() - keep));
        QCOMPARE(views.first()->y(), 0.0);
        for (int i = 1; i < views.size(); ++i)
            QCOMPARE(views[i]->y(), views[i - 1]->y() + views[i - 1]->height() - 5);
        QCOMPARE(chat->elementsHeight(), views.last()->y() + views.last()->height() - 5);
        QCOMPARE(chat->scrollbar()->maxScrollPosition(),
                 chat->elementsHeight() + 3 - ChatManager::CHAT_HEIGHT);
        QCOMPARE(chat->scrollbar()->scrollPosition(), chat->scrollbar()->maxScrollPosition());
    }

    // No line runs under the scroll bar, and the row's labels hold their words
    // whole, beside the input and inside the panel.
    void chatFitsItsPanel_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << Lang::EN_LANG;
        QTest::newRow("Romanian") << Lang::RO_LANG;
    }
    void chatFitsItsPanel() {
        QFETCH(QString, language);
        // Only the construction of the panel runs in the row's language. English is restored at
        // once because a failing check returns from the function early and would otherwise leave
        // the language changed for later tests.
        Lang::populateLang(language);
        auto *chat = add(new ChatManager([] { return qint64(0); }));
        Lang::populateLang(Lang::EN_LANG);
        chat->addToChat("bob: " + QString("wide words WWWWWWWW ").repeated(12));
        // Two hundred letters without a blank offer no place to wrap between words, so the line
        // has to be broken inside the word to stay within the window.
        chat->addToChat("bob: " + QString("W").repeated(200));
        const QRectF window = chat->window()->sceneBoundingRect();
        QCOMPARE(window.right(), chat->scrollbar()->sceneBoundingRect().left());
        for (ChatElement *view : chat->elements()) {
            const QRectF text = view->textField()->sceneBoundingRect();
            QVERIFY2(text.right() <= window.right(), qPrintable(QString::number(text.right())));
        }
        // Guards against the opposite error: text wrapped far too narrowly would also stay clear
        // of the scroll bar.
        QCOMPARE(chat->elements().first()->textField()->contentWidth() > window.width() / 2, true);

        const QRectF input = chat->input()->sceneBoundingRect();
        for (TextBox *label : {chat->chatLabel(), chat->sendLabel()}) {
            QVERIFY2(label->contentWidth() + 2 <= label->width(),
                     qPrintable(label->text() + ": " + QString::number(label->contentWidth())));
            const QRectF box = label->sceneBoundingRect();
            QVERIFY(!box.intersects(input));
            QVERIFY(box.right() <= chat->sceneBoundingRect().right());
        }
        QCOMPARE(chat->sendTap()->sceneBoundingRect(), chat->sendLabel()->sceneBoundingRect());
    }

    // An empty sent column means that Create only corrected a field: nothing goes out and the
    // dialog stays open with the corrected value, so a second press is needed to send it.
    void createDialog_data() {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("timeout");
        QTest::addColumn<double>("rating");
        QTest::addColumn<bool>("isPrivate");
        QTest::addColumn<QString>("openingAfter");
        QTest::addColumn<QString>("timeoutAfter");
        QTest::addColumn<QString>("sent");
        QTest::newRow("opening under 10") << "5"
                                          << "30" << 100.0 << false << "10"
                                          << "30"
                                          << "";
        QTest::newRow("opening empty") << ""
                                       << "30" << 100.0 << false << "10"
                                       << "30"
                                       << "";
        // The opening is limited to the player's points, cut down to a whole number: 500 against
        // 300.7 becomes 300.
        QTest::newRow("over the points") << "500"
                                         << "30" << 300.7 << false << "300"
                                         << "30"
                                         << "";
        QTest::newRow("timeout under 10") << "20"
                                          << "5" << 100.0 << false << "20"
                                          << "10"
                                          << "";
        // The words after openGame are -1, the private flag, the timeout, a 0 and the opening.
        QTest::newRow("private") << "20"
                                 << "45" << 100.0 << true << "20"
                                 << "45"
                                 << "openGame -1 1 45 0 20";
        QTest::newRow("as typed") << "010"
                                  << "030" << 100.0 << false << "010"
                                  << "030"
                                  << "openGame -1 0 030 0 010";
        QTest::newRow("no upper bound") << "20"
                                        << "999" << 100.0 << false << "20"
                                        << "999"
                                        << "openGame -1 0 999 0 20";
        // A number too large for 64 bits still counts as above the points and becomes 100; it is
        // not treated like an empty field, which would give 10.
        QTest::newRow("huge opening") << "99999999999999999999"
                                      << "30" << 100.0 << false << "100"
                                      << "30"
                                      << "";
    }
    void createDialog() {
        QFETCH(QString, opening);
        QFETCH(QString, timeout);
        QFETCH(double, rating);
        QFETCH(bool, isPrivate);
        QFETCH(QString, openingAfter);
        QFETCH(QString, timeoutAfter);
        QFETCH(QString, sent);
        GameProperties::_myRating = rating;
        auto *dialog = add(new PokerWindow);
        QStringList lines;
        connect(dialog, &BaseWindow::gameEvent, this, [&lines](const GameEvent &e) { lines << e.data; });
        dialog->show();
        QVERIFY(dialog->inviteBox()->selected() && dialog->publicBox()->selected());
        QCOMPARE(dialog->timeoutInput()->text(), "30");
        QCOMPARE(dialog->openingInput()->text(), "10");
        if (isPrivate) {
            // Selecting the box and announcing it are separate steps here; the signal makes
            // whatever is connected to toggled() run as it does for a user's tap.
            dialog->privateBox()->setSelected(true);
            emit dialog->privateBox()->toggled(true);
        }
        dialog->openingInput()->setText(opening);
        dialog->timeoutInput()->setText(timeout);
        dialog->onCreate();
        QCOMPARE(dialog->openingInput()->text(), openingAfter);
        QCOMPARE(dialog->timeoutInput()->text(), timeoutAfter);
        QCOMPARE(lines, sent.isEmpty() ? QStringList() : QStringList{sent});
        QCOMPARE(dialog->isVisible(), sent.isEmpty());
        // Digits only, pasted text included.
        dialog->timeoutInput()->lineEdit()->setText("");
        // The insertion is refused as a whole: the field stays empty and does not keep the digits
        // 45.
        dialog->timeoutInput()->lineEdit()->insert("4a5");
        QCOMPARE(dialog->timeoutInput()->text(), QString());
    }

    void createDialogSwingsWithoutPoints() {
        // With no points the two limits cannot both be met. The opening 10 is above the points and
        // becomes 0, and 0 is under the minimum and becomes 10, so each press swaps the value and
        // the dialog never sends.
        GameProperties::_myRating = 0.0;
        auto *dialog = add(new PokerWindow);
        dialog->show();
        dialog->onCreate();
        QCOMPARE(dialog->openingInput()->text(), "0");
        dialog->onCreate();
        QCOMPARE(dialog->openingInput()->text(), "10");
        QVERIFY(dialog->isVisible());
        dialog->onCancel();
        dialog->show();
        QCOMPARE(dialog->openingInput()->text(), "10");
    }
};

QTEST_MAIN(tst_LobbyParts)
#include "tst_LobbyParts.moc"
