#pragma once

#include "util/BaseWindow.h"

class WantToLeaveGame : public BaseWindow {
    Q_OBJECT
public:
    explicit WantToLeaveGame(const QString &windowId, QGraphicsItem *parent = nullptr);

protected:
    void build() override;

public:
    QString windowId() const { return _windowId; }

private:
    QString _windowId;
};
