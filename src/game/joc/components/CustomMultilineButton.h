#pragma once

#include "util/SkinButton.h"

class TextLabel;

// A green button with a big line and a small line of text, both centred.
class CustomMultilineButton : public SkinButton {
    Q_OBJECT
public:
    static constexpr qreal BigTop = 5;

    explicit CustomMultilineButton(QGraphicsItem *parent = nullptr);

    void enableMultilineButton(bool enabled);
    void textMultilineButton(const QString &big, const QString &small);

    QString bigText() const;
    QString smallText() const;
    bool isSmallVisible() const;
    qreal bigY() const;
    QColor bigColor() const;

private:
    void layoutLines();
    TextLabel *_big;
    TextLabel *_small;
};
