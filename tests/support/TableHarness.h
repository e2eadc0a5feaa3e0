#pragma once

#include "game/joc/GameProperties.h"
#include "game/TableWords.h"
#include "game/joc/DisplayManager.h"
#include "game/joc/GameManager.h"

#include <QSignalSpy>
#include <QStringList>
#include <memory>

// The router and the hand logic with no scene, fed server lines as the table
// screen would; records what leaves for the server and for the chat.
class TableHarness {
public:
    explicit TableHarness(const QString &me = QStringLiteral("me"), qint32 opening = 10) {
        GameProperties::_numeUtl = me;
        GameProperties::_opening = opening;
        router = std::make_unique<DisplayManager>();
        words = std::make_unique<TableWords>(router.get());
        QObject::connect(router.get(), &BaseWindow::gameEvent, [this](const GameEvent &e) {
            if (e.type == GameEvent::Send_Data)
                sent << e.data;
            else
                bus << e.data;
        });
        QObject::connect(router.get(), &DisplayManager::chatAdded,
                         [this](const QString &line, bool) { chat << line; });
    }

    GameManager *gm() const { return router->gameManager(); }
    const GameManager::PlayerInfo *p(const QString &name) const { return gm()->player(name); }

    void feed(const QStringList &lines) {
        for (const QString &l : lines) words->dispatch(l);
    }
    void feed(const QString &line) { words->dispatch(line); }
    QString takeSent() { return sent.isEmpty() ? QString() : sent.takeFirst(); }

    // Two seated, ready players at a hand start: me at seat 0 (1000), bob at 3 (1500).
    void twoPlayerHand() {
        feed({"gazda bob", "alatura bob 1500", "iaLoc bob 3", "alatura me 1000", "iaLoc me 0", "gata bob", "gata me",
              "incepe", "indicatie deal 14 0 14 1 13 2 9 3 4 0"});
    }

    std::unique_ptr<DisplayManager> router;
    std::unique_ptr<TableWords> words;
    QStringList sent; // lines for the server
    QStringList bus;  // command lines raised upward
    QStringList chat; // every chat line, counted or not
};
