/*
 * Hosts the root item and turns window events into calls on it. A resize sets the scene to the
 * viewport's size and then tells the root, and a key goes to the root before the view. Application
 * state, minimising, hiding and showing all meet in setBackground, which reports only real
 * changes.
 */
#include "util/GameView.h"

#include "quarlixPoker.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

GameView::GameView(quarlixPoker *root, QWidget *parent) : QGraphicsView(parent), _root(root) {
    setScene(new QGraphicsScene(this));
    // No index has to be kept up to date as items move; the scene searches its items directly
    // instead.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene()->addItem(root);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The entry object's black backdrop covers the whole display from the
    // first resize on: nothing under it needs painting first.
    setBackgroundBrush(Qt::NoBrush);
    viewport()->setAutoFillBackground(false);
    // Qt does not erase the viewport before painting, so the scene has to cover every pixel.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setFocusPolicy(Qt::StrongFocus);
    // On a phone the system suspends the application; on the desktop only a
    // minimised or hidden window counts (losing focus does not).
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
            setBackground(true);
        else if (state == Qt::ApplicationActive && !isMinimized() && isVisible())
            setBackground(false);
    });
}

QSize GameView::fittingSize(const QSize &available, const QMargins &frame) {
    const QSize preferred(1280, 720);
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    if (width >= preferred.width() && height >= preferred.height()) return preferred;
    // The tighter side decides: 1280 x 720 available with margins 8, 32, 8, 8 leaves 1264 x 680,
    // so the width is 680 * 16 / 9 = 1208 and the height 679. The floor of 16 keeps the result at
    // 16 x 9 or more.
    const int w = qMax(16, qMin(width, height * 16 / 9));
    return QSize(w, w * 9 / 16);
}

void GameView::fitToScreen() {
    const QScreen *screen = this->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QMargins frame =
        isVisible() && windowHandle() ? windowHandle()->frameMargins() : QMargins(8, 32, 8, 8);
    const QSize client = fittingSize(available.size(), frame);
    resize(client);
    const QSize outer = client.grownBy(frame);
    // If the framed window is larger than the area, qMax pins it to the left or top edge.
    move(available.x() + qMax(0, (available.width() - outer.width()) / 2),
         available.y() + qMax(0, (available.height() - outer.height()) / 2));
}

void GameView::resizeEvent(QResizeEvent *event) {
    QGraphicsView::resizeEvent(event);
    const QSize size = viewport()->size();
    // One scene unit is one viewport pixel, and the origin stays at the top left.
    scene()->setSceneRect(0, 0, size.width(), size.height());
    _root->onStageResize(size.width(), size.height());
}

void GameView::keyPressEvent(QKeyEvent *event) {
    // A key the root reports as handled goes no further.
    if (_root->onNativeKeyDown(event->key())) {
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void GameView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::WindowStateChange) setBackground(isMinimized());
    QGraphicsView::changeEvent(event);
}

void GameView::hideEvent(QHideEvent *event) {
    // Hiding before the root is initialized is not reported and leaves _background as it was.
    if (_root->isInitialized()) setBackground(true);
    QGraphicsView::hideEvent(event);
}

void GameView::showEvent(QShowEvent *event) {
    setBackground(isMinimized());
    QGraphicsView::showEvent(event);
}

void GameView::setBackground(bool background) {
    // One minimise can arrive by several events; this check lets the root hear of it once.
    if (background == _background) return;
    _background = background;
    if (background)
        _root->onApplicationDeactive();
    else
        _root->onApplicationActive();
}
