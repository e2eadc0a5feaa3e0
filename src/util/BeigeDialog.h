#pragma once

#include "util/BaseWindow.h"

class ArtPiece;
class CustomButton;
class TextBox;

// A small message box: Win_Beige 300 x 150, a centred, wrapped message in bold
// 14 and a green "OK" button (120 x 30) that raises okClicked(). The message
// is plain text.
class BeigeDialog : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 300;
    static constexpr qreal HEIGHT = 150;

    explicit BeigeDialog(QGraphicsItem *parent = nullptr);

    void setMessage(const QString &message);
    QString message() const;
    CustomButton *okButton() const { return _ok; }
    TextBox *messageBox() const { return _message; }

    QRectF boundingRect() const override { return QRectF(0, 0, WIDTH, HEIGHT); }

signals:
    void okClicked();

protected:
    // The box takes the taps that miss its button.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    TextBox *_message = nullptr;
    CustomButton *_ok = nullptr;
};
