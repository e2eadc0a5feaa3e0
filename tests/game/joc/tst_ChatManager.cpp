#include "HeaderWindow.h"
#include "TableHarness.h"
#include "TestWaits.h"
#include "game/joc/ChatManager.h"
#include "game/joc/ChatRules.h"
#include "game/joc/components/ChatContainer.h"
#include "game/joc/components/ChatElement.h"
#include "support/RenderToPng.h"
#include "support/ScreenStage.h"
#include "util/CustomScrollbar.h"
#include "util/Lang.h"
#include "util/SkinButton.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using joc::ChatContainer;
using joc::ChatElement;
using joc::ChatManager;

namespace {
void mouse(QGraphicsScene &scene, QEvent::Type type, QPointF scenePos, QPointF screenPos,
           Qt::MouseButtons buttons) {
    ScreenStage::send(scene, type, scenePos, screenPos,
                      type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton, buttons);
}
void click(QGraphicsScene &scene, QPointF p) {
    mouse(scene, QEvent::GraphicsSceneMousePress, p, p, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, p, p, Qt::NoButton);
}
QPointF centreOf(QGraphicsItem *item) {
    return item->mapToScene(item->boundingRect().center());
}

QStringList lines(ChatContainer *list) {
    QStringList out;
    for (ChatElement *e : list->elements())
        out << e->line();
    return out;
}
QString shown(ChatElement *e) {
    return e->textField()->document()->toPlainText();
}

// The character format at the first occurrence of a piece of text in a line.
QTextCharFormat formatAt(ChatElement *e, const QString &piece) {
    QTextDocument *doc = e->textField()->document();
    const QTextCursor found = doc->find(piece);
    QTextCursor at(doc);
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}
} // namespace

class tst_ChatManager : public QObject {
    Q_OBJECT
    QGraphicsScene *_scene = nullptr;
    ChatManager *_chat = nullptr;
    qint64 _now = 0;

private slots:
    void initTestCase() {
        Fonts::registerFonts();
        Lang::populateLang(Lang::EN_LANG);
    }
    void init() {
        _now = 50000;
        HeaderWindow::_userChatBanned = false;
        _scene = new QGraphicsScene(0, 0, 800, 480);
        _chat = new ChatManager([this] { return _now; });
        _scene->addItem(_chat);
    }
    void cleanup() {
        _chat->cleanUp();
        delete _scene;
        HeaderWindow::_userChatBanned = false;
    }

    void placeAndLook() {
        QCOMPARE(_chat->pos(), QPointF(20, 255));
        QCOMPARE(_chat->opacity(), 0.7);
        QCOMPARE(_chat->tabButton(ChatManager::AllTab)->size(), QSizeF(120, 30));
        QCOMPARE(_chat->tabButton(ChatManager::DealerTab)->size(), QSizeF(122, 31));
        QCOMPARE(_chat->tabButton(ChatManager::UserTab)->size(), QSizeF(121, 30));
        QCOMPARE(_chat->input()->size(), QSizeF(280, 20));
        QCOMPARE(_chat->sendButton()->size(), QSizeF(60, 20));
        QCOMPARE(_chat->sendButton()->label(), QStringLiteral("send"));
        ChatContainer *list = _chat->list(ChatManager::AllTab);
        QCOMPARE(list->scrollbar()->pos().x(), 335.0);
        QCOMPARE(list->scrollbar()->height(), 95.0);
        QCOMPARE(list->scrollbar()->pageSize(), 95.0);
        // Everything stays inside the panel's bounds, y 2 to 159.
        const QRectF bounds = _chat->mapRectFromScene(_chat->sceneBoundingRect() |
                                                      _chat->mapRectToScene(_chat->childrenBoundingRect()));
        QVERIFY2(bounds.top() >= 2 && bounds.bottom() <= 159.5,
                 qPrintable(QString("%1 %2").arg(bounds.top()).arg(bounds.bottom())));
    }

    void sorting_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("dealer");
        QTest::addColumn<bool>("user");
        QTest::newRow("dealer line") << "Dealer: ana bets 20" << true << false;
        QTest::newRow("system line") << "[system]: {server_message_won_pot,Ion,250}" << false << false;
        QTest::newRow("local refusal") << "[local]: You are repeating yourself!" << false << false;
        QTest::newRow("ATENTIE") << "ATENTIE: x" << false << false;
        QTest::newRow("IMPORTANT") << "IMPORTANT:x" << false << false;
        QTest::newRow("user line") << "bob: hi" << false << true;
        QTest::newRow("join notice") << "Attention: bob has joined" << false << true;
        QTest::newRow("leave notice") << "Atentie: bob has left" << false << true;
        QTest::newRow("no colon") << "just words" << false << true;
        QTest::newRow("dealer is exact") << "Dealer2: x" << false << true;
    }
    void sorting() {
        QFETCH(QString, line);
        QFETCH(bool, dealer);
        QFETCH(bool, user);
        _chat->addToChat(line);
        QCOMPARE(lines(_chat->list(ChatManager::AllTab)), QStringList{line});
        QCOMPARE(lines(_chat->list(ChatManager::DealerTab)), dealer ? QStringList{line} : QStringList{});
        QCOMPARE(lines(_chat->list(ChatManager::UserTab)), user ? QStringList{line} : QStringList{});
    }

    void lineFormat_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("html");
        QTest::newRow("system") << "[system]: {server_message_won_pot,Ion,250}"
                                << "<font color=\"#005500\"><b>[system]</b>: Ion won 250 points.</font><br>";
        QTest::newRow("local") << "[local]: Max."
                               << "<font color=\"#005500\"><b>[local]</b>:  Max.</font><br>";
        QTest::newRow("ATENTIE") << "ATENTIE:x"
                                 << "<font color=\"#005500\"><b>ATENTIE</b>: x</font><br>";
        QTest::newRow("IMPORTANT")
            << "IMPORTANT:x standart_message07"
            << "<font color=\"#440000\"><b>IMPORTANT</b>:x You were disconnected by the "
               "server (code 07).</font><br>";
        QTest::newRow("dealer") << "Dealer: ana calls"
                                << "<font color=\"#7D0522\"><b>Dealer</b>: ana calls</font><br>";
        QTest::newRow("user") << "bob: hi"
                              << "<b>bob</b>: hi<br>";
        QTest::newRow("no template for users") << "bob: {server_message_won_pot,a,b}"
                                               << "<b>bob</b>: {server_message_won_pot,a,b}<br>";
        QTest::newRow("no colon") << "just words"
                                  << "just words<br>";
        QTest::newRow("markup escaped first") << "bob<i>: <b>hi</b> &amp;"
                                              << "<b>bob&lt;i&gt;</b>: &lt;b&gt;hi&lt;/b&gt; &amp;<br>";
        QTest::newRow("markup in a system line")
            << "[system]: {server_message_won_pot,<b>Ion</b>,1}"
            << "<font color=\"#005500\"><b>[system]</b>: &lt;b&gt;Ion&lt;/b&gt; "
               "won 1 points.</font><br>";
    }
    void lineFormat() {
        QFETCH(QString, line);
        QFETCH(QString, html);
        QCOMPARE(ChatElement::format(line), html);
    }

    // A user line holding a tag shows the tag's characters, not bold text.
    void markupShowsAsCharacters() {
        _chat->addToChat("bob: <b>hi</b> <font color=\"red\">x</font>");
        ChatElement *e = _chat->list(ChatManager::UserTab)->elements().at(0);
        QCOMPARE(shown(e).trimmed(), QStringLiteral("bob: <b>hi</b> <font color=\"red\">x</font>"));
        QVERIFY(formatAt(e, "bob").font().bold());
        QVERIFY(!formatAt(e, "hi").font().bold());
        QCOMPARE(formatAt(e, "x<").foreground().color(), QColor(Qt::black));
        QVERIFY(!e->textField()->document()->toHtml().contains("color:#ff0000"));
    }

    void coloursAndTemplateShown() {
        _chat->addToChat("[system]: {server_message_won_pot,Ion,250}");
        _chat->addToChat("Dealer: ana folds");
        const QList<ChatElement *> all = _chat->list(ChatManager::AllTab)->elements();
        QCOMPARE(shown(all[0]).trimmed(), QStringLiteral("[system]: Ion won 250 points."));
        QCOMPARE(formatAt(all[0], "Ion").foreground().color(), QColor("#005500"));
        QCOMPARE(formatAt(all[1], "ana").foreground().color(), QColor("#7D0522"));
        QCOMPARE(all[0]->textField()->width(), 333.0);
        QCOMPARE(formatAt(all[1], "ana").font().pixelSize(), 12);
    }

    void tabs() {
        auto visible = [this] {
            QList<bool> v;
            for (auto t : {ChatManager::AllTab, ChatManager::DealerTab, ChatManager::UserTab})
                v << _chat->list(t)->isVisible();
            return v;
        };
        auto labelColours = [this] {
            QList<QColor> c;
            for (auto t : {ChatManager::AllTab, ChatManager::DealerTab, ChatManager::UserTab})
                c << _chat->tabButton(t)->labelFormat().color;
            return c;
        };
        const QColor wine(0x7D0522), black(Qt::black);
        QCOMPARE(_chat->activeTab(), ChatManager::AllTab);
        QCOMPARE(visible(), (QList<bool>{true, false, false}));
        QCOMPARE(labelColours(), (QList<QColor>{wine, black, black}));
        QCOMPARE(_chat->tabButton(ChatManager::AllTab)->skin(SkinButton::Up), QStringLiteral("LeftActive"));
        QCOMPARE(_chat->tabButton(ChatManager::DealerTab)->skin(SkinButton::Up),
                 QStringLiteral("MiddleInactive"));

        click(*_scene, centreOf(_chat->tabButton(ChatManager::DealerTab)));
        QCOMPARE(_chat->activeTab(), ChatManager::DealerTab);
        QCOMPARE(visible(), (QList<bool>{false, true, false}));
        QCOMPARE(labelColours(), (QList<QColor>{black, wine, black}));
        QCOMPARE(_chat->tabButton(ChatManager::AllTab)->skin(SkinButton::Up), QStringLiteral("LeftInactive"));
        QCOMPARE(_chat->tabButton(ChatManager::DealerTab)->skin(SkinButton::Up),
                 QStringLiteral("MiddleActive"));

        click(*_scene, centreOf(_chat->tabButton(ChatManager::DealerTab)));
        QCOMPARE(visible(), (QList<bool>{false, true, false}));

        click(*_scene, centreOf(_chat->tabButton(ChatManager::UserTab)));
        QCOMPARE(visible(), (QList<bool>{false, false, true}));
        QCOMPARE(labelColours(), (QList<QColor>{black, black, wine}));
        QCOMPARE(_chat->tabButton(ChatManager::UserTab)->skin(SkinButton::Up), QStringLiteral("RightActive"));
        QCOMPARE(_chat->tabButton(ChatManager::UserTab)->label(), QStringLiteral("Chat"));
    }

    void scrolling() {
        ChatContainer *all = _chat->list(ChatManager::AllTab);
        ChatContainer *hidden = _chat->list(ChatManager::UserTab);
        _chat->addToChat("bob: one");
        // While the lines fit: a range of 0 to 1, shown from 1.
        QCOMPARE(all->scrollbar()->maxScrollPosition(), 1.0);
        QCOMPARE(all->scrollPosition(), 1.0);
        QCOMPARE(all->content()->y(), -1.0);

        for (int i = 0; i < 20; ++i)
            _chat->addToChat(QString("bob: line %1").arg(i));
        const qreal end = all->elementHeightPos() - 95;
        QVERIFY(end > 100);
        QCOMPARE(all->scrollbar()->maxScrollPosition(), end);
        QCOMPARE(all->scrollPosition(), end);
        QCOMPARE(hidden->scrollPosition(), hidden->elementHeightPos() - 95); // hidden lists too
        qreal y = 0;
        for (ChatElement *e : all->elements()) {
            QCOMPARE(e->y(), y);
            y += e->height();
        }

        // Drag the list down by 40 screen pixels: the view goes back 40.
        const QPointF at = all->window()->mapToScene(100, 50);
        mouse(*_scene, QEvent::GraphicsSceneMousePress, at, QPointF(100, 300), Qt::LeftButton);
        mouse(*_scene, QEvent::GraphicsSceneMouseMove, at, QPointF(100, 340), Qt::LeftButton);
        QCOMPARE(all->scrollPosition(), end - 40);
        QCOMPARE(all->content()->y(), -(end - 40));
        mouse(*_scene, QEvent::GraphicsSceneMouseMove, at, QPointF(100, 2000), Qt::LeftButton);
        QCOMPARE(all->scrollPosition(), 0.0); // held within the range
        mouse(*_scene, QEvent::GraphicsSceneMouseRelease, at, QPointF(100, 2000), Qt::NoButton);
        mouse(*_scene, QEvent::GraphicsSceneMouseMove, at, QPointF(100, 300), Qt::NoButton);
        QCOMPARE(all->scrollPosition(), 0.0); // the drag ended

        _chat->addToChat("bob: newest");
        QCOMPARE(all->scrollPosition(), all->elementHeightPos() - 95);

        all->scrollbar()->setScrollPosition(10);
        QCOMPARE(all->content()->y(), -10.0);
    }

    void sending() {
        QSignalSpy events(_chat, &ChatManager::gameEvent);
        TextInput *input = _chat->input();
        input->setText("hello <b>");
        QTest::keyClick(input->lineEdit(), Qt::Key_Return);
        QCOMPARE(events.size(), 1);
        const GameEvent sent = events.takeFirst().at(0).value<GameEvent>();
        QCOMPARE(sent.type, GameEvent::Send_Data);
        QCOMPARE(sent.data, QStringLiteral("chat hello <b>"));
        QCOMPARE(input->text(), QString());
        QVERIFY(_chat->list(ChatManager::AllTab)->elements().isEmpty()); // only the server echoes it

        _now += 1000;
        input->setText("more");
        click(*_scene, centreOf(_chat->sendButton()));
        QVERIFY(events.isEmpty());
        QCOMPARE(input->text(), QStringLiteral("more"));
        QCOMPARE(lines(_chat->list(ChatManager::AllTab)),
                 QStringList{Lang::getLang("framework_chat_timeout_message")});
        QVERIFY(_chat->list(ChatManager::UserTab)->elements().isEmpty());

        _now += 1000;
        click(*_scene, centreOf(_chat->sendButton()));
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.takeFirst().at(0).value<GameEvent>().data, QStringLiteral("chat more"));

        _now += 5000;
        input->setText("more");
        click(*_scene, centreOf(_chat->sendButton())); // the repeat rule on the button too
        QVERIFY(events.isEmpty());
        QCOMPARE(input->text(), QString());
        QCOMPARE(lines(_chat->list(ChatManager::AllTab)).last(),
                 Lang::getLang("framework_games_chat_message_4"));
    }

    void bannedSeesTheBanLine() {
        HeaderWindow::_userChatBanned = true;
        QSignalSpy events(_chat, &ChatManager::gameEvent);
        _chat->onKeyDown();
        QCOMPARE(lines(_chat->list(ChatManager::AllTab)),
                 QStringList{"[system]: " + Lang::getLang("framework_chat_you_are_banned")});
        QVERIFY(_chat->list(ChatManager::UserTab)->elements().isEmpty());
        QCOMPARE(_chat->input()->text(), QString());
        QVERIFY(events.isEmpty());
    }

    void softKeyboard_data() {
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("y");
        QTest::newRow("over the lower part") << 300.0 << 143.0;
        QTest::newRow("high: not above the surface") << 100.0 << 0.0;
        QTest::newRow("below the panel") << 450.0 << 255.0;
        QTest::newRow("at the bottom edge") << 412.0 << 255.0;
        QTest::newRow("one pixel over") << 411.0 << 254.0;
        QTest::newRow("zero edge") << 0.0 << 255.0;
    }
    void softKeyboard() {
        QFETCH(qreal, top);
        QFETCH(qreal, y);
        _chat->onSoftKeyboardActivate(top);
        QCOMPARE(_chat->y(), y);
        QCOMPARE(_chat->x(), 20.0);
        _chat->onSoftKeyboardDeactivate();
        QCOMPARE(_chat->y(), 255.0);
    }

    // The keyboard's top edge is used as the platform reports it, whatever
    // item has the input focus.
    void softKeyboardEdgeAsReported() {
        QInputMethod *keyboard = QGuiApplication::inputMethod();
        const QTransform before = keyboard->inputItemTransform();
        keyboard->setInputItemTransform(QTransform::fromTranslate(0, 300));
        const qreal reported = keyboard->keyboardRectangle().top();
        _chat->onSoftKeyboardShown();
        keyboard->setInputItemTransform(before);
        const qreal bottom = 255 + 157;
        QCOMPARE(_chat->y(),
                 reported != 0 && reported < bottom ? qMax(0.0, 255 - (bottom - reported)) : 255.0);
        _chat->onSoftKeyboardDeactivate();
    }

    void languageChangesOnlyTheSendLabel() {
        Lang::populateLang(Lang::RO_LANG);
        _chat->updateLang();
        QCOMPARE(_chat->sendButton()->label(), QStringLiteral("trimite"));
        QCOMPARE(_chat->tabButton(ChatManager::AllTab)->label(), QStringLiteral("Toate"));
        QCOMPARE(_chat->tabButton(ChatManager::DealerTab)->label(), QStringLiteral("Dealer"));
        QCOMPARE(_chat->tabButton(ChatManager::UserTab)->label(), QStringLiteral("Chat"));
        Lang::populateLang(Lang::EN_LANG);
        _chat->updateLang();
        QCOMPARE(_chat->sendButton()->label(), QStringLiteral("send"));
    }

    void linesBeforeDisplayAreKept() {
        ChatManager early([this] { return _now; });
        early.addToChat("Dealer: ana opened with 10");
        early.addToChat("bob: hi");
        _scene->addItem(&early);
        QCOMPARE(lines(early.list(ChatManager::AllTab)),
                 (QStringList{"Dealer: ana opened with 10", "bob: hi"}));
        QCOMPARE(lines(early.list(ChatManager::DealerTab)), QStringList{"Dealer: ana opened with 10"});
        early.cleanUp();
        _scene->removeItem(&early);
    }

    // Each list keeps its own last lines: the oldest go, the rest close up
    // from the top and the list still shows its end.
    void keepsTheLastLinesOfEachTab() {
        const int keep = ChatRules::MAX_LINES;
        QCOMPARE(keep, 200);
        QStringList all, dealer, users;
        auto add = [&](const QString &line, QStringList &tab) {
            _chat->addToChat(line);
            all << line;
            tab << line;
        };
        for (int i = 0; i < 150; ++i) {
            add(QString("Dealer: ana opened with %1").arg(i), dealer);
            add(QString("bob: line %1").arg(i), users);
        }
        ChatContainer *allList = _chat->list(ChatManager::AllTab);
        ChatContainer *dealerList = _chat->list(ChatManager::DealerTab);
        ChatContainer *userList = _chat->list(ChatManager::UserTab);
        QCOMPARE(lines(allList), all.mid(all.size() - keep));
        QCOMPARE(lines(dealerList), dealer);
        QCOMPARE(lines(userList), users);
        for (int i = 150; i < 250; ++i)
            add(QString("Dealer: ana opened with %1").arg(i), dealer);
        QCOMPARE(lines(allList), all.mid(all.size() - keep));
        QCOMPARE(lines(dealerList), dealer.mid(dealer.size() - keep));
        QCOMPARE(lines(userList), users);
        for (ChatContainer *list : {allList, dealerList, userList}) {
            qreal y = 0;
            for (ChatElement *e : list->elements()) {
                QCOMPARE(e->y(), y);
                y += e->height();
            }
            QCOMPARE(list->elementHeightPos(), y);
            QCOMPARE(list->content()->childItems().size(), list->elements().size());
            QCOMPARE(list->scrollbar()->maxScrollPosition(), y - 95);
            QCOMPARE(list->scrollPosition(), y - 95);
        }

        // Lines that come before the list is shown are held the same way.
        ChatContainer early;
        for (int i = 0; i < 250; ++i)
            early.addToChat(QString("bob: early %1").arg(i));
        _scene->addItem(&early);
        QCOMPARE(early.elements().size(), keep);
        QCOMPARE(early.elements().first()->line(), QStringLiteral("bob: early 50"));
        early.cleanUp();
        _scene->removeItem(&early);
    }

    // A flood costs what it leaves: lines come in bursts, one turn of the event
    // loop after each as from the socket, and a line that newer ones push out
    // of a list's history before the list could show it is never laid out.
    // Each list ends on its own latest lines, closed up and at its end.
    void floodLaysOutOnlyWhatStays_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("panel shown") << true;
        QTest::newRow("panel hidden") << false;
    }
    void floodLaysOutOnlyWhatStays() {
        QFETCH(bool, shown);
        const int keep = ChatRules::MAX_LINES, bursts = 3;
        _chat->setVisible(shown);
        QStringList all, dealer, users;
        for (int b = 0; b < bursts; ++b) {
            for (int i = 0; i < 2 * keep; ++i) {
                const int n = b * 2 * keep + i;
                const QString line = i % 2 ? QString("Dealer: ana bets %1").arg(n)
                                           : QString("bob: flood line %1").arg(n) +
                                                 (n % 7 ? QString() : QString(" and words").repeated(12));
                _chat->addToChat(line);
                all << line;
                (i % 2 ? dealer : users) << line;
            }
            QCoreApplication::processEvents();
        }
        ChatContainer *allList = _chat->list(ChatManager::AllTab);
        // An open list lays out at most its history per turn; a hidden one nothing.
        QVERIFY2(allList->laidOut() <= (shown ? bursts * keep : 0),
                 qPrintable(QString::number(allList->laidOut())));
        _chat->show();
        const QList<QPair<ChatManager::Tab, QStringList>> tabs = {
            {ChatManager::AllTab, all}, {ChatManager::DealerTab, dealer}, {ChatManager::UserTab, users}};
        for (const auto &[tab, sent] : tabs) {
            ChatContainer *list = _chat->list(tab);
            QCOMPARE(lines(list), sent.mid(sent.size() - keep));
            if (list != allList) QCOMPARE(list->laidOut(), qint64(keep)); // never shown before now
            qreal y = 0;
            for (ChatElement *e : list->elements()) {
                QCOMPARE(e->y(), y);
                y += e->height();
            }
            QCOMPARE(list->elementHeightPos(), y);
            QCOMPARE(list->scrollPosition(), y - 95);
        }
    }

    // An arrow of the scroll bar moves the list by one line of its text: the
    // step from one line to the next of a wrapped chat line.
    void arrowsStepOneTextLine() {
        for (int i = 0; i < 20; ++i)
            _chat->addToChat(QString("bob: line %1").arg(i));
        _chat->addToChat("bob: " + QString("word ").repeated(80));
        ChatContainer *all = _chat->list(ChatManager::AllTab);
        const QTextLayout *layout = all->elements().last()->textField()->document()->firstBlock().layout();
        QVERIFY(layout && layout->lineCount() > 2);
        const qreal line = layout->lineAt(1).y() - layout->lineAt(0).y();
        QVERIFY(line > 10);
        CustomScrollbar *bar = all->scrollbar();
        bar->setScrollPosition(0);
        click(*_scene, bar->mapToScene(bar->downArrowRect().center()));
        QCOMPARE(all->scrollPosition(), line);
        QCOMPARE(all->content()->y(), -line);
        click(*_scene, bar->mapToScene(bar->downArrowRect().center()));
        click(*_scene, bar->mapToScene(bar->upArrowRect().center()));
        QCOMPARE(all->scrollPosition(), line);
    }

    // The router hands every chat line to the panel, shows and hides it, and
    // passes its lines for the server on.
    void wiredToTheRouter() {
        TableHarness t;
        _scene->addItem(t.router.get());
        ChatManager *panel = t.router->chatPanel();
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
        t.feed({"alatura bob 1500", "chat bob: hi <b>all</b>"});
        // The unread counter: a 30 x 30 text at (17,385) that takes no taps.
        TextBox *unread = t.router->unreadLabel();
        QCOMPARE(t.router->unreadText(), QStringLiteral("2")); // the join notice and the chat line
        QTRY_COMPARE_WITH_TIMEOUT(unread->text(), QStringLiteral("2"),
                                  GENEROUS_WAIT_MS); // drawn on the next turn
        QCOMPARE(unread->pos(), QPointF(17, 385));
        QCOMPARE(QSizeF(unread->width(), unread->height()), QSizeF(30, 30));
        QCOMPARE(unread->acceptedMouseButtons(), Qt::NoButton);
        QVERIFY(
            !RenderToPng::scene(_scene, QRectF(0, 330, 100, 100), "chat/unread.png", Qt::black, 4).isEmpty());
        QCOMPARE(lines(panel->list(ChatManager::UserTab)),
                 (QStringList{"Attention: bob has joined the game.", "bob: hi <b>all</b>"}));
        t.router->toggleChat();
        QVERIFY(panel->isVisible());
        panel->input()->setText("hello bob");
        panel->onSendButtonClick();
        QCOMPARE(t.sent.last(), QStringLiteral("chat hello bob"));
        t.feed({"chat me: hello bob", "chat [system]: {server_message_won_pot,bob,120}"});
        // The open list lays its new lines out on the next turn.
        QTRY_COMPARE_WITH_TIMEOUT(panel->list(ChatManager::AllTab)->laidOut(), qint64(4), GENEROUS_WAIT_MS);
        QVERIFY(!RenderToPng::scene(_scene, QRectF(0, 0, 800, 480), "chat/table-with-chat.png").isEmpty());
        t.router->toggleChat();
        QVERIFY(!panel->isVisible());
        const qsizetype shownLines = panel->list(ChatManager::AllTab)->elements().size();
        click(*_scene, QPointF(770, 40)); // the menu button
        QCOMPARE(t.bus, QStringList{"toggleTabWindow 2"});
        t.router->cleanUp();
        click(*_scene, QPointF(17, 402)); // the icon no longer listens
        QVERIFY(!panel->isVisible());
        click(*_scene, QPointF(770, 40)); // nor the menu button
        QCOMPARE(t.bus, QStringList{"toggleTabWindow 2"});
        t.router->displayChatMessage("bob: after");
        QCOMPARE(panel->list(ChatManager::AllTab)->elements().size(), shownLines);
        _scene->removeItem(t.router.get());
    }

    // A flood of chat lines while the panel is hidden redraws the unread
    // counter once a turn, not once a line, and the count drawn is the whole flood's.
    void unreadCounterDrawnOncePerBurst() {
        TableHarness t;
        _scene->addItem(t.router.get());
        TextBox *unread = t.router->unreadLabel();
        QSignalSpy redraws(unread->document(), &QTextDocument::contentsChanged);
        for (int i = 0; i < 500; ++i)
            t.feed(QString("chat bob: line %1").arg(i));
        QTRY_COMPARE_WITH_TIMEOUT(unread->text(), QStringLiteral("500"), GENEROUS_WAIT_MS);
        QCOMPARE(redraws.size(), 1);
        t.router->cleanUp();
        _scene->removeItem(t.router.get());
    }

    // The icon's touch area (5,340 to 80,415) overlaps the open panel's lower
    // left: taps on the panel's input and list there belong to the panel.
    void iconTouchArea_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("openAfter");
        QTest::addColumn<bool>("panelTakesIt");
        QTest::newRow("input, open") << QPointF(50, 400) << true << true << true;
        QTest::newRow("list, open") << QPointF(60, 360) << true << true << true;
        QTest::newRow("icon, open") << QPointF(17, 402) << true << false << false;
        QTest::newRow("beside the panel, open") << QPointF(10, 350) << true << false << false;
        QTest::newRow("input spot, hidden") << QPointF(50, 400) << false << true << false;
        QTest::newRow("icon, hidden") << QPointF(17, 402) << false << true << false;
    }
    void iconTouchArea() {
        QFETCH(QPointF, at);
        QFETCH(bool, open);
        QFETCH(bool, openAfter);
        QFETCH(bool, panelTakesIt);
        TableHarness t;
        _scene->addItem(t.router.get());
        ChatManager *panel = t.router->chatPanel();
        for (int i = 0; i < 12; ++i)
            t.feed(QString("chat bob: line %1").arg(i));
        if (open) t.router->toggleChat();
        QCOMPARE(panel->isVisible(), open);

        mouse(*_scene, QEvent::GraphicsSceneMousePress, at, at, Qt::LeftButton);
        QGraphicsItem *grabber = _scene->mouseGrabberItem();
        QCOMPARE(grabber && panel->isAncestorOf(grabber), panelTakesIt);
        mouse(*_scene, QEvent::GraphicsSceneMouseRelease, at, at, Qt::NoButton);
        QCOMPARE(t.router->chatVisible(), openAfter);
        QCOMPARE(panel->isVisible(), openAfter);
        if (open && !openAfter) QCOMPARE(t.router->unreadText(), QString());
        t.router->cleanUp();
        _scene->removeItem(t.router.get());
    }

    // For a look: each tab with a long conversation.
    void renderTabs() {
        const QStringList talk = {
            "Attention: ana has joined the table",
            "Dealer: ana opened with 10",
            "bob: hi all, good luck <b>everyone</b> & have fun",
            "Dealer: bob opened with 10",
            "Dealer: ana changed 3",
            "ana: this is a rather long line that has to wrap over more than one row of the chat list",
            "[local]: Max. a reply every two seconds.",
            "Dealer: bob bets 40",
            "Dealer: ana calls",
            "[system]: {server_message_won_pot,bob,100}",
            "IMPORTANT:standart_message07",
            "bob: gg",
            "no sender at all here",
        };
        for (const QString &l : talk)
            _chat->addToChat(l);
        QTRY_COMPARE_WITH_TIMEOUT(_chat->list(ChatManager::AllTab)->laidOut(), qint64(talk.size()),
                                  GENEROUS_WAIT_MS);
        const QRectF area(0, 220, 420, 220);
        QString path = RenderToPng::scene(_scene, area, "chat/tab-toate.png", QColor(0x1F6B3A), 2);
        QVERIFY(!path.isEmpty());
        click(*_scene, centreOf(_chat->tabButton(ChatManager::DealerTab)));
        QVERIFY(!RenderToPng::scene(_scene, area, "chat/tab-dealer.png", QColor(0x1F6B3A), 2).isEmpty());
        click(*_scene, centreOf(_chat->tabButton(ChatManager::UserTab)));
        QVERIFY(!RenderToPng::scene(_scene, area, "chat/tab-chat.png", QColor(0x1F6B3A), 2).isEmpty());
        _chat->list(ChatManager::UserTab)->scrollbar()->setScrollPosition(0);
        QVERIFY(!RenderToPng::scene(_scene, area, "chat/tab-chat-top.png", QColor(0x1F6B3A), 2).isEmpty());
    }
};

QTEST_MAIN(tst_ChatManager)
#include "tst_ChatManager.moc"
