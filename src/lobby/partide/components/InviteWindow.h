/*
 * Declares a dialog of fixed size that holds the table number of the open invitation until it is
 * answered, and the text shown for it.
 */
#pragma once

#include "util/BaseWindow.h"

#include <optional>

class CustomButton;
class CustomYellowButton;
class TextBox;

namespace partide {

// The one invitation dialog: who invites to which table, yes or no.
class InviteWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 245;
    static constexpr qreal HEIGHT = 165;

    explicit InviteWindow(QGraphicsItem *parent = nullptr);

    // An absent nr still opens the dialog, but a yes then sends nothing.
    void show(const QString &name, std::optional<qint64> nr, bool joinable);
    std::optional<qint64> tableNr() const { return _tableNr; }
    void updateLang() override;
    void cleanUp() override;

    void onYes();
    void onNo();

    QString message() const { return _messageText; }
    TextBox *messageBox() const { return _message; }
    CustomButton *yesButton() const { return _yes; }
    CustomYellowButton *noButton() const { return _no; }

    QRectF boundingRect() const override { return QRectF(0, 0, WIDTH, HEIGHT); }

protected:
    void build() override;

private:
    // Empty before the first invitation, after either answer, and when the invitation had no
    // number.
    std::optional<qint64> _tableNr;
    // Outlives the answer: message() returns the last text until the next show().
    QString _messageText;
    TextBox *_message = nullptr;
    CustomButton *_yes = nullptr;
    CustomYellowButton *_no = nullptr;
};

} // namespace partide
