/*
 * Opens the help screen in a graphics scene against a local FakeWebService and checks which file
 * it requests, the tabs and pages it builds from the XML, and how it behaves when the file is
 * missing, broken or late. It also checks HelpHtml::sanitize(), which rebuilds page markup from a
 * small set of tags, directly as a string function. The web service, the scene, the busy indicator
 * and the language are shared by the tests, so init() resets them and cleanup() removes what a
 * test left in the scene.
 */
#include "BusyHolds.h"
#include "FakeWebService.h"
#include "TestWaits.h"
#include "game/joc/components/EventLog.h"
#include "game/joc/components/SceneInput.h"

#include "help/HelpContainer.h"
#include "help/HelpHtml.h"
#include "help/HelpTab.h"
#include "help/HelpWindow.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/CustomScrollbar.h"
#include "util/Lang.h"
#include "util/ScrollWindow.h"
#include "util/TextBox.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {
const QString RoFile = QStringLiteral("/swf/help_poker.xml");
const QString EnFile = QStringLiteral("/swf/help_poker_en.xml");

QString helpFile(const QStringList &titles, const QStringList &pages = {}) {
    QString xml = QStringLiteral("<help>");
    // Titles without a page of their own get "page <title>". Both values go in through one arg()
    // call, so a "%1" inside a page is not replaced; a page must not contain "]]>", which would
    // end its CDATA section.
    for (qsizetype i = 0; i < titles.size(); ++i)
        xml += QStringLiteral("<TEXT TITLE=\"%1\"><![CDATA[%2]]></TEXT>")
                   .arg(titles[i], pages.value(i, QStringLiteral("page ") + titles[i]));
    return xml + QStringLiteral("</help>");
}

// Gives the indices of the visible pages, so one comparison shows both which page is up and that
// no other is.
QStringList visiblePages(HelpWindow *w) {
    QStringList shown;
    for (qsizetype i = 0; i < w->pages().size(); ++i)
        if (w->pages()[i]->isVisible()) shown << QString::number(i);
    return shown;
}
} // namespace

class tst_HelpWindow : public QObject {
    Q_OBJECT

    FakeWebService _web;
    QGraphicsScene _scene;
    // Owned by the scene and kept for the whole run, as quarlixPoker::loadAnimation points to it
    // too.
    ArtPiece *_busy = nullptr;

    HelpWindow *open(EventLog **log = nullptr) {
        auto *w = new HelpWindow;
        // Attached before the window joins the scene, so events raised from that point on are
        // recorded.
        if (log) *log = new EventLog(w);
        _scene.addItem(w);
        return w;
    }
    QStringList paths() const {
        // Keeps the order and repeats of the requests, which is how the tests tell a fallback or a
        // second try from a single load.
        QStringList list;
        for (const auto &r : _web.requests())
            list << r.path;
        return list;
    }

private slots:
    void initTestCase() {
        QVERIFY(_web.start());
        _web.installAsSite();
        _busy = AssetClasses::create(QStringLiteral("Gear_Stage"));
        _scene.addItem(_busy);
        quarlixPoker::loadAnimation = _busy;
    }
    void init() {
        _web.clearRequests();
        // A status set by one row would otherwise carry over to the next, so both files start as
        // found again.
        _web.setStatus(RoFile, 200);
        _web.setStatus(EnFile, 200);
        _web.setReply(RoFile, helpFile({QStringLiteral("Reguli"), QStringLiteral("Mize")}));
        _web.setReply(EnFile, helpFile({QStringLiteral("Rules"), QStringLiteral("Bets")}));
        _busy->setVisible(false);
        Lang::populateLang(Lang::EN_LANG);
    }
    void cleanup() {
        // Deleting a parent deletes its children, so only top-level items are deleted here. The
        // busy indicator is spared for the next test.
        for (QGraphicsItem *item : _scene.items())
            if (!item->parentItem() && item != _busy) delete item;
        // Each hold on the busy indicator has to be released by the end of a test, also when the
        // window went away early.
        QCOMPARE(BusyHolds::leftOver(), 0);
    }

    void files_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("enStatus");
        QTest::addColumn<int>("roStatus");
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<QString>("firstTab"); // "" when the connection is checked instead
        QTest::newRow("ro") << "ro" << 200 << 200 << QStringList{RoFile} << "Reguli";
        QTest::newRow("en") << "en" << 200 << 200 << QStringList{EnFile} << "Rules";
        // A file in another language that fails leads to one request for the Romanian one, whose
        // tabs are then shown.
        QTest::newRow("en missing") << "en" << 404 << 200 << QStringList{EnFile, RoFile} << "Reguli";
        // Romanian has no other file to fall back on, so the same path is requested a second time
        // before the connection check.
        QTest::newRow("ro missing") << "ro" << 200 << 404 << QStringList{RoFile, RoFile} << "";
        QTest::newRow("both missing") << "en" << 500 << 404 << QStringList{EnFile, RoFile} << "";
    }
    void files() {
        QFETCH(QString, lang);
        QFETCH(int, enStatus);
        QFETCH(int, roStatus);
        QFETCH(QStringList, requested);
        QFETCH(QString, firstTab);
        Lang::populateLang(lang);
        _web.setStatus(EnFile, enStatus);
        _web.setStatus(RoFile, roStatus);
        EventLog *log = nullptr;
        HelpWindow *w = open(&log);
        QVERIFY(_busy->isVisible());
        // Ends on either outcome: tabs when some file arrived, or a logged event when both
        // requests failed.
        QTRY_VERIFY_WITH_TIMEOUT(!w->tabs().isEmpty() || !log->lines.isEmpty(), GENEROUS_WAIT_MS);
        QCOMPARE(paths(), requested);
        // roLoaded() tells that the second request was made, whether or not it succeeded.
        QCOMPARE(w->roLoaded(), requested.size() == 2);
        if (firstTab.isEmpty()) {
            QCOMPARE(log->lines, QStringList{QStringLiteral("game:checkConnection")});
            QVERIFY(w->tabs().isEmpty());
        } else {
            QVERIFY(log->lines.isEmpty());
            QCOMPARE(w->tabs().first()->categoryName(), firstTab);
        }
        // Each request held the busy indicator until it ended.
        QVERIFY(!_busy->isVisible());
        delete log;
    }

    void languageCodeStaysInItsSegment() {
        QCOMPARE(HelpWindow::helpPath(QStringLiteral("en")), EnFile);
        QCOMPARE(HelpWindow::helpPath(QStringLiteral("ro")), RoFile);
        // Slashes, "?" and "#" are percent-encoded, so an odd language code can neither change the
        // folder nor start a query or fragment. The dots stay, harmless within a longer file name.
        QCOMPARE(HelpWindow::helpPath(QStringLiteral("../x/y?z#")),
                 QStringLiteral("/swf/help_poker_..%2Fx%2Fy%3Fz%23.xml"));
    }

    void tabsAndPages() {
        _web.setReply(EnFile,
                      helpFile({QStringLiteral("Rules"), QStringLiteral("Bets"), QStringLiteral("Chips")},
                               {QStringLiteral("<b>Bold</b> and <font color=\"#FF0000\">red</font>"
                                               "<img src=\"qrc:/assets/art/Quarlix_Logo.svg\">")}));
        EventLog *log = nullptr;
        HelpWindow *w = open(&log);
        QTRY_COMPARE_WITH_TIMEOUT(w->tabs().size(), 3, GENEROUS_WAIT_MS);
        for (int i = 0; i < 3; ++i) {
            // The tabs form a column with a step of 29, so they stand at 75, 104 and 133, while
            // the pages share one position and take turns being visible.
            QCOMPARE(w->tabs()[i]->pos(), QPointF(HelpWindow::COLUMN_X + 2.5, 75 + 29 * i));
            QCOMPARE(w->pages()[i]->pos(), w->pages()[0]->pos());
        }
        QCOMPARE(visiblePages(w), QStringList{QStringLiteral("0")});
        QVERIFY(w->tabs()[0]->isActive() && !w->tabs()[1]->isActive());

        // The page's markup keeps its bold and colour and loads no picture.
        QTextDocument *page = w->pages()[0]->textField()->document();
        QCOMPARE(page->toPlainText(), QStringLiteral("Bold and red"));
        // The first fragment of the first block is the run of text with one format, here "Bold".
        QTextBlock::iterator it = page->begin().begin();
        QVERIFY(it.fragment().charFormat().font().bold());
        QVERIFY(!page->toHtml().contains(QLatin1String("<img")));

        const QPointF tab2 = w->tabs()[2]->mapToScene(QPointF(90, 13));
        SceneInput::tap(&_scene, tab2);
        QCOMPARE(visiblePages(w), QStringList{QStringLiteral("2")});
        QVERIFY(w->tabs()[2]->isActive() && !w->tabs()[0]->isActive());
        // A second tap on the active tab must not hide its page again.
        SceneInput::tap(&_scene, tab2);
        QCOMPARE(visiblePages(w), QStringList{QStringLiteral("2")});

        // A new language relabels Cancel only.
        Lang::populateLang(Lang::RO_LANG);
        // Tab titles come from the loaded file, not from Lang, so they stay English until another
        // file is loaded.
        w->updateLang();
        QCOMPARE(w->cancelButton()->label(), QStringLiteral("renunta"));
        QCOMPARE(w->tabs()[0]->label()->text(), QStringLiteral("Rules"));
        QCOMPARE(w->cancelButton()->y(), HelpWindow::CANCEL_Y);

        SceneInput::tap(&_scene, w->cancelButton()->mapToScene(QPointF(80, 40)));
        QCOMPARE(log->lines, QStringList{QStringLiteral("game:closeWindow helpWindow")});
        // Cancel only raises the event; the window remains until its owner acts. After cleanUp()
        // the tabs no longer react, so page 2 stays up.
        w->cleanUp();
        SceneInput::tap(&_scene, w->tabs()[0]->mapToScene(QPointF(90, 13)));
        QCOMPARE(visiblePages(w), QStringList{QStringLiteral("2")});
        delete log;
    }

    void repeatedTitles() {
        _web.setReply(EnFile,
                      helpFile({QStringLiteral("Same"), QStringLiteral("Same"), QStringLiteral("Other")}));
        HelpWindow *w = open();
        QTRY_COMPARE_WITH_TIMEOUT(w->tabs().size(), 3, GENEROUS_WAIT_MS);
        // Tabs have to be tied to pages by position. A lookup by title would open the first "Same"
        // for both; going back to 1 after 0 would show that.
        for (int i : {1, 2, 0, 1}) {
            SceneInput::tap(&_scene, w->tabs()[i]->mapToScene(QPointF(90, 13)));
            QCOMPARE(visiblePages(w), QStringList{QString::number(i)});
        }
    }

    void scrolling() {
        QString longPage;
        for (int i = 0; i < 60; ++i)
            longPage += QStringLiteral("line %1<br>").arg(i);
        _web.setReply(EnFile, helpFile({QStringLiteral("Short"), QStringLiteral("Long")},
                                       {QStringLiteral("fits"), longPage + QStringLiteral("last")}));
        HelpWindow *w = open();
        QTRY_COMPARE_WITH_TIMEOUT(w->tabs().size(), 2, GENEROUS_WAIT_MS);
        // A page that fits still reports 1.0, not 0, as its largest scroll position.
        QCOMPARE(w->pages()[0]->scrollWindow()->maxScrollPosition(), 1.0);
        QCOMPARE(w->pages()[0]->scrollbar()->maxScrollPosition(), 1.0);

        SceneInput::tap(&_scene, w->tabs()[1]->mapToScene(QPointF(90, 13)));
        HelpContainer *page = w->pages()[1];
        const qreal full = page->textField()->height();
        QVERIFY(full > 345);
        // 345 is the height of the visible window, so a text 1000 high could scroll by 655.
        QCOMPARE(page->scrollWindow()->maxScrollPosition(), full - 345);
        // An arrow moves the page by one line of its text.
        const qreal line = page->textField()->document()->firstBlock().layout()->lineAt(0).height();
        // Rules out an empty layout, where the comparisons below would hold with zeros. With 61
        // lines of more than 10 each, there is also room for two arrow steps and the drag by 100.
        QVERIFY(line > 10);
        CustomScrollbar *bar = page->scrollbar();
        SceneInput::tap(&_scene, bar->mapToScene(bar->downArrowRect().center()));
        SceneInput::tap(&_scene, bar->mapToScene(bar->downArrowRect().center()));
        QCOMPARE(page->scrollWindow()->scrollPosition(), 2 * line);
        SceneInput::tap(&_scene, bar->mapToScene(bar->upArrowRect().center()));
        // Two steps down and one up leave one line, and the content moves up by what has been
        // scrolled, hence the minus sign.
        QCOMPARE(page->scrollWindow()->content()->y(), -line);
        // Puts the page back at the top so that the drag starts from a known position.
        bar->setScrollPosition(0);
        const QPointF at = page->mapToScene(QPointF(200, 200));
        // The pointer goes from 300 to 200, so the content follows it up by 100, and the scrollbar
        // has to show the same position.
        SceneInput::press(&_scene, at, QPointF(0, 300));
        SceneInput::move(&_scene, at, QPointF(0, 200));
        QCOMPARE(page->scrollWindow()->scrollPosition(), 100.0);
        QCOMPARE(page->scrollbar()->scrollPosition(), 100.0);
        // Far beyond the end of the text, to check that the position stops at its maximum.
        SceneInput::move(&_scene, at, QPointF(0, -5000));
        SceneInput::release(&_scene, at, QPointF(0, -5000));
        // The last line stands at the foot of the window.
        QCOMPARE(page->scrollWindow()->content()->y() + full, 345.0);
    }

    void htmlSubset_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("kept");
        QTest::newRow("allowed tags") << "<b>a</b><i>b</i><u>c</u><p>d</p>e<br>f<br/>g"
                                      << "<b>a</b><i>b</i><u>c</u><p>d</p>e<br>f<br>g";
        // A picture or link loses only its tags, so the link's text stays, while script and style
        // go together with their content.
        QTest::newRow("pictures, links, scripts")
            << "<b>x</b><img src=\"file:///etc/hosts\"><a href=\"http://e\">y</a><script>alert(1)</script>"
               "<style>p{background:url(x)}</style>z"
            << "<b>x</b>yz";
        // Only color and size survive, and each is judged by itself: a value that is not a plain
        // hex colour or a plain number is dropped and the tag stays. Names come out in lower case
        // and values in double quotes.
        QTest::newRow("font attributes")
            << "<font face=\"Evil\" color=\"#ff0000\" size=\"20\" style=\"x\">r</font>"
               "<FONT COLOR='#abc' SIZE=12>s</FONT><font color=\"red;background:url(x)\" "
               "size=\"1e9\">t</font>"
            << "<font color=\"#ff0000\" size=\"20\">r</font><font color=\"#abc\" size=\"12\">s</font>"
               "<font>t</font>";
        QTest::newRow("attributes of other tags") << "<p style=\"background:url(x)\" align=\"center\">p</p>"
                                                  << "<p>p</p>";
        // Closing b first closes the i inside it, so the output nests properly. The later closing
        // i and u match nothing and vanish, and the last b is closed at the end of the text.
        QTest::newRow("unclosed and stray") << "<b><i>x</b>y</i></u><b>z"
                                            << "<b><i>x</i></b>y<b>z</b>";
        // References are decoded once and then escaped again. "&amp;amp;" becomes the text "&amp;"
        // and is written as "&amp;amp;", while an unknown name keeps its ampersand as text.
        QTest::newRow("text is escaped")
            << "1 < 2 & 3 > 2 &lt;b&gt; &#60;i&#62; &amp;amp; &bogus;"
            << "1 &lt; 2 &amp; 3 &gt; 2 &lt;b&gt; &lt;i&gt; &amp;amp; &amp;bogus;";
        QTest::newRow("comments and declarations") << "<!-- <b>no</b> --><!DOCTYPE html><?xml?>ok"
                                                   << "ok";
        QTest::newRow("tables become text") << "<table><tr><td>cell</td></tr></table>"
                                            << "cell";
        // A carriage return with its line feed counts as one break.
        QTest::newRow("line feeds") << "a\nb\r\nc"
                                    << "a<br>b<br>c";
        QTest::newRow("broken tag") << "a <img src=\"x"
                                    << "a &lt;img src=&quot;x";
        // The quote never closes, so the first "<" is plain text and reading goes on right after
        // it; that is how the b is still found as a tag.
        QTest::newRow("tag unclosed, then a tag") << "<a x=\"<b>q"
                                                  << "&lt;a x=&quot;<b>q</b>";
        // The tag runs to the first ">" outside quotes and takes the second "<" with it. It is
        // dropped as an a tag, which leaves the closing b with nothing to close.
        QTest::newRow("tag swallowing the next") << "<a <b>x</b>"
                                                 << "x";
        QTest::newRow("quoted >") << "<b x=\"1>2\">y</b><p x='<b>'>z"
                                  << "<b>y</b><p>z</p>";
        // A "<" followed by a digit starts no tag, even when a ">" comes later.
        QTest::newRow("lone < and >") << "1<2<3>4"
                                      << "1&lt;2&lt;3&gt;4";
        QTest::newRow("references without ;") << "a &amp b &#x41; &&&amp;;"
                                              << "a &amp;amp b A &amp;&amp;&amp;;";
        QTest::newRow("reference length") << "&abcdefghij; &#00000065;"
                                          << "&amp;abcdefghij; A";
        // The end tag is recognised in either case and with white space before its ">".
        QTest::newRow("script and style ends") << "<script>x</script >y<style>z</STYLE\n>w"
                                               << "yw";
        // The same tag may be nested in itself, and one closing tag ends only the innermost of
        // them.
        QTest::newRow("closing what is not open") << "<b>a<b>b</i>c</b>d"
                                                  << "<b>a<b>bc</b>d</b>";
    }
    void htmlSubset() {
        QFETCH(QString, html);
        QFETCH(QString, kept);
        QCOMPARE(HelpHtml::sanitize(html), kept);
    }

    // Pages of half-made markup are rebuilt in one pass over them: each of
    // these took seconds to minutes on the interface thread when every '<',
    // '&' or closing tag searched the rest of the page.
    void htmlLinear_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("kept");
        const qsizetype size = 512 * 1024;
        // Repeats the unit up to half a mebi of characters, rounded down to whole units: a unit of
        // 6 fits 87381 times, the same size / 6 used for the expected text.
        const auto fill = [size](const QString &unit) { return unit.repeated(size / unit.size()); };
        QTest::newRow("< without >")
            << fill(QStringLiteral("<a"))
            << fill(QStringLiteral("<a")).replace(QLatin1String("<"), QLatin1String("&lt;"));
        QTest::newRow("unclosed quotes")
            << fill(QStringLiteral("<a x=\"")) << QStringLiteral("&lt;a x=&quot;").repeated(size / 6);
        QTest::newRow("& without ;") << fill(QStringLiteral("&")) << QStringLiteral("&amp;").repeated(size);
        // 65536 open tags meet as many closing tags that match none of them. Looking through the
        // open tags for each would take over four thousand million steps.
        QTest::newRow("closing what is not open")
            << QStringLiteral("<b>").repeated(size / 8) + QStringLiteral("</i>").repeated(size / 8)
            << QStringLiteral("<b>").repeated(size / 8) + QStringLiteral("</b>").repeated(size / 8);
        QTest::newRow("scripts") << fill(QStringLiteral("<script>x</script>")) << QString();
    }
    void htmlLinear() {
        QFETCH(QString, html);
        QFETCH(QString, kept);
        QElapsedTimer clock;
        clock.start();
        const QString out = HelpHtml::sanitize(html);
        // Read before the comparison, so that checking the long strings does not count towards the
        // limit.
        const qint64 ms = clock.elapsed();
        QCOMPARE(out, kept);
        // Generous for a sanitizer build; the searches took far longer.
        QVERIFY2(ms < 1500, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    }

    void badFiles_data() {
        QTest::addColumn<QString>("reply");
        QTest::newRow("not XML") << QStringLiteral("<help><TEXT TITLE=\"x\">");
        QTest::newRow("no entries") << QStringLiteral("<help><OTHER TITLE=\"x\"/></help>");
    }
    void badFiles() {
        QFETCH(QString, reply);
        _web.setReply(EnFile, reply);
        HelpWindow *w = open();
        QVERIFY(_busy->isVisible());
        // The busy indicator going away is the sign that the reply has been handled, since such a
        // file brings neither tabs nor an event to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(!_busy->isVisible(), GENEROUS_WAIT_MS);
        QVERIFY(w->tabs().isEmpty());
        // A file that arrives but holds no usable entries does not trigger the fallback; only a
        // failed request does.
        QCOMPARE(paths(), QStringList{EnFile});
    }

    // Back drops the screen before its file arrives: the reply, found or not,
    // only hides the busy indicator (no fallback file, no connection check).
    void replyAfterBack_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("status");
        QTest::newRow("cleaned up") << false << 200;
        QTest::newRow("deleted") << true << 200;
        QTest::newRow("cleaned up, missing") << false << 404;
        QTest::newRow("deleted, missing") << true << 404;
    }
    void replyAfterBack() {
        QFETCH(bool, deleted);
        QFETCH(int, status);
        _web.setStatus(EnFile, status);
        // Becomes null when the window is deleted, and the window is not touched again in those
        // rows.
        QPointer<HelpWindow> w = open();
        QVERIFY(_busy->isVisible());
        w->cleanUp();
        if (deleted) delete w;
        // The hold on the indicator has to be released even when the window that made the request
        // no longer exists.
        QTRY_VERIFY_WITH_TIMEOUT(!_busy->isVisible(), GENEROUS_WAIT_MS);
        if (!deleted) QVERIFY(w->tabs().isEmpty());
        // In files() the same 404 brings a second request for the Romanian file; once the window
        // has been cleaned up it must not.
        QCOMPARE(paths(), QStringList{EnFile});
    }
};

// Unlike the socket tests, these need an application with GUI support, for the scene, the fonts
// and the text layout.
QTEST_MAIN(tst_HelpWindow)
#include "tst_HelpWindow.moc"
