#pragma once

#include "lobby/partide/TableOptions.h"
#include "util/BaseWindow.h"
#include "util/TextLabel.h"

#include <QList>
#include <QPointF>

class ArtPiece;
class CustomButton;

namespace partide {

// One table of the carousel: the table picture with six seats, the table
// number, the options line, and the join and watch buttons. Both buttons
// raise the same open line.
class TableElementDisplay : public BaseWindow {
    Q_OBJECT
public:
    static constexpr int PLAYER_NUM = 6;
    static constexpr qreal TAG_WIDTH = 150;
    static constexpr qreal TAG_HEIGHT = 30;

    struct Seated {
        QString playerName;
        double rating = 0;
        int level = 1;
        QGraphicsObject *tag = nullptr;
    };

    explicit TableElementDisplay(const TableOptions &options, QGraphicsItem *parent = nullptr);

    std::optional<qint64> id() const { return _id; }
    TableOptions tableOptions() const { return _tableOptions; }
    // Takes the five fields, remakes the options line and the buttons.
    void setTableOptions(const TableOptions &options);

    bool canJoin() const;
    bool scoreIsOK() const;
    void joinPlayer(const QString &name, double rating, int level = 1);
    void leavePlayer(const QString &name);
    void updateGameState();
    void invitePlayer();
    void cleanUp() override;

    int playersNumber() const { return int(_playerArray.size()); }
    QStringList playerNames() const;
    QString openLine() const;
    QString optionsText() const;

    static QPointF seatPos(int seat);
    CustomButton *joinButton() const { return _joinButton; }
    CustomButton *viewButton() const { return _viewButton; }
    // Where the join button stands: its seat, or -1 when it is off the card.
    int joinSeat() const { return _joinSeat; }
    QGraphicsObject *tag(int seat) const;
    QGraphicsSimpleTextItem *nrLabel() const { return _nrLabel; }
    QGraphicsSimpleTextItem *optionLabel() const { return _optionLabel; }

    QRectF boundingRect() const override;

protected:
    void build() override;

private:
    QGraphicsObject *makeTag(const QString &name, int level, int seat);
    void placeJoin(int seat);
    void open();

    TableOptions _tableOptions;
    std::optional<qint64> _id;
    QList<Seated> _playerArray;
    CustomButton *_joinButton = nullptr;
    CustomButton *_viewButton = nullptr;
    int _joinSeat = -1;
    TextLabel *_nrLabel = nullptr;
    TextLabel *_optionLabel = nullptr;
};

} // namespace partide
