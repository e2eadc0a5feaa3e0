// The account screens (registration, guest conversion, settings, other
// games) in English and Romanian, at the design size and at 1280 x 720.
#include "FakePictureHost.h"
#include "FakeWebService.h"
#include "RenderToPng.h"
#include "TestWaits.h"

#include "HeaderWindow.h"
#include "login/GuestToFacebookWindow.h"
#include "login/OtherGamesWindow.h"
#include "login/RegisterWindow.h"
#include "login/SettingsWindow.h"
#include "quarlixPoker.h"
#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/CustomComboBox.h"
#include "util/Fonts.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <functional>

namespace {
const QColor ICON_COLOURS[] = {0x2E7D32, 0xC62828, 0x1565C0, 0xF9A825,
                               0x6A1B9A, 0x00838F, 0x4E342E, 0xAD1457};

// A rounded square with a margin of 3 pixels and a letter counted from A, so the 11 games below
// get A to K. Colours repeat after eight: icon 8 has the colour of icon 0.
QByteArray iconPng(int i) {
    QImage image(90, 90, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without this the corners and margin would show them.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(ICON_COLOURS[i % 8]);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(3, 3, 84, 84), 16, 16);
    // The square was drawn without a pen, and text drawn that way would not show.
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Tahoma"), 34, QFont::Bold));
    p.drawText(QRectF(0, 0, 90, 90), Qt::AlignCenter, QString(QChar('A' + i)));
    p.end();
    return FakePictureHost::png(image);
}

void save(QGraphicsScene &scene, const QString &name) {
    const QString dir = QStringLiteral(POKER_PICTURES_DIR);
    RenderToPng::scene(&scene, QRectF(0, 0, 800, 480),
                       dir + QStringLiteral("/account_%1_800x480.png").arg(name), Qt::black);
    // The window's own size: the surface scaled by 1.5 at x = 40.
    RenderToPng::scene(&scene, QRectF(-40 / 1.5, 0, 1280 / 1.5, 480),
                       dir + QStringLiteral("/account_%1_1280x720.png").arg(name), Qt::black, 1.5);
}

// When the time runs out this only warns and the picture is still taken. The extra 50 ms let
// events that follow the awaited change be handled.
void settle(const std::function<bool()> &ready) {
    if (!QTest::qWaitFor(ready, GENEROUS_WAIT_MS)) qWarning("a picture was taken before its data arrived");
    QTest::qWait(50);
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    // The icons' letters are drawn in the application's face.
    Fonts::registerFonts();
    FakePictureHost icons;
    FakeWebService web;
    if (!web.start() || !icons.start()) return 1;
    web.installAsSite();
    web.setReply(QStringLiteral("/mobile/countryxml"),
                 QStringLiteral("<r><country><label>Romania</label><data>1</data></country>"
                                "<country><label>Moldova</label><data>2</data></country>"
                                "<country><label>Italia</label><data>3</data></country></r>"));
    web.setReply(QStringLiteral("/mobile/check-username"), QStringLiteral("ok"));
    web.setReply(QStringLiteral("/mobile/push-notification-status"), QStringLiteral("x 0"));
    const QStringList names = {"Tabla", "Remi",    "Sah",       "Rentz", "poker", "Whist",
                               "Macao", "Septica", "Solitaire", "Table", "Cruce"};
    QString games = QStringLiteral("<list>");
    for (int i = 0; i < names.size(); ++i) {
        icons.setPicture(QStringLiteral("/icon/%1").arg(i), iconPng(i));
        // The first arg() fills the name in both places and the host's address in one pass; the
        // second fills the remaining %3 with the number under which the icon was stored above.
        games += QStringLiteral("<game><gameName>%1</gameName><gameIcon>%2/icon/%3</gameIcon>"
                                "<gameLink>https://games.test/%1</gameLink></game>")
                     .arg(names[i], icons.url())
                     .arg(i);
    }
    web.setReply(QStringLiteral("/mobile/all-games"), games + QStringLiteral("</list>"));

    quarlixPoker::cid = QStringLiteral("c1");
    quarlixPoker::userName = QStringLiteral("guest_4821");

    for (const QString &lang : {Lang::EN_LANG, Lang::RO_LANG}) {
        // Comes before any screen of this round is constructed, so that their texts can come from
        // this language.
        Lang::populateLang(lang);
        // Shows one screen under a header and saves it once its data is in. The scene takes
        // ownership of the screen and deletes it on return, so a caller's pointer is valid only up
        // to there, prepare included, and each picture needs a new screen.
        const auto shot = [&](BaseWindow *screen, const QString &name, const std::function<void()> &prepare) {
            QGraphicsScene scene(0, 0, 800, 480);
            std::unique_ptr<ArtPiece> busy(AssetClasses::create(QStringLiteral("Gear_Stage")));
            busy->setVisible(false);
            quarlixPoker::loadAnimation = busy.get();
            auto *header = new HeaderWindow;
            scene.addItem(header);
            header->setUserData(QStringLiteral("guest_4821"), QStringLiteral("12500"), QStringLiteral("3"),
                                QStringLiteral("2"), QStringLiteral("ana@site.test"));
            screen->setPos(0, 50);
            scene.addItem(screen);
            screen->ensureBuilt();
            // The gear starts hidden, so a screen that never shows it passes at once, with just
            // the 50 ms pause.
            settle([&] { return !busy->isVisible(); });
            if (prepare) prepare();
            save(scene, name + QLatin1Char('_') + lang);
            // The gear is destroyed on return, before the scene and its screens, so the static
            // pointer must be cleared first.
            quarlixPoker::loadAnimation = nullptr;
        };

        auto *registration = new RegisterWindow(QStringLiteral("10157"), QStringLiteral("ana@site.test"));
        shot(registration, QStringLiteral("registration"), [&] {
            registration->userNameInput()->setText(QStringLiteral("ana_maria"));
            registration->checkUserName();
            settle([&] { return registration->tick()->isVisible(); });
            // Set by hand after the check has succeeded, so one picture holds both the tick and an
            // error text.
            registration->errorLine()->setText(Lang::getLang(QStringLiteral("registration_error_2")));
        });

        auto *conversion = new GuestToFacebookWindow;
        shot(conversion, QStringLiteral("conversion"), [&] {
            conversion->userNameInput()->setText(QStringLiteral("ana maria"));
            // Makes just this check fail, so that the cross appears.
            web.setReply(QStringLiteral("/mobile/check-username"), QStringLiteral("error 3"));
            conversion->checkUserName();
            settle([&] { return conversion->cross()->isVisible(); });
            // Both languages share the service. Without this the Romanian registration would be
            // refused as well and would wait in vain for its tick.
            web.setReply(QStringLiteral("/mobile/check-username"), QStringLiteral("ok"));
            conversion->errorLine()->setText(Lang::getLang(QStringLiteral("guest_to_facebook_error_4")));
        });

        // The settings screens are constructed before shot makes the header that goes with them,
        // so these static values are filled in here first.
        HeaderWindow::_userEmail = QStringLiteral("ana@site.test");
        HeaderWindow::_userName = QStringLiteral("guest_4821");
        HeaderWindow::_userCountry = QStringLiteral("2");
        auto *settings = new SettingsWindow;
        shot(settings, QStringLiteral("settings"),
             [&] { settle([&] { return settings->countryPicker()->elementCount() == 3; }); });
        auto *settingsBox = new SettingsWindow;
        shot(settingsBox, QStringLiteral("settings_open"), [&] {
            settle([&] { return settingsBox->countryPicker()->elementCount() == 3; });
            // Opened only after the countries have arrived, so the list is drawn with its entries.
            settingsBox->countryPicker()->setListVisible(true);
        });
        auto *settingsError = new SettingsWindow;
        // Nothing is awaited after the call, so the picture shows what it changes immediately.
        shot(settingsError, QStringLiteral("settings_error"), [&] { settingsError->guestToFacebook(); });

        auto *other = new OtherGamesWindow;
        shot(other, QStringLiteral("othergames"), [&] {
            settle([&] {
                // A tile counts as complete once it has a second child item; one incomplete tile
                // keeps the wait going.
                for (QGraphicsRectItem *tile : other->tiles())
                    if (tile->childItems().size() < 2) return false;
                // With no tiles yet the loop finds nothing incomplete, so this check keeps the
                // wait from ending before the list is there.
                return other->gameNumber() > 0;
            });
        });
    }
    return 0;
}
