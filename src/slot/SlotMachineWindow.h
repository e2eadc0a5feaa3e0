#pragma once

#include "util/BaseWindow.h"

class SlotMachineWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit SlotMachineWindow(const QString &giftData, QGraphicsItem *parent = nullptr);

protected:
    void build() override;

public:
    QString giftData() const { return _giftData; }

private:
    QString _giftData;
};
