#pragma once

#include "ScreenFactory.h"
#include "util/BaseWindow.h"

#include <QPointer>
#include <QStringList>

// A screen that records the operations its owner calls on it.
class RecordingScreen : public BaseWindow {
    Q_OBJECT
public:
    RecordingScreen(const QString &kind, const QStringList &args, QStringList *journal)
        : kind(kind), args(args), _journal(journal) {}
    QString kind;
    QStringList args;
    QStringList calls;

    void cleanUp() override { note(QStringLiteral("cleanUp")); }
    void updateLang() override { note(QStringLiteral("updateLang")); }
    void closeConnections() override { note(QStringLiteral("closeConnections")); }
    void activeChanged() override { note(QStringLiteral("activeChanged")); }
    void loadRooms() override { note(QStringLiteral("loadRooms")); }
    void setAdVisibility(bool v) override { note(v ? QStringLiteral("ad:on") : QStringLiteral("ad:off")); }
    void checkIfFeedLoaded() override { note(QStringLiteral("checkIfFeedLoaded")); }
    void onPlayButtonClick() override { note(QStringLiteral("onPlayButtonClick")); }
    void guestToFacebook() override { note(QStringLiteral("guestToFacebook")); }
    // The screen raising a command line of its own.
    void send(const QString &line) { sendGameData(line); }

private:
    void note(const QString &call) {
        calls << call;
        if (_journal) _journal->append(kind + QLatin1Char('.') + call);
    }
    QStringList *_journal;
};

// Builds recording screens for every kind; the header and tab menu are the real ones.
class RecordingFactory : public ScreenFactory {
public:
    QStringList journal; // "kind.call" in call order, and "kind.new" at each build
    QList<QPointer<RecordingScreen>> built;

    BaseWindow *create(const QString &kind, const QStringList &args = {}) override {
        auto *s = new RecordingScreen(kind, args, &journal);
        journal << kind + QStringLiteral(".new");
        built << s;
        return s;
    }
    // Every screen of a kind built so far and not yet dropped (cleaned up).
    QList<RecordingScreen *> alive(const QString &kind) const {
        QList<RecordingScreen *> list;
        for (const auto &p : built)
            if (p && p->kind == kind && !p->calls.contains(QStringLiteral("cleanUp"))) list << p.data();
        return list;
    }
};
