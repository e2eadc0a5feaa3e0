#pragma once

#include <QGraphicsView>
#include <QMargins>
#include <QSize>

class quarlixPoker;

// The window: one scene whose root item is the entry object. It reports the
// display size, the hardware keys and the move to and from the background.
class GameView : public QGraphicsView {
    Q_OBJECT
public:
    explicit GameView(quarlixPoker *root, QWidget *parent = nullptr);

    // The window's client size: 1280 x 720 when that and the frame fit the
    // available area, else the largest 16 : 9 size that fits with the frame.
    static QSize fittingSize(const QSize &available, const QMargins &frame);
    // Sizes and centres the window on its screen's available area. Before the
    // window manager has framed the window its frame is not known, so an
    // ordinary title bar and border are assumed; call again once shown.
    void fitToScreen();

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
