#pragma once

#include "util/BaseWindow.h"

#include <QList>

class CustomButton;
class HelpContainer;
class HelpTab;

// The help screen: the site's help file in the current language, one tab and
// one page per entry, loaded once per screen. When the file cannot be had the
// Romanian one is asked for instead, and after that the connection is checked.
class HelpWindow : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal COLUMN_X = 65;
    static constexpr qreal PANEL_X = 265;
    static constexpr qreal BOX_Y = 28;
    static constexpr qreal FIRST_TAB_Y = 75;
    static constexpr qreal TAB_SPACING = 29;
    static constexpr qreal CANCEL_Y = 305;

    explicit HelpWindow(QGraphicsItem *parent = nullptr);

    void updateLang() override;
    void cleanUp() override;

    // The path of the help file for a language code.
    static QString helpPath(const QString &code);

    QList<HelpTab *> tabs() const { return _helpTabArray; }
    // The page of each tab, in tab order.
    QList<HelpContainer *> pages() const { return _pages; }
    CustomButton *cancelButton() const { return _cancel; }
    bool roLoaded() const { return _roLoaded; }

protected:
    void build() override;

private:
    void request(const QString &path);
    void onXMLLoadComplete(const QString &reply);
    void onTabClick(qsizetype index);

    // Each tab owns its page, so two entries of one title still switch apart.
    QList<HelpTab *> _helpTabArray;
    QList<HelpContainer *> _pages;
    CustomButton *_cancel = nullptr;
    bool _roLoaded = false;
    bool _closed = false;
};
