#include "util/Util.h"

#include "util/BuildSettings.h"
#include "util/HitArea.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

QString Util::GOOGLE_PLAY_LICENSE_KEY() {
    return BuildSettings::current().storePublicKey;
}
QString Util::ENCRIPTION_KEY() {
    return BuildSettings::current().handshakeKey;
}

TextBox *Util::createTextBox(qreal x, qreal y, qreal width, qreal height, bool embedFonts,
                             const TextFormat &format, bool selectable, QGraphicsItem *parent) {
    auto *box = new TextBox(width, height, embedFonts, format, selectable, parent);
    box->setPos(x, y);
    return box;
}

TextInput *Util::createTextInput(qreal x, qreal y, qreal width, qreal height, bool embedFonts,
                                 const TextFormat &format, QGraphicsItem *parent) {
    auto *input = new TextInput(width, height, embedFonts, format, parent);
    input->setPos(x, y);
    return input;
}

HitArea *Util::createHitArea(qreal x, qreal y, int width, int height, QGraphicsItem *parent) {
    auto *area = new HitArea(width, height, parent);
    area->setPos(x, y);
    return area;
}
