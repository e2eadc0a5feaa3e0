#pragma once

#include "util/BaseWindow.h"

class LobbyWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit LobbyWindow(const QString &a, const QString &c, const QString &playNow, QGraphicsItem *parent = nullptr);

protected:
    void build() override;

public:
    static inline QString _a;
    static inline QString _c;

private:
    QString _playNow;
};
