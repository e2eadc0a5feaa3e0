#pragma once

#include "util/BeigeDialog.h"

// The slot machine's message box: the text for a refusal of the gift; "OK"
// only hides it. Hidden until the first refusal.
class MessageDialog : public BeigeDialog {
    Q_OBJECT
public:
    explicit MessageDialog(QGraphicsItem *parent = nullptr);

    // Shows the box with the text for the reply; a refusal it does not know
    // keeps the previous text. The slot machine passes kind 1, the only kind.
    void showWindow(const QString &reply, int kind);
    // The text key of a reply, or "" for a reply without one.
    static QString textKey(const QString &reply);
};
