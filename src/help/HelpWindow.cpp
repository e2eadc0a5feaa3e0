/*
 * Draws the fixed frame of the screen, then asks for an XML help file and turns its entries into
 * tabs and pages. The two lists grow in step, so one index names a tab and its page, and a click
 * shows that pair and hides the rest. The reply comes later than the build, so it is checked
 * against a window that has been closed or destroyed meanwhile. Leaving and connection trouble go
 * out as command lines through sendGameData.
 */
#include "help/HelpWindow.h"

#include "help/HelpContainer.h"
#include "help/HelpTab.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/Util.h"
#include "util/WebClient.h"
#include "util/XmlDoc.h"

#include <QPointer>
#include <QTextStream>

namespace {
const QString RomanianFile = QStringLiteral("/swf/help_poker.xml");

// The page of an entry: its text and character data as they stand, and any
// markup written as elements back as markup.
QString pageText(const QDomElement &entry) {
    QString text;
    QTextStream stream(&text);
    for (QDomNode node = entry.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // nodeValue gives the characters with entities already resolved, so markup that was
        // escaped or put in a CDATA section comes out as markup, just like the child elements
        // written back by save.
        if (node.isText() || node.isCDATASection())
            stream << node.nodeValue();
        else if (node.isElement())
            node.save(stream, -1);
    }
    stream.flush();
    return text.trimmed();
}
} // namespace

HelpWindow::HelpWindow(QGraphicsItem *parent) : BaseWindow(parent) {}

// Romanian has the file without a suffix. For other codes the segment goes into the name: a
// segment of "en" gives /swf/help_poker_en.xml.
QString HelpWindow::helpPath(const QString &code) {
    if (code == Lang::RO_LANG) return RomanianFile;
    return QStringLiteral("/swf/help_poker_") + Util::pathSegment(code) + QStringLiteral(".xml");
}

void HelpWindow::build() {
    AssetClasses::create(QStringLiteral("Login_Background"), this)->setSize(800, 430);

    ArtPiece *column = AssetClasses::create(QStringLiteral("Win_Grey_Corners"), this);
    column->setSize(185, 365);
    column->setPos(COLUMN_X, BOX_Y);
    ArtPiece *logo = AssetClasses::create(QStringLiteral("Quarlix_Logo"), this);
    logo->setSize(105, 28);
    logo->setPos(COLUMN_X + 10, BOX_Y + 11);
    // The title is the same word in every language.
    Util::createTextBox(COLUMN_X + 118, BOX_Y + 7, 62, 34, true, TextFormat(Fonts::Bold, 24, Qt::white, true),
                        false, this)
        ->setText(QStringLiteral("help"));

    _cancel = new CustomButton(this);
    _cancel->setSize(165, 80);
    _cancel->setPos(COLUMN_X + 10, CANCEL_Y);
    _cancel->setLabelFormat(TextFormat(Fonts::Bold, 24, Qt::white, true));
    _cancel->setLabel(Lang::getLang(QStringLiteral("framework_games_cancel_button_text")));
    connect(_cancel, &CustomButton::clicked, this,
            [this] { sendGameData(QStringLiteral("closeWindow helpWindow")); });

    ArtPiece *panel = AssetClasses::create(QStringLiteral("Win_White_Corners"), this);
    panel->setSize(470, 365);
    panel->setPos(PANEL_X, BOX_Y);

    // Asked for last, so the frame and the cancel button are already there while the file loads or
    // if it never comes.
    request(helpPath(Lang::_current_lang));
}

void HelpWindow::request(const QString &path) {
    // Each request holds the busy indicator until it ends; the guard keeps
    // the end off a dropped screen.
    QPointer<HelpWindow> self(this);
    const std::shared_ptr<BusyHold> hold = quarlixPoker::holdBusy();
    WebClient::instance().get(BuildSettings::current().helpUrl + path, {}, nullptr,
                              [self, hold](bool ok, const QString &reply) {
                                  // Released before the checks below, so the early return for a
                                  // closed window cannot leave the busy indicator on.
                                  hold->release();
                                  // The pointer turns null when the window is destroyed; _closed
                                  // covers the time between cleanUp() and that.
                                  if (!self || self->_closed) return;
                                  if (ok) {
                                      self->onXMLLoadComplete(reply);
                                  } else if (!self->_roLoaded) {
                                      // Set before the second request, so another failure ends in
                                      // checkConnection and there are at most two requests. With
                                      // Romanian as the current language both ask for the same
                                      // file.
                                      self->_roLoaded = true;
                                      self->request(RomanianFile);
                                  } else {
                                      self->sendGameData(QStringLiteral("checkConnection"));
                                  }
                              });
}

void HelpWindow::onXMLLoadComplete(const QString &reply) {
    const XmlDoc doc(reply);
    // A reply that does not parse adds no tabs and starts no fallback; the frame and the cancel
    // button stay.
    if (!doc.isValid()) return;
    const QList<QDomElement> entries = XmlDoc::children(doc.root(), QStringLiteral("TEXT"));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto *tab = new HelpTab(entries[i].attribute(QStringLiteral("TITLE")), this);
        // Centres the 180 wide tab in the 185 wide column: 65 + 2.5 = 67.5. Tabs start at 75, 104,
        // 133 and so on, 3 apart; the eighth ends at 304, just above the cancel button at 305.
        tab->setPos(COLUMN_X + (185 - HelpTab::TAB_WIDTH) / 2, FIRST_TAB_Y + TAB_SPACING * i);
        tab->ensureBuilt();
        // The index is captured by value and equals the place in both lists, because each pass
        // appends one tab and one page and only one reply per window gets here.
        connect(tab, &HelpTab::clicked, this, [this, i] { onTabClick(i); });
        auto *page = new HelpContainer(pageText(entries[i]), this);
        page->setPos(PANEL_X + 10, BOX_Y + 10);
        page->ensureBuilt();
        tab->setActive(i == 0);
        page->setVisible(i == 0);
        _helpTabArray.append(tab);
        _pages.append(page);
    }
}

void HelpWindow::onTabClick(qsizetype index) {
    for (qsizetype i = 0; i < _helpTabArray.size(); ++i) {
        _helpTabArray[i]->setActive(i == index);
        _pages[i]->setVisible(i == index);
    }
}

void HelpWindow::updateLang() {
    if (_cancel) _cancel->setLabel(Lang::getLang(QStringLiteral("framework_games_cancel_button_text")));
}

void HelpWindow::cleanUp() {
    // Set first, so a reply still under way neither adds tabs nor starts the fallback.
    _closed = true;
    if (_cancel) disconnect(_cancel, nullptr, this, nullptr);
    for (HelpTab *tab : std::as_const(_helpTabArray)) {
        disconnect(tab, nullptr, this, nullptr);
        tab->cleanUp();
    }
    for (HelpContainer *page : std::as_const(_pages))
        page->cleanUp();
}
