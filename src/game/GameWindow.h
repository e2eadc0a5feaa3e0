#pragma once

#include "util/BaseWindow.h"

class GameWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit GameWindow(const QString &a, const QString &c, QGraphicsItem *parent = nullptr);

protected:
    void build() override;

public:
    static inline QString _a;
    static inline QString _c;
};
