/*
 * Stacks two pieces of art of equal size, a centred title and a hit area, and passes the hit
 * area's click on as the tab's own signal. Exactly one of the two looks is shown at a time, chosen
 * by the active flag.
 */
#include "help/HelpTab.h"

#include "util/AssetClasses.h"
#include "util/HitArea.h"
#include "util/TextBox.h"
#include "util/Util.h"

HelpTab::HelpTab(const QString &categoryName, QGraphicsItem *parent)
    : BaseWindow(parent), _categoryName(categoryName) {}

void HelpTab::build() {
    _activeArt = AssetClasses::create(QStringLiteral("TabActive"), this);
    _activeArt->setSize(TAB_WIDTH, TAB_HEIGHT);
    _inactiveArt = AssetClasses::create(QStringLiteral("TabInactive"), this);
    _inactiveArt->setSize(TAB_WIDTH, TAB_HEIGHT);
    TextFormat format(Fonts::Bold, 12, Qt::black, true);
    format.align = Qt::AlignHCenter;
    _label = Util::createTextBox(0, 3, TAB_WIDTH, 20, true, format, false, this);
    _label->setText(_categoryName);
    _hitArea = Util::createHitArea(0, 0, TAB_WIDTH, TAB_HEIGHT, this);
    connect(_hitArea, &HitArea::clicked, this, &HelpTab::clicked);
    setActive(_active);
}

void HelpTab::setActive(bool active) {
    _active = active;
    // Before the build there is no art, so only the flag is kept; build() ends by applying it.
    if (!_activeArt) return;
    _activeArt->setVisible(active);
    _inactiveArt->setVisible(!active);
}

void HelpTab::cleanUp() {
    if (_hitArea) disconnect(_hitArea, nullptr, this, nullptr);
}
