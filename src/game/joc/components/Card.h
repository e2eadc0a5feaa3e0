#pragma once

#include "util/BaseWindow.h"

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <memory>
#include <optional>

class ArtPiece;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsTextItem;

// One playing card at the table, face up or face down. What is shown is a
// bitmap drawn from the card art once per change of face, so the seat's
// tweens move a plain picture. The card's origin is the picture's top-left.
class Card : public BaseWindow {
    Q_OBJECT
public:
    // What a face shows: the art's frame and the two texts in their colour.
    struct Face {
        QString frame;
        QString rankText;
        QString suitSign;
        QColor colour;
    };
    // Suit 0..3 and rank index 0..12 (a two to an ace); nothing outside those.
    static std::optional<Face> faceFor(int suit, int rank);

    explicit Card(QGraphicsItem *parent = nullptr);
    ~Card() override;

    // Shows that face; an index out of range changes nothing.
    void setCard(int suit, int rank);
    void setCardBack();
    bool isCover() const { return _isCover; }

    // The picture shown, and the art's text fields as last filled.
    QPixmap picture() const;
    QString frameShown() const { return _frameShown; }
    QGraphicsTextItem *labelField(const QString &name) const;

protected:
    void build() override;

private:
    void makeArt();
    void drawPicture();
    QGraphicsTextItem *field(const QString &name);

    QStringList _suitsArray;
    QStringList _valueArray;
    bool _isCover = true;
    // The art lives in a scene of its own: it is only ever drawn into the bitmap.
    std::unique_ptr<QGraphicsScene> _artScene;
    ArtPiece *_myCard = nullptr;
    QGraphicsTextItem *_labelSuit = nullptr;
    QGraphicsTextItem *_labelNumber = nullptr;
    QGraphicsPixmapItem *_cardContainer = nullptr;
    QString _frameShown;
};
