#include "quarlixPoker.h"
#include "util/GameView.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarlix-poker"));
    QApplication::setOrganizationName(QStringLiteral("quarlix"));

    auto *root = new quarlixPoker;
    GameView view(root);
    view.setWindowTitle(QStringLiteral("Quarlix Poker"));
    view.resize(1280, 720);
    view.show();
    return app.exec();
}
