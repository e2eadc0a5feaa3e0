#include "quarlixPoker.h"
#include "util/GameView.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarlix-poker"));
    QApplication::setOrganizationName(QStringLiteral("quarlix"));

    auto *root = new quarlixPoker;
    GameView view(root);
    view.setWindowTitle(QStringLiteral("Quarlix Poker"));
    view.fitToScreen();
    view.show();
    // Once the window manager has framed the window its real frame is known.
    QTimer::singleShot(0, &view, &GameView::fitToScreen);
    return app.exec();
}
