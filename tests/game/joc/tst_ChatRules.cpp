/*
 * Pins down when a chat text may be sent, and how chat lines are split, escaped and turned into
 * readable text. The guard tests hand ChatGuard a fake clock, so its 2000 ms pause is checked to
 * the millisecond without waiting. The guard remembers its last accepted text between calls, while
 * the ChatRules functions are called without an object and work on the line they are given.
 * Template texts also depend on the language held by Lang, which is loaded once and shared by the
 * tests.
 */
#include "game/joc/ChatGuard.h"
#include "game/joc/ChatRules.h"
#include "util/Lang.h"

#include <QtTest>

// The flood guard, the line reading and the system line template.
class tst_ChatRules : public QObject {
    Q_OBJECT
    qint64 _now = 0;
    // The lambda reads _now anew on each call, so a test moves the time of a guard that is already
    // built by changing _now.
    ChatGuard::Clock clock() {
        return [this] { return _now; };
    }

private slots:
    void initTestCase() { Lang::populateLang(Lang::EN_LANG); }
    // Qt Test runs init before each data row as well, so time moved by one row cannot reach the
    // next.
    void init() { _now = 100000; }

    void guard_data() {
        QTest::addColumn<QStringList>("sent"); // accepted earlier, 2 s apart
        QTest::addColumn<qint64>("wait");      // ms after the last of them
        QTest::addColumn<bool>("banned");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lineKey"); // refusal key, "" for none
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("cleared");

        const QStringList none;
        // The ban is answered even with nothing to send, so it has to be tested before the empty
        // text. It also clears the input, which an empty text alone does not.
        QTest::newRow("banned, empty input") << none << 0LL << true << ""
                                             << "ban" << false << true;
        QTest::newRow("banned, text") << none << 0LL << true << "hi"
                                      << "ban" << false << true;
        QTest::newRow("empty") << none << 0LL << false << ""
                               << "" << false << false;
        QTest::newRow("blanks only are sent") << none << 0LL << false << "   "
                                              << "" << true << true;
        // Of the refusals with a line, the pause is the one that keeps the input, so the user can
        // send the same text once it is over.
        QTest::newRow("pause, 1999 ms") << QStringList{"hello"} << 1999LL << false << "world"
                                        << "framework_chat_timeout_message" << false << false;
        QTest::newRow("pause over at 2000 ms") << QStringList{"hello"} << 2000LL << false << "world"
                                               << "" << true << true;
        // 3 capitals of 5 letters are refused and 2 of 5 pass. The two rows enclose the limit
        // without fixing its exact value.
        QTest::newRow("caps 60%") << none << 0LL << false << "ABCde"
                                  << "framework_games_chat_message_2" << false << true;
        QTest::newRow("caps 40% passes") << none << 0LL << false << "ABcde"
                                         << "" << true << true;
        QTest::newRow("two capitals alone") << none << 0LL << false << "AB"
                                            << "" << true << true;
        QTest::newRow("accented capitals")
            << none << 0LL << false << QString::fromUtf8("ÉÉÉÉ ÂÎȘ") << "" << true << true;
        QTest::newRow("digits are not letters") << none << 0LL << false << "OK 1234567"
                                                << "" << true << true;
        QTest::newRow("run of 11 at start") << none << 0LL << false << "aaaaaaaaaaab"
                                            << "framework_games_chat_message_3" << false << true;
        QTest::newRow("run of 11 blanks") << none << 0LL << false << "a           b"
                                          << "framework_games_chat_message_3" << false << true;
        QTest::newRow("run of 11 signs") << none << 0LL << false << "no!!!!!!!!!!!"
                                         << "framework_games_chat_message_3" << false << true;
        QTest::newRow("run of 10 passes") << none << 0LL << false << "aaaaaaaaaab"
                                          << "" << true << true;
        // The start of the new text is compared with the start of the last accepted one, so a
        // shorter copy is a repeat. The next row has a sixth character that the last text lacks,
        // and passes.
        QTest::newRow("repeat: start of last") << QStringList{"hello"} << 2000LL << false << "hell"
                                               << "framework_games_chat_message_4" << false << true;
        QTest::newRow("repeat: one more char") << QStringList{"hello"} << 2000LL << false << "hello!"
                                               << "" << true << true;
        QTest::newRow("repeat: two letters") << QStringList{"ok"} << 5000LL << false << "ok"
                                             << "framework_games_chat_message_4" << false << true;
        QTest::newRow("repeat: case counts") << QStringList{"ok"} << 5000LL << false << "Ok"
                                             << "" << true << true;
        // Of 12 characters the first 8 are compared. In the rows below 11 compare 7 and 9 compare
        // 5, again four fewer than the length, while 8 are compared whole. Changing just the
        // ending does not make a long text new.
        QTest::newRow("repeat: 12, first 8 same")
            << QStringList{"abcdefghijkl"} << 2000LL << false << "abcdefghwxyz"
            << "framework_games_chat_message_4" << false << true;
        QTest::newRow("repeat: 12, 8th differs")
            << QStringList{"abcdefghijkl"} << 2000LL << false << "abcdefgxwxyz"
            << "" << true << true;
        QTest::newRow("repeat: 9 chars, n = 5")
            << QStringList{"abcdefghijkl"} << 2000LL << false << "abcdewxyz"
            << "framework_games_chat_message_4" << false << true;
        QTest::newRow("repeat: 11 chars, n = 7")
            << QStringList{"abcdefghijkl"} << 2000LL << false << "abcdefgwxyz"
            << "framework_games_chat_message_4" << false << true;
        QTest::newRow("repeat: 8 chars, n = 8")
            << QStringList{"abcdefghijkl"} << 2000LL << false << "abcdefgh"
            << "framework_games_chat_message_4" << false << true;
        // One text is remembered: world has replaced hello, so hello may be sent again.
        QTest::newRow("repeat: only the last") << QStringList{"hello", "world"} << 2000LL << false << "hello"
                                               << "" << true << true;
    }
    void guard() {
        QFETCH(QStringList, sent);
        QFETCH(qint64, wait);
        QFETCH(bool, banned);
        QFETCH(QString, text);
        QFETCH(QString, lineKey);
        QFETCH(bool, send);
        QFETCH(bool, cleared);

        ChatGuard guard(clock());
        for (const QString &earlier : sent) {
            // An earlier text has to be accepted, or it would neither start the pause nor become
            // the last message that the row relies on.
            QVERIFY(guard.check(earlier, false).send);
            _now += 2000;
        }
        // The loop leaves the clock 2000 ms after the last send, and this corrects it to wait:
        // 1999 moves it back by 1 ms, 5000 moves it on by 3000.
        if (!sent.isEmpty()) _now += wait - 2000;

        const ChatGuard::Outcome out = guard.check(text, banned);
        // The word ban is a marker of the table, not a language key. The ban line needs its prefix
        // added, while the other refusals bring their sender inside the translated text.
        const QString expectedLine = lineKey.isEmpty() ? QString()
                                     : lineKey == "ban"
                                         ? "[system]: " + Lang::getLang("framework_chat_you_are_banned")
                                         : Lang::getLang(lineKey);
        QCOMPARE(out.line, expectedLine);
        QCOMPARE(out.send, send);
        QCOMPARE(out.clearInput, cleared);
        // Only an accepted text replaces the last message. With nothing sent before, value(-1) is
        // out of range and yields an empty string.
        QCOMPARE(guard.lastMessage(), send ? text : sent.value(sent.size() - 1));
    }

    void refusalLinesAreSystemLines() {
        const QStringList keys = {"framework_chat_timeout_message", "framework_games_chat_message_2",
                                  "framework_games_chat_message_3", "framework_games_chat_message_4"};
        // A translation that lost its prefix before the colon would no longer be taken for a
        // system line, and this loop would name its key.
        for (const QString &key : keys)
            QVERIFY2(ChatRules::isSystemSender(ChatRules::senderOf(Lang::getLang(key))), qPrintable(key));
    }

    // Only an accepted send starts the pause; a refusal neither starts nor
    // extends it, and the pause does not restart while it runs.
    void pauseStartsOnlyOnSend() {
        ChatGuard guard(clock());
        QVERIFY(!guard.check("SHOUTING", false).send);
        QVERIFY(guard.check("fine", false).send); // no pause after the refusal
        _now += 1500;
        QCOMPARE(guard.check("again", false).line, Lang::getLang("framework_chat_timeout_message"));
        // 1500 + 499 is 1999 ms after the accepted text and still refused; 1 ms more passes. Had
        // the refusal at 1500 restarted the pause, that last try would fail too.
        _now += 499;
        QVERIFY(!guard.check("again", false).send);
        _now += 1;
        QVERIFY(guard.check("again", false).send);
        _now += 2000;
        // The pause is over here, so it is the capitals that refuse the text, and the last
        // accepted one stays in place.
        QVERIFY(!guard.check("AGAIN!!", false).send);
        QCOMPARE(guard.lastMessage(), QStringLiteral("again"));
        QVERIFY(guard.enableChat());
    }

    void lineParts_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("text");
        QTest::newRow("sender") << "bob: hi"
                                << "bob"
                                << " hi";
        // Without a colon the whole line is text. The sender is empty as it is for :x, so an empty
        // sender does not tell whether there was a colon.
        QTest::newRow("no colon") << "no colon here"
                                  << ""
                                  << "no colon here";
        QTest::newRow("first colon") << "a:b:c"
                                     << "a"
                                     << "b:c";
        QTest::newRow("empty sender") << ":x"
                                      << ""
                                      << "x";
    }
    void lineParts() {
        QFETCH(QString, line);
        QFETCH(QString, sender);
        QFETCH(QString, text);
        QCOMPARE(ChatRules::senderOf(line), sender);
        QCOMPARE(ChatRules::textOf(line), text);
    }

    void systemSenders() {
        for (const char *s : {"[system]", "[local]", "ATENTIE", "IMPORTANT"})
            QVERIFY(ChatRules::isSystemSender(s));
        // The match is exact: case and a leading blank count, and Dealer is not a system sender
        // either.
        for (const char *s : {"Attention", "Atentie", "Dealer", "[SYSTEM]", "important", "", " [system]"})
            QVERIFY2(!ChatRules::isSystemSender(s), s);
    }

    void escape() {
        // The lone ampersand stays as it is, so this is not full HTML escaping.
        QCOMPARE(ChatRules::replaceWords("bob: <b>x</b> & <<y>>"),
                 QStringLiteral("bob: &lt;b&gt;x&lt;/b&gt; & &lt;&lt;y&gt;&gt;"));
    }

    void measures() {
        // The share is a percentage of the letters: 2 of 5 is 40, 2 of 3 is 200 / 3. Two capitals
        // as the only letters give 0, which fits the guard rows that let AB and OK pass.
        QCOMPARE(ChatRules::getCapsProcent("ABcde"), 40.0);
        QCOMPARE(ChatRules::getCapsProcent("AbC"), 200.0 / 3);
        QCOMPARE(ChatRules::getCapsProcent("AB!"), 0.0);
        QCOMPARE(ChatRules::getMaxSameLetterBlock(""), 0);
        QCOMPARE(ChatRules::getMaxSameLetterBlock("aaab"), 3);
        QCOMPARE(ChatRules::getMaxSameLetterBlock("abbbb"), 4);
    }

    void resolve_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Inside braces the first part is the key, and the parts after the commas fill $1$, $2$
        // and so on in its template.
        QTest::newRow("braces") << " {server_message_won_pot,Ion,250}"
                                << "Ion won 250 points.";
        QTest::newRow("braces, outside dropped") << "x {server_message_won_pot,Ion,250} y"
                                                 << "Ion won 250 points.";
        QTest::newRow("three slots") << "{server_message_won_pot_comision,Ana,1.000,10}"
                                     << "Ana won 1.000 points (10 commission)";
        QTest::newRow("unknown key") << "{no_such_key,a,b}"
                                     << "no_such_key";
        QTest::newRow("no arguments") << "{server_message_won_pot}"
                                      << "$1$ won $2$ points.";
        QTest::newRow("slot without argument") << "{server_message_won_pot,Ion}"
                                               << "Ion won $2$ points.";
        QTest::newRow("extra arguments dropped") << "{server_message_won_pot,a,b,c}"
                                                 << "a won b points.";
        QTest::newRow("no trimming") << "{server_message_won_pot, Ion ,250}"
                                     << " Ion  won 250 points.";
        // The blank counts as part of the key, so the lookup fails and the key itself is shown, as
        // for an unknown one.
        QTest::newRow("blank before key") << "{ server_message_won_pot,a,b}"
                                          << " server_message_won_pot";
        // This row and the next match a cut from the index after the opening brace to the index of
        // the closing one, with a missing brace taken as 0 and the bounds put in rising order.
        // Here 3 and 0 give the first three characters; x}y{z has 4 and 1, which gives the middle
        // three.
        QTest::newRow("brace, no closing") << "ab{cd"
                                           << "ab{";
        QTest::newRow("closing before opening") << "x}y{z"
                                                << "}y{";
        // Filled-in text must not be searched for slots again, or the name $2$ would turn into
        // 250. For the same reason the next row expects $& and $$ to be kept literally.
        QTest::newRow("argument holding a slot") << "{server_message_won_pot,$2$,250}"
                                                 << "$2$ won 250 points.";
        QTest::newRow("argument with $&") << "{server_message_won_pot,$&,$$}"
                                          << "$& won $$ points.";
        QTest::newRow("pipe") << "server_message_won_pot |Ion 250"
                              << "Ion won 250 points.";
        QTest::newRow("pipe, blank before key") << " server_message_won_pot |Ion 250"
                                                << " server_message_won_pot";
        // The two blanks enclose an empty argument that fills $2$, and 250 becomes a third
        // argument, which is dropped.
        QTest::newRow("pipe, two blanks") << "server_message_won_pot |Ion  250"
                                          << "Ion won  points.";
        QTest::newRow("pipe, later pipes are words") << "server_message_won_pot |a|b c"
                                                     << "a|b won c points.";
        QTest::newRow("braces before pipe") << "{server_message_won_pot,a,b} |x"
                                            << "a won b points.";
        // Unlike the template forms, a standard message replaces just its own word and keeps the
        // text around it. It needs both digits, as the row cut short shows.
        QTest::newRow("standard message in place")
            << "code standart_message07 now"
            << "code You were disconnected by the server (code 07). now";
        QTest::newRow("standard message, first only")
            << "standart_message07standart_message10"
            << "You were disconnected by the server (code 07).standart_message10";
        QTest::newRow("standard message cut short") << "x standart_message0"
                                                    << "x standart_message0";
        QTest::newRow("plain") << " hello there"
                               << " hello there";
        QTest::newRow("escaped argument stays") << "{server_message_won_pot,&lt;b&gt;,1}"
                                                << "&lt;b&gt; won 1 points.";
    }
    void resolve() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ChatRules::resolve(text), shown);
    }

    void resolveFollowsTheLanguage() {
        Lang::populateLang(Lang::RO_LANG);
        QCOMPARE(ChatRules::resolve("{server_message_won_pot,Ion,250}"),
                 QStringLiteral("Ion a castigat potul de 250 de puncte."));
        // The language is shared and initTestCase loads it once, so English is set again for
        // whatever runs next.
        Lang::populateLang(Lang::EN_LANG);
    }
};

QTEST_GUILESS_MAIN(tst_ChatRules)
#include "tst_ChatRules.moc"
