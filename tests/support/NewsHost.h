#pragma once

#include "feed/FeedWindow.h"
#include "feed/RollingFeedWindow.h"
#include "util/AssetClasses.h"
#include "util/BaseWindow.h"
#include "util/TextBox.h"
#include "util/Tween.h"

#include <QGraphicsRectItem>
#include <QPen>
#include <QStringList>

// Stands in for the room list around the two news views: its background and
// room box with the ticker, a grid of room-tile boxes, the news tab and the
// news panel off screen at x = 900. It relays the panel's lines as the room
// list does: a title line names the tab, an allowed command goes on up, and
// anything else is dropped. Header-only, so the bench can use it too.
class NewsHost : public BaseWindow {
public:
    explicit NewsHost(QGraphicsItem *parent = nullptr) : BaseWindow(parent) {}

    RollingFeedWindow *ticker() const { return _ticker; }
    FeedWindow *panel() const { return _panel; }
    QString tabTitle() const { return _tabTitle->text(); }
    QStringList relayed; // lines passed on to the entry object

    // The room list's swipe on its news tab.
    void slideIn(int durationMs = FeedWindow::SLIDE_MS) {
        Tween::to(_panel, "x", 0, durationMs, QEasingCurve::Linear, 0, [this] { _panel->animateRoomTab(); });
    }
    void cleanUp() override {
        _ticker->cleanUp();
        _panel->cleanUp();
    }

protected:
    void build() override {
        auto *mask = new QGraphicsRectItem(0, 0, 800, 430, this);
        mask->setPen(Qt::NoPen);
        mask->setFlag(ItemClipsChildrenToShape);
        AssetClasses::create(QStringLiteral("Login_Background"), mask)->setSize(800, 430);
        ArtPiece *box = AssetClasses::create(QStringLiteral("Win_Beige"), mask);
        box->setSize(570, 320);
        box->setPos(20, 30);
        for (int i = 0; i < 6; ++i) {
            ArtPiece *tile = AssetClasses::create(QStringLiteral("Win_White"), mask);
            tile->setSize(160, 110);
            tile->setPos(40 + 15 + (i % 3) * 170 + 20, 80 + (i / 3) * 130 + 13);
        }
        for (int i = 0; i < 3; ++i) {
            ArtPiece *control = AssetClasses::create(QStringLiteral("Win_Beige"), mask);
            control->setSize(140, 90);
            control->setPos(620, 30 + i * 110);
        }
        ArtPiece *tab = AssetClasses::create(QStringLiteral("Win_Beige"), mask);
        tab->setSize(320, 320);
        tab->setPos(760, 30);
        TextFormat format(Fonts::Bold, 16, Qt::black, true);
        format.align = Qt::AlignHCenter;
        _tabTitle = new TextBox(320, 40, true, format, false, mask);
        _tabTitle->setRotation(-90);
        _tabTitle->setPos(762, 350);

        _ticker = new RollingFeedWindow(mask);
        _ticker->setPos(55, 47);
        _panel = new FeedWindow(mask);
        _panel->setX(FeedWindow::OUT_X);
        connect(_panel, &FeedWindow::gameEvent, this, [this](const GameEvent &event) {
            if (event.data.contains(FeedWindow::TITLE_WORD)) {
                // The title after the word and one blank.
                _tabTitle->setText(event.data.mid(FeedWindow::TITLE_WORD.size() + 1));
            } else if (FeedWindow::isFeedCommand(event.data)) {
                relayed << event.data;
                sendGameData(event.data);
            }
        });
        _ticker->ensureBuilt();
        _panel->ensureBuilt();
    }

private:
    RollingFeedWindow *_ticker = nullptr;
    FeedWindow *_panel = nullptr;
    TextBox *_tabTitle = nullptr;
};
