#pragma once

#include "util/BaseWindow.h"

class ArtPiece;
class HitArea;
class TextBox;

// One tab of the help screen: its category's title over the active or the
// inactive look.
class HelpTab : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal TAB_WIDTH = 180;
    static constexpr qreal TAB_HEIGHT = 26;

    explicit HelpTab(const QString &categoryName, QGraphicsItem *parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return _active; }
    QString categoryName() const { return _categoryName; }
    TextBox *label() const { return _label; }
    void cleanUp() override;

signals:
    void clicked();

protected:
    void build() override;

private:
    QString _categoryName;
    bool _active = false;
    ArtPiece *_activeArt = nullptr;
    ArtPiece *_inactiveArt = nullptr;
    TextBox *_label = nullptr;
    HitArea *_hitArea = nullptr;
};
