#pragma once

#include <QGraphicsView>

class quarlixPoker;

// The window: one scene whose root item is the entry object. It reports the
// display size, the hardware keys and the move to and from the background.
class GameView : public QGraphicsView {
    Q_OBJECT
public:
    explicit GameView(quarlixPoker *root, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setBackground(bool background);
    quarlixPoker *_root;
    bool _background = false;
};
