#pragma once

#include "util/BaseWindow.h"
#include "util/TextLabel.h"

#include <optional>

class ArtPiece;
class QGraphicsPixmapItem;

namespace partide {

// One card of the players online: picture, name, flag, points and the icon
// of a phone or Facebook client. Its pictures are loaded the first time the
// list shows the card.
class Player : public BaseWindow {
    Q_OBJECT
public:
    static inline const QString STATUS_HERE = QStringLiteral("STATUS_HERE");
    static inline const QString STATUS_AWAY = QStringLiteral("STATUS_AWAY");
    static constexpr int KIND_PHONE = 1;
    static constexpr int KIND_FACEBOOK = 2;
    static constexpr qreal WIDTH = 100;
    static constexpr qreal HEIGHT = 38;

    Player(const QString &name, std::optional<double> score, const QString &country, int kind,
           QGraphicsItem *parent = nullptr);

    QString playerName() const { return _name; }
    QString country() const { return _country; }
    std::optional<double> score() const { return _score; }
    void setScore(std::optional<double> score);
    QString status() const { return _status; }
    void setStatus(const QString &status);
    int level() const { return _level; }
    void setLevel(int level) { _level = level; }
    int kind() const { return _mobile; }
    bool mobile() const { return _mobile == KIND_PHONE; }
    bool facebook() const { return _mobile == KIND_FACEBOOK; }

    // Starts the two picture loads, once.
    void loadPictures();
    bool picturesRequested() const { return _picturesRequested; }

    QString pointsText() const;
    QColor textColour() const;
    QGraphicsSimpleTextItem *nameField() const { return _nameField; }
    QGraphicsSimpleTextItem *pointsField() const { return _pointsField; }
    QGraphicsPixmapItem *picture() const { return _picture; }
    QGraphicsPixmapItem *flag() const { return _flag; }
    ArtPiece *kindIcon() const { return _kindIcon; }

    // "100k" above 99999, else the plain number.
    static QString formatPoints(std::optional<double> score);
    // The flag's address, or "" when the country word could reach beyond its
    // one path segment.
    static QString flagAddress(const QString &country);

    QRectF boundingRect() const override { return QRectF(0, 0, WIDTH, HEIGHT); }

protected:
    void build() override;

private:
    void applyTexts();

    QString _name;
    std::optional<double> _score;
    QString _country;
    int _mobile;
    int _level = 1;
    QString _status = STATUS_HERE;
    bool _picturesRequested = false;
    QGraphicsPixmapItem *_picture = nullptr;
    QGraphicsPixmapItem *_flag = nullptr;
    TextLabel *_nameField = nullptr;
    TextLabel *_pointsField = nullptr;
    ArtPiece *_kindIcon = nullptr;
};

} // namespace partide
