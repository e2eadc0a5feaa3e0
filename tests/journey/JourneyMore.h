#pragma once

// More of the road through the real client on the stand-in: the day's gift on
// the slot machine, the news ticker and the news panel on the room list, help
// in both languages, the settings (language there and back, notifications,
// logout) and the other games screen. The journey test checks each step; the
// journey pictures program draws each step.
#include "Journey.h"
#include "TestWaits.h"

#include "FakeBrowser.h"
#include "WebService.h"
#include "feed/FeedItem.h"
#include "feed/FeedWindow.h"
#include "feed/RollingFeedItem.h"
#include "feed/RollingFeedWindow.h"
#include "help/HelpContainer.h"
#include "help/HelpTab.h"
#include "help/HelpWindow.h"
#include "login/OtherGamesWindow.h"
#include "login/SettingsWindow.h"
#include "platform/Platform.h"
#include "slot/BonusWindow.h"
#include "slot/ReelStrip.h"
#include "slot/SlotMachineButton.h"
#include "slot/SlotMachineWindow.h"
#include "util/ArtPiece.h"
#include "util/CustomComboBox.h"
#include "util/ScrollWindow.h"

class JourneyMore : public Journey {
public:
    // Links go to a recording browser: nothing leaves the machine.
    FakeBrowser browser;

    JourneyMore() {
        gift = true;
        Platform::setBrowser(&browser);
    }
    ~JourneyMore() { Platform::setBrowser(nullptr); }
    JourneyMore(const JourneyMore &) = delete;
    JourneyMore &operator=(const JourneyMore &) = delete;

    // The room list asks for the day's gift, which opens the slot machine.
    bool giftOffered() {
        if (!waitFor(
                [&] { return slotMachine() && root->currentWindowId() == TabWindow::SLOT_MACHINE_WINDOW; },
                GENEROUS_WAIT_MS, "the slot machine after the login"))
            return false;
        SlotMachineWindow *s = slotMachine();
        const Site::Account *demo = standin->site()->account(HeaderWindow::_userName);
        return check(demo && !demo->gift.isEmpty() && s->giftData() == demo->gift,
                     "the gift the stand-in offered") &&
               check(s->spinState() == SlotMachineWindow::Ready &&
                         s->bonusWindow()->bonusValue() == s->bonus(),
                     "the ladder lit up to the gift's bonus") &&
               shot("13-slot-machine");
    }

    // Spin: the reels stop on the gift, the stand-in credits it from its own
    // record and the header shows the new points.
    bool giftSpun() {
        SlotMachineWindow *s = slotMachine();
        const Site::Account *demo = standin->site()->account(HeaderWindow::_userName);
        const qint64 before = demo->points;
        const qint64 credit = qint64(s->points()) * s->bonus();
        tap(s->spinButton());
        if (!waitFor([&] { return s->reel(3)->offset() > 4 * s->reel(3)->length(); }, GENEROUS_WAIT_MS,
                     "the reels to turn"))
            return false;
        shot("14-slot-spinning");
        if (!waitFor([&] { return s->spinState() == SlotMachineWindow::Confirmed; },
                     SlotMachineWindow::LAST_STOP_MS + GENEROUS_WAIT_MS, "the gift to be confirmed"))
            return false;
        const SlotMachineWindow::Stops stops = SlotMachineWindow::stopsOf(s->gameId(), s->points());
        const qint64 shown[4] = {stops.game, stops.hundreds, stops.tens, stops.units};
        for (int c = 0; c < 4; ++c)
            if (!check(s->reel(c)->shownValue() == shown[c], "each reel on its part of the gift"))
                return false;
        if (!check(demo->giftDay == QDate::currentDate() && demo->gift.isEmpty() &&
                       demo->points == before + credit,
                   "the stand-in's credit of points times bonus"))
            return false;
        if (!waitFor([&] { return HeaderWindow::_userRating == QString::number(before + credit); },
                     GENEROUS_WAIT_MS, "the header's new points"))
            return false;
        // The try-out button offers the drawn game, unless it is this one.
        const bool own = s->drawnGame() == QLatin1String("poker");
        if (!check(s->tryOutButton()->isVisible() != own, "the try-out button for another game"))
            return false;
        shot("15-slot-stopped");
        tap(s->backButton());
        return waitFor(
            [&] { return !slotMachine() && root->currentWindowId() == TabWindow::ROOM_LIST_WINDOW; },
            GENEROUS_WAIT_MS, "the room list after the slot machine");
    }

    // The ticker in the room box scrolls the stand-in's lines in the user's language.
    bool newsTicker(const QStringList &lines) {
        RollingFeedWindow *t = ticker();
        if (!check(t != nullptr, "the news ticker")) return false;
        if (!waitFor([&] { return t->items().size() == lines.size(); }, GENEROUS_WAIT_MS,
                     "the ticker's lines"))
            return false;
        // The queue turns while the room list is parked: the lines come round in their order.
        const qsizetype first = lines.indexOf(t->items().first()->text().trimmed());
        for (int i = 0; i < lines.size(); ++i) {
            const QString shown = t->items().at(i)->text().trimmed();
            if (first < 0 || shown != lines.at((first + i) % lines.size()))
                return fail(QStringLiteral("ticker line %1 reads \"%2\"").arg(i).arg(shown));
        }
        // Follow one line: the first may leave the strip and go round to the back meanwhile,
        // which also means it moved left.
        const RollingFeedItem *line = t->items().first();
        const qreal x = line->x();
        return check(t->isTicking(), "the ticker's step") &&
               waitFor([&] { return line->x() < x - 20 || t->items().first() != line; }, GENEROUS_WAIT_MS,
                       "the lines to move left") &&
               shot("16-ticker");
    }

    // A swipe to the left on the news tab slides the panel in; its first item names the tab.
    bool newsPanel(const QStringList &titles) {
        FeedWindow *p = panel();
        if (!check(p != nullptr, "the news panel")) return false;
        if (!waitFor([&] { return p->items().size() == titles.size(); }, GENEROUS_WAIT_MS, "the news items"))
            return false;
        if (!check(rooms()->newsTabTitle()->text() == titles.first(), "the news tab named by the first item"))
            return false;
        const QPointF from = rooms()->newsTab()->mapToScene(QPointF(20, 160));
        swipe(from, from - QPointF(200, 0));
        // In, and its own tab shown along its left edge.
        if (!waitFor([&] { return p->x() == 0 && qAbs(p->roomTabText()->x()) < 0.5; }, GENEROUS_WAIT_MS,
                     "the news panel to slide in"))
            return false;
        for (int i = 0; i < titles.size(); ++i)
            if (!check(p->items().at(i)->title() == titles.at(i), "the news titles in order")) return false;
        if (!waitFor(
                [&] {
                    for (FeedItem *item : p->items())
                        if (item->pictures().isEmpty() || item->pictures().first()->pixmap().isNull())
                            return false;
                    return true;
                },
                GENEROUS_WAIT_MS, "the news pictures"))
            return false;
        return check(p->items().at(1)->y() == p->items().at(0)->height(), "the items one under the other") &&
               shot("17-news-panel");
    }

    // A tap on an item: a web address opens in the browser, a screen's name opens that screen.
    bool newsLinks() {
        FeedWindow *p = panel();
        const QStringList opened = browser.opened;
        tapNews(p->items().at(2));
        if (!check(browser.opened.size() == opened.size() + 1 &&
                       browser.opened.last() == p->items().at(2)->link(),
                   "the news page in the browser"))
            return false;
        tapNews(p->items().at(1));
        return waitFor([&] { return help() && root->currentWindowId() == TabWindow::HELP_WINDOW; },
                       GENEROUS_WAIT_MS, "help from the news panel");
    }

    // The help pages of the language, one tab each; a tab shows its own page.
    bool helpPages(const QStringList &titles, const QString &firstPageText, const QString &step) {
        HelpWindow *h = help();
        if (!check(h != nullptr, "the help screen")) return false;
        if (!waitFor([&] { return h->tabs().size() == titles.size(); }, GENEROUS_WAIT_MS, "the help tabs"))
            return false;
        for (int i = 0; i < titles.size(); ++i)
            if (!check(h->tabs().at(i)->categoryName() == titles.at(i), "the help titles")) return false;
        if (!check(h->pages().first()->isVisible() &&
                       h->pages().first()->textField()->text().contains(firstPageText),
                   "the first help page"))
            return false;
        shot(step);
        tap(h->tabs().at(1));
        if (!check(h->tabs().at(1)->isActive() && h->pages().at(1)->isVisible() &&
                       !h->pages().first()->isVisible(),
                   "the second page after its tab"))
            return false;
        if (!check(h->cancelButton()->label() ==
                       Lang::getLang(QStringLiteral("framework_games_cancel_button_text")),
                   "help's cancel button in the language"))
            return false;
        tap(h->cancelButton());
        return waitFor([&] { return !help() && root->currentWindowId() != TabWindow::HELP_WINDOW; },
                       GENEROUS_WAIT_MS, "help to close");
    }

    // A swipe to the right on the panel's own tab slides it out again.
    bool newsPanelOut() {
        FeedWindow *p = panel();
        const QPointF from = p->roomTab()->mapToScene(QPointF(300, 160));
        swipe(from, from + QPointF(200, 0));
        return waitFor([&] { return p->x() == RoomWindow::FEED_PARKED_X; }, GENEROUS_WAIT_MS,
                       "the news panel to slide out");
    }

    // A screen through the header's menu and its tab.
    bool openByMenu(const QString &windowId) {
        if (!openTabMenu(root->header()->mapToScene(HeaderWindow::menuTouchArea().center()))) return false;
        TabWindow *menu = root->tabMenu();
        if (!check(menu->tabRow(windowId) != nullptr, "the screen's tab")) return false;
        tap(menu->tabRow(windowId));
        return waitFor([&] { return root->currentWindowId() == windowId; }, GENEROUS_WAIT_MS,
                       "the screen of the tab");
    }

    // The settings show the account and the notification status the stand-in keeps.
    bool settingsShown() {
        SettingsWindow *s = settings();
        const Site::Account *demo = standin->site()->account(HeaderWindow::_userName);
        if (!waitFor([&] { return s->countryPicker()->elementCount() == Site::countries().size(); },
                     GENEROUS_WAIT_MS, "the country list"))
            return false;
        if (!waitFor([&] { return s->notificationsButton()->isEnabled(); }, GENEROUS_WAIT_MS,
                     "the notification status"))
            return false;
        const Site::Country *known = Site::country(demo->country);
        const QString country = known ? known->label : QString();
        return check(s->emailInput()->text() == demo->email && s->userNameInput()->text() == demo->login,
                     "the account's e-mail and name") &&
               check(s->countryPicker()->selectedLabel() == country, "the account's country") &&
               check(s->notificationsButton()->label() == notificationsLabel(demo),
                     "the notification status");
    }

    // Picks a language and saves; every screen shown re-labels.
    bool switchLanguage(const QString &label, const QString &code) {
        SettingsWindow *s = settings();
        if (!choose(s->languagePicker(), label)) return false;
        tap(s->saveButton());
        return waitFor([&] { return Lang::_current_lang == code; }, GENEROUS_WAIT_MS, "the new language") &&
               check(KeyValueStore::instance().value(QStringLiteral("language")) == code,
                     "the stored language");
    }

    // The settings' own texts, the tab menu's and the room list's after a language change.
    QStringList labels() {
        SettingsWindow *s = settings();
        QStringList out{s->title()->text(),
                        s->labels().at(0)->text(),
                        s->labels().at(2)->text(),
                        s->saveButton()->label(),
                        s->backButton()->label(),
                        root->tabMenu()->tabLabel(TabWindow::SETTINGS_WINDOW),
                        root->tabMenu()->tabLabel(TabWindow::HELP_WINDOW)};
        if (rooms()) out << rooms()->buyButton()->label();
        return out;
    }

    // The stand-in keeps the switch; the button shows what it answered.
    bool toggleNotifications() {
        SettingsWindow *s = settings();
        const Site::Account *demo = standin->site()->account(HeaderWindow::_userName);
        const bool wasOff = demo->notificationsOff;
        tap(s->notificationsButton());
        if (!waitFor(
                [&] { return demo->notificationsOff != wasOff && s->notificationsButton()->isEnabled(); },
                GENEROUS_WAIT_MS, "the stand-in to switch the notifications"))
            return false;
        return check(s->notificationsButton()->label() == notificationsLabel(demo),
                     "the notification status after the toggle");
    }

    bool settingsLogout() {
        tap(settings()->logoutButton());
        return waitFor([&] { return root->currentWindowId() == TabWindow::LOGIN_WINDOW; }, GENEROUS_WAIT_MS,
                       "the login screen") &&
               check(HeaderWindow::_userName.isEmpty() && quarlixPoker::cid.isEmpty(), "nobody logged in") &&
               check(!settings() && !rooms(), "the account's screens dropped") &&
               check(!root->tabMenu()->tabs().contains(TabWindow::SETTINGS_WINDOW), "no settings tab") &&
               shot("21-logout");
    }

    // The site's other games as tiles; a tap opens the game's page.
    bool otherGames(const QStringList &names) {
        if (!openByMenu(TabWindow::OTHERGAMES_WINDOW)) return false;
        OtherGamesWindow *o = otherGamesScreen();
        if (!waitFor([&] { return o->gameNumber() == names.size(); }, GENEROUS_WAIT_MS, "the game tiles"))
            return false;
        for (int i = 0; i < names.size(); ++i) {
            auto *label = tileLabel(o->tiles().at(i));
            if (!check(label && label->text() == names.at(i), "the game names in order")) return false;
        }
        if (!waitFor(
                [&] {
                    for (QGraphicsRectItem *tile : o->tiles())
                        if (!tilePicture(tile)) return false;
                    return true;
                },
                GENEROUS_WAIT_MS, "the game icons"))
            return false;
        shot("22-other-games");
        QGraphicsRectItem *first = o->tiles().first();
        tap(first);
        if (!check(!browser.opened.isEmpty() && browser.opened.last() == o->linkOf(first), "the game's page"))
            return false;
        tap(o->closeButton());
        return waitFor(
            [&] { return !otherGamesScreen() && root->currentWindowId() == TabWindow::LOGIN_WINDOW; },
            GENEROUS_WAIT_MS, "the login screen after the other games");
    }

    // A picture of the screen as it stands, for a step the test checks itself.
    bool picture(const QString &step) { return shot(step); }

    SlotMachineWindow *slotMachine() const {
        return qobject_cast<SlotMachineWindow *>(root->screen(TabWindow::SLOT_MACHINE_WINDOW));
    }
    HelpWindow *help() const { return qobject_cast<HelpWindow *>(root->screen(TabWindow::HELP_WINDOW)); }
    SettingsWindow *settings() const {
        return qobject_cast<SettingsWindow *>(root->screen(TabWindow::SETTINGS_WINDOW));
    }
    OtherGamesWindow *otherGamesScreen() const {
        return qobject_cast<OtherGamesWindow *>(root->screen(TabWindow::OTHERGAMES_WINDOW));
    }
    // The room list's two news views.
    RollingFeedWindow *ticker() const { return rooms() ? find<RollingFeedWindow>(rooms()) : nullptr; }
    FeedWindow *panel() const { return rooms() ? find<FeedWindow>(rooms()) : nullptr; }

private:
    // What the settings' button says for the switch the stand-in keeps.
    static QString notificationsLabel(const Site::Account *account) {
        return account->notificationsOff ? SettingsWindow::NOTIFICATIONS_OFF
                                         : SettingsWindow::NOTIFICATIONS_ON;
    }
    template <class T> static T *find(QGraphicsItem *in) {
        for (QGraphicsItem *child : in->childItems()) {
            if (auto *found = dynamic_cast<T *>(child)) return found;
            if (T *found = find<T>(child)) return found;
        }
        return nullptr;
    }
    void swipe(QPointF from, QPointF to) {
        SceneInput::press(scene(), from, from);
        SceneInput::move(scene(), (from + to) / 2, (from + to) / 2);
        SceneInput::move(scene(), to, to);
        SceneInput::release(scene(), to, to);
    }
    // A news item is tapped on its title, through the panel's item window.
    void tapNews(FeedItem *item) { tap(item->titleBox()); }
    // Opens the list, then taps the row with the label.
    bool choose(CustomComboBox *picker, const QString &label) {
        tapAt(picker->mapToScene(picker->boxRect().center()));
        if (!check(picker->isListVisible(), "the picker's list")) return false;
        const QRectF list = picker->listWindowRect();
        int last = -1;
        for (qreal y = list.top() + 2; y < list.bottom(); y += CustomComboBox::RowHeight / 3) {
            const QPointF at(list.center().x(), y);
            const int row = picker->rowAt(at);
            if (row < 0 || row == last) continue;
            last = row;
            tapAt(picker->mapToScene(at));
            if (picker->selectedLabel() == label) return check(!picker->isListVisible(), "the list closed");
            tapAt(picker->mapToScene(picker->boxRect().center()));
        }
        return check(false, "the picker's row");
    }
    static TextBox *tileLabel(QGraphicsRectItem *tile) {
        for (QGraphicsItem *child : tile->childItems())
            if (auto *t = dynamic_cast<TextBox *>(child)) return t;
        return nullptr;
    }
    static QGraphicsPixmapItem *tilePicture(QGraphicsRectItem *tile) {
        for (QGraphicsItem *child : tile->childItems())
            if (auto *p = dynamic_cast<QGraphicsPixmapItem *>(child); p && !p->pixmap().isNull()) return p;
        return nullptr;
    }
};
