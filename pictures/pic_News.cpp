// The news ticker, the news panel and the help screen in English and
// Romanian, on the real window at 1280 x 720 and on the 800 x 480 surface.
#include "FakePictureHost.h"
#include "FakeWebService.h"
#include "NewsHost.h"
#include "RecordingScreens.h"
#include "RenderToPng.h"
#include "TestWaits.h"

#include "TabWindow.h"
#include "feed/FeedItem.h"
#include "feed/FeedWindow.h"
#include "feed/RollingFeedWindow.h"
#include "help/HelpTab.h"
#include "help/HelpWindow.h"
#include "quarlixPoker.h"
#include "util/GameView.h"
#include "util/KeyValueStore.h"
#include "util/Lang.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

namespace {
// The room list is a stand-in around the news views; help is the real screen.
class NewsFactory : public RecordingFactory {
public:
    // Keeps the NewsHost it makes in host, so shots() can reach the ticker and the panel without
    // asking the root for them. Kinds other than the two named here go on to RecordingFactory.
    BaseWindow *create(const QString &kind, const QStringList &args = {}) override {
        if (kind == TabWindow::ROOM_LIST_WINDOW) return host = new NewsHost;
        if (kind == TabWindow::HELP_WINDOW) return new HelpWindow;
        return RecordingFactory::create(kind, args);
    }
    // Null until a room list window is asked for; shots() tests it before use. A second room list
    // would replace the pointer, so each run of shots() makes its own factory.
    NewsHost *host = nullptr;
};

// A small chip-coloured picture, which the fake site serves.
QByteArray picture(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    // With size 64 the centre is (32, 32) and r is 31. The colour is picked on squared distances,
    // which needs no square root: above 961 is white, above 625 (25 squared) is the gold ring, and
    // the rest is red.
    const int r = size / 2 - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The pixel (32, 4) gives dx 0, dy -28 and r2 784, which lies between 625 and 961 and
            // so falls in the gold ring.
            const int dx = x - size / 2, dy = y - size / 2, r2 = dx * dx + dy * dy;
            image.setPixelColor(x, y,
                                r2 > r * r               ? QColor(0xFFFFFF)
                                : r2 > (r - 6) * (r - 6) ? QColor(0xF2C14E)
                                                         : QColor(0xC8102E));
        }
    return FakePictureHost::png(image);
}

// Registers the replies for one language. Apart from the help text, both languages use the same
// paths, so shots() calls this again at the start of each run, before the application object
// exists and can send a request.
void serve(FakeWebService &web, bool english) {
    web.setReply(QStringLiteral("/mobile/check-current-version"), QStringLiteral("1.8"));
    web.setBytesReply(QStringLiteral("/pic.png"), picture(64));
    // Three lines in either language: shots() waits until the ticker holds exactly three items, so
    // a line added or dropped here must be matched there.
    web.setReply(QStringLiteral("/mobile/load-rolling-feeds"),
                 english
                     ? QStringLiteral("<r><feed>Welcome to <bold>Quarlix Poker</bold>!</feed>"
                                      "<feed>Spin the <bold>daily bonus</bold> for free chips</feed>"
                                      "<feed>New room: <bold>High Rollers</bold> now open</feed></r>")
                     : QStringLiteral("<r><feed>Bine ai venit la <bold>Quarlix Poker</bold>!</feed>"
                                      "<feed>Invarte <bold>bonusul zilnic</bold> pentru jetoane</feed>"
                                      "<feed>Camera noua: <bold>High Rollers</bold> deschisa</feed></r>"));
    // The address is filled in from the running server, so the picture is fetched from the same
    // place as the feeds. The finished element goes into the first feed below as %3.
    const QString pic =
        QStringLiteral("<img x=\"10\" y=\"40\" width=\"64\" height=\"64\">%1/pic.png</img>").arg(web.url());
    // The three feeds differ in their link: a command word, a web address and none. Only the first
    // carries a picture, and shots() looks for one in the panel's first item. All seven values go
    // into a single arg() call, which does not search inserted text for further place markers. The
    // doubled escape &amp;n reaches the reader of the XML as the two characters &n.
    web.setReply(
        QStringLiteral("/mobile/load-feeds"),
        QStringLiteral("<r><feed showInTitle=\"1\"><link>goPlay</link>"
                       "<title x=\"10\" y=\"5\" width=\"580\" height=\"30\" fontSize=\"20\" "
                       "fontColor=\"6684698\">%1</title>"
                       "%3<text x=\"90\" y=\"40\" width=\"500\" height=\"60\" bold=\"false\" "
                       "fontSize=\"14\">%2</text></feed>"
                       "<feed><link>http://example.com/news</link>"
                       "<title x=\"10\" y=\"5\" width=\"580\" height=\"30\" fontSize=\"18\">%4</title>"
                       "<text x=\"10\" y=\"40\" width=\"580\" height=\"40\" bold=\"false\" "
                       "fontSize=\"14\">%5</text></feed>"
                       "<feed><title x=\"10\" y=\"5\" width=\"580\" height=\"30\" fontSize=\"18\">%6</title>"
                       "<text x=\"10\" y=\"40\" width=\"580\" height=\"40\" bold=\"false\" "
                       "fontSize=\"14\">%7</text></feed></r>")
            .arg(english ? QStringLiteral("Play now and win") : QStringLiteral("Joaca acum si castiga"),
                 english ? QStringLiteral(
                               "Every hand this week counts twice towards the weekly ranking.&amp;nTap to "
                               "join the fullest room.")
                         : QStringLiteral(
                               "Fiecare mana din aceasta saptamana conteaza dublu in clasament.&amp;nApasa "
                               "pentru a intra in camera cea mai plina."),
                 pic, english ? QStringLiteral("Site news") : QStringLiteral("Noutati"),
                 english ? QStringLiteral("Read the full story of the spring tournament on our web site.")
                         : QStringLiteral("Citeste povestea turneului de primavara pe site-ul nostru."),
                 english ? QStringLiteral("Fair play") : QStringLiteral("Joc corect"),
                 english ? QStringLiteral("Be kind at the table: the chat is watched by our moderators.")
                         : QStringLiteral("Fii politicos la masa: chatul este urmarit de moderatori.")));
    // Each TEXT element is one help tab, and shots() waits for three. The CDATA sections keep the
    // inner markup as plain text for the XML reader; without them b, i and font would become child
    // elements.
    const QString help =
        english ? QStringLiteral(
                      "<help><TEXT TITLE=\"Rules\"><![CDATA[<b>Five-card draw</b><br>Each player gets five "
                      "cards. After a round of betting you may <i>change</i> up to four cards, then a second "
                      "round of betting follows.<br><br><font color=\"#C8102E\" size=\"18\"><b>Opening"
                      "</b></font><br>The pot opens only with a pair of jacks or better.]]></TEXT>"
                      "<TEXT TITLE=\"Hands\"><![CDATA[<u>From the highest</u>: straight flush, four of a "
                      "kind, full house, flush, straight, three of a kind, two pairs, one pair.]]></TEXT>"
                      "<TEXT TITLE=\"Chips\"><![CDATA[Spin the daily bonus every day for free chips.]]>"
                      "</TEXT></help>")
                : QStringLiteral(
                      "<help><TEXT TITLE=\"Reguli\"><![CDATA[<b>Poker cu cinci carti</b><br>Fiecare jucator "
                      "primeste cinci carti. Dupa o runda de pariuri poti <i>schimba</i> pana la patru "
                      "carti, apoi urmeaza a doua runda.<br><br><font color=\"#C8102E\" size=\"18\"><b>"
                      "Deschiderea</b></font><br>Potul se deschide doar cu o pereche de valeti sau mai "
                      "bine.]]></TEXT><TEXT TITLE=\"Maini\"><![CDATA[<u>De la cea mai mare</u>: chinta "
                      "de culoare, careu, full, culoare, chinta, trei de un fel, doua perechi, o pereche."
                      "]]></TEXT><TEXT TITLE=\"Jetoane\"><![CDATA[Invarte bonusul zilnic in fiecare zi."
                      "]]></TEXT></help>");
    // The Romanian file has no language suffix, so a run serves the path that belongs to its own
    // language.
    web.setReply(english ? QStringLiteral("/swf/help_poker_en.xml") : QStringLiteral("/swf/help_poker.xml"),
                 help);
}

// Draws the scene itself and not the widget, over a rectangle that starts at the scene's origin
// and has the viewport's size. The picture therefore covers 1280 x 720 or 800 x 480 scene units,
// depending on the earlier resize().
bool save(GameView &view, const QString &name) {
    const QString path = QDir(QStringLiteral(POKER_PICTURES_DIR)).filePath(name);
    // An empty result from the renderer counts as a failed picture.
    const bool ok =
        !RenderToPng::scene(view.scene(), QRectF(QPointF(0, 0), view.viewport()->size()), path, Qt::black)
             .isEmpty();
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// Takes the four pictures of one language and size. A wait that runs out ends the run with false,
// since the later steps need what was waited for; a picture that can't be written only makes the
// result false and the run goes on.
bool shots(FakeWebService &web, const QString &lang, QSize size) {
    const bool english = lang == Lang::EN_LANG;
    serve(web, english);
    // A fresh record: no stored login opens a room list before the language is set.
    QFile::remove(KeyValueStore::instance().filePath());
    // The store is one object for the whole process and main() comes through here four times, so
    // it is read again once its file is gone. The language is then written before quarlixPoker is
    // created.
    KeyValueStore::instance().reload();
    KeyValueStore::instance().setValue(QStringLiteral("language"), lang);
    KeyValueStore::instance().flush();
    auto *factory = new NewsFactory;
    auto *root = new quarlixPoker(factory);
    GameView view(root);
    view.resize(size);
    view.show();
    root->handleLine(QStringLiteral("hideFrontpage"));
    root->handleLine(QStringLiteral("openWindow roomListWindow c1 bob"));
    // create() fills this in while the openWindow line is handled. If no room list was made it is
    // still null, and the run ends before the lambda below uses it.
    NewsHost *host = factory->host;
    if (!host ||
        !QTest::qWaitFor(
            [&] { return host->ticker()->items().size() == 3 && host->panel()->items().size() == 3; },
            GENEROUS_WAIT_MS))
        return false;
    // With the timer stopped, the text moves only by the 260 steps counted below, so its place
    // doesn't depend on how fast the machine is.
    host->ticker()->stopAnimation();
    // The first line half out at the left edge, the second coming in.
    for (int i = 0; i < 260; ++i)
        host->ticker()->step();
    const QString tag = QStringLiteral("%1_%2x%3").arg(lang).arg(size.width()).arg(size.height());
    bool ok = save(view, QStringLiteral("news_ticker_%1.png").arg(tag));

    host->panel()->setX(0);
    host->panel()->animateRoomTab();
    // The tab's tween and the first item's picture.
    if (!QTest::qWaitFor(
            [&] {
                // The tween is over when the tab stands at exactly -280. The picture arrives over
                // the network in its own time, so both conditions must hold before the panel is
                // drawn.
                return host->panel()->roomTab()->x() == -280 &&
                       !host->panel()->items().first()->pictures().first()->pixmap().isNull();
            },
            GENEROUS_WAIT_MS))
        return false;
    // save() stands on the left of the && so that it runs even when an earlier picture failed.
    ok = save(view, QStringLiteral("news_panel_%1.png").arg(tag)) && ok;

    root->handleLine(QStringLiteral("openWindow helpWindow"));
    // The cast is unchecked and relies on NewsFactory making a HelpWindow for this kind. A null
    // screen stays null through it and is caught on the next line.
    auto *help = static_cast<HelpWindow *>(root->screen(TabWindow::HELP_WINDOW));
    if (!help || !QTest::qWaitFor([&] { return help->tabs().size() == 3; }, GENEROUS_WAIT_MS)) return false;
    ok = save(view, QStringLiteral("help_%1.png").arg(tag)) && ok;
    // Index 1 exists because the wait above ended with three tabs; it is the page on the ranking
    // of hands.
    help->tabs()[1]->clicked();
    ok = save(view, QStringLiteral("help_second_tab_%1.png").arg(tag)) && ok;
    host->cleanUp();
    return ok;
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // Must come before shots(), which removes the store's file: from here on the standard paths
    // lead to test locations.
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(QStringLiteral(POKER_PICTURES_DIR));
    FakeWebService web;
    if (!web.start()) return 1;
    // One server, installed before the first application object is made, serves all four runs.
    web.installAsSite();
    bool ok = true;
    for (const QString &lang : {Lang::EN_LANG, Lang::RO_LANG})
        for (const QSize size : {QSize(1280, 720), QSize(800, 480)})
            ok = shots(web, lang, size) && ok;
    return ok ? 0 : 1;
}
