#pragma once

#include "util/BaseWindow.h"

class CustomButton;
class QGraphicsTextItem;

namespace partide {

// The panel laid over the whole lobby when its connection fails, is refused
// or is closed: a fixed title, a body chosen by key and a Close button that
// leaves the room.
class ErrorWindow : public BaseWindow {
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Eroare de conectare");

    explicit ErrorWindow(QGraphicsItem *parent = nullptr);

    void setErrorMessage(const QString &key);
    void cleanUp() override;

    QString bodyText() const { return _bodyText; }
    CustomButton *closeButton() const { return _closeBtn; }

protected:
    void build() override;

private:
    QString _bodyText;
    QGraphicsTextItem *_body = nullptr;
    CustomButton *_closeBtn = nullptr;
};

} // namespace partide
