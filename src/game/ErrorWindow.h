#pragma once

#include "util/BaseWindow.h"

#include <QTimer>
#include <functional>

class CustomButton;
class TextLabel;
class QGraphicsTextItem;

// The panel that ends a table connection the user did not end: a title, a
// body text chosen by key and a Close button that leaves the table. For the
// out-of-points case Close stays disabled for 5 s, counting down on its label.
class ErrorWindow : public BaseWindow {
    Q_OBJECT
public:
    static inline const QString OUT_OF_POINTS = QStringLiteral("standart_message99");
    static constexpr int COUNTDOWN_SECONDS = 5;

    explicit ErrorWindow(QGraphicsItem *parent = nullptr);

    // The body becomes the key's text (the key itself when the table lacks
    // it); the out-of-points key selects the out-of-points form.
    void setErrorMessage(const QString &key);
    void cleanUp() override;

    // One countdown step; the timer calls it as often as it fires.
    void onCountdownTick();
    bool countdownRunning() const { return _countdownTimer.isActive(); }
    // Test hook: the millisecond clock of the countdown.
    void setClock(std::function<qint64()> clock) { _clock = std::move(clock); }

    QString titleText() const { return _titleText; }
    bool titleVisible() const { return _titleVisible; }
    QString bodyText() const { return _bodyText; }
    qreal bodyY() const { return _bodyY; }
    QString closeLabel() const { return _closeText; }
    bool closeEnabled() const { return _closeEnabled; }
    CustomButton *closeButton() const { return _closeBtn; }

protected:
    void build() override;

private:
    void onCloseClick();
    void apply();

    QString _titleText;
    bool _titleVisible = true;
    QString _bodyText;
    bool _bodySet = false;
    qreal _bodyY = 105;
    QString _closeText;
    bool _closeSet = false;
    bool _closeEnabled = true;

    TextLabel *_title = nullptr;
    QGraphicsTextItem *_body = nullptr;
    CustomButton *_closeBtn = nullptr;

    qint64 _countdownStart = 0;
    QTimer _countdownTimer;
    std::function<qint64()> _clock;
};
