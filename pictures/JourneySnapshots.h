#pragma once

#include "../tests/journey/Journey.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

// Each step of a journey written at 1280 x 720 (the window) and 800 x 480
// (the design surface) into the pictures folder.
inline void writeJourneySnapshots(Journey &j) {
    QDir().mkpath(QStringLiteral(POKER_PICTURES_DIR));
    j.snapshot = [&j](const QString &step) {
        QCoreApplication::processEvents();
        const QDir dir(QStringLiteral(POKER_PICTURES_DIR));
        j.view->grab().save(dir.filePath("journey-" + step + "_1280x720.png"));
        QImage small(800, 480, QImage::Format_RGB32);
        QPainter p(&small);
        j.view->scene()->render(&p, QRectF(0, 0, 800, 480), QRectF(40, 0, 1200, 720));
        p.end();
        small.save(dir.filePath("journey-" + step + "_800x480.png"));
        std::printf("journey-%s\n", qPrintable(step));
    };
}
