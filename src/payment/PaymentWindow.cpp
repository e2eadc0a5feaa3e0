/*
 * Fetches the package list, lays out one tile per package and carries a purchase from the tap to
 * the credited points. build() posts for the list; onPackages() makes the tiles, attaches the
 * purchase service and starts a timer whose end asks for product details. Those details enable
 * tiles and bring pending purchases. A tap returns as a "buy" line through onStoreLine(), and both
 * new and pending purchases end in credit(), which passes them to PurchaseCredit and shows the
 * outcome. After cleanUp() the _closed flag makes late replies return early.
 */
#include "payment/PaymentWindow.h"

#include "payment/PaymentDialog.h"
#include "payment/PaymentElement.h"
#include "payment/PurchaseCredit.h"
#include "platform/Platform.h"
#include "platform/PurchaseService.h"
#include "quarlixPoker.h"
#include "util/AssetClasses.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/Util.h"
#include "util/WebClient.h"
#include "util/XmlDoc.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPen>
#include <QTimer>

namespace {
// Text that is not JSON, or whose top level is not an object, gives an empty object, so callers
// meet missing keys instead of an error.
QJsonObject parseObject(const QString &text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The same value gives the same text, which credit() needs for its key.
QString compact(const QJsonDocument &doc) {
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}
} // namespace

PaymentWindow::PaymentWindow(QGraphicsItem *parent) : BaseWindow(parent) {
    _productInfoTimer = new QTimer(this);
    // One shot: details are asked for 2000 ms after onPackages() starts the timer, not repeatedly.
    _productInfoTimer->setSingleShot(true);
    _productInfoTimer->setInterval(PRODUCT_INFO_MS);
    connect(_productInfoTimer, &QTimer::timeout, this, &PaymentWindow::onProductInfoTimer);
    // Receipts and purchase tokens are worth points: they never go to a log.
    PurchaseService &service = Platform::purchases();
    if (service.isSupported()) service.setLogging(false);
}

// Three tiles to a row, filled from the left. Index 4 is column 1, row 1: x = 105 + 180 = 285, y =
// 35 + 180 = 215. With tiles 160 wide, the step of 180 leaves a gap of 20.
QPointF PaymentWindow::tilePosition(int index) {
    return {TILE_X + (index % 3) * TILE_STEP, TILE_Y + (index / 3) * TILE_STEP};
}

QString PaymentWindow::receiptJson(const QJsonValue &receipt) {
    if (receipt.isObject()) return compact(QJsonDocument(receipt.toObject()));
    if (receipt.isArray()) return compact(QJsonDocument(receipt.toArray()));
    // A document holds no bare value: write it inside an array and take it out.
    const QString wrapped = compact(QJsonDocument(QJsonArray{receipt}));
    // Drops the array's brackets: the text abc is written as ["abc"], 7 characters, and the 5 from
    // position 1 are "abc" with its quotes.
    return wrapped.mid(1, wrapped.size() - 2);
}

void PaymentWindow::build() {
    auto *backdrop = new QGraphicsRectItem(boundingRect(), this);
    backdrop->setPen(Qt::NoPen);
    backdrop->setBrush(QColor(0, 0, 0, 191));

    ArtPiece *window = AssetClasses::create(QStringLiteral("Win_White"), this);
    window->setPos(85, 15);
    window->setSize(690, 400);

    _close = new CustomButton(this);
    _close->setSize(120, 70);
    _close->setPos(640, 330);
    _close->setLabel(Lang::getLang(QStringLiteral("close")));
    // The button does not remove the store itself; it only announces the wish as a game event.
    connect(_close, &SkinButton::clicked, this,
            [this] { sendGameData(QStringLiteral("closePaymentWindow")); });

    WebClient::instance().post(BuildSettings::current().paymentUrl +
                                   QStringLiteral("/secure/sms/packagesiosnew"),
                               {{QStringLiteral("gameId"), QStringLiteral("1")},
                                {QStringLiteral("mobileType"), QStringLiteral("0")}},
                               this, [this](bool ok, const QString &reply) { onPackages(ok, reply); });
}

void PaymentWindow::onPackages(bool ok, const QString &reply) {
    // The reply can come after cleanUp(); going on would connect the service again and restart the
    // timer that cleanUp() stopped.
    if (_closed) return;
    if (!ok) {
        // An unreachable host or a refused certificate says so instead of leaving an empty store.
        showResult(PaymentDialog::MESSAGE_TYPE_ERROR);
        sendGameData(QStringLiteral("checkConnection"));
        return;
    }
    const XmlDoc doc(reply);
    // A reply that is not valid XML adds no tiles, but the service is still attached and the timer
    // still started below.
    if (doc.isValid()) {
        for (const QDomElement &package : XmlDoc::children(doc.root(), QStringLiteral("packages"))) {
            // Element texts are read trimmed, as the service's XML is written by hand.
            const auto text = [&package](const char *name) {
                return XmlDoc::childText(package, QString::fromLatin1(name)).trimmed();
            };
            const QString id = text("packageID");
            auto *tile = new PaymentElement(id, text("topText"), text("bottomText"), text("chipIcon"), this);
            // The count is read before the tile is appended, so the first tile gets index 0.
            tile->setPos(tilePosition(int(_paymentElements.size())));
            connect(tile, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { onStoreLine(e.data); });
            _paymentElements.append(tile);
            // Each listed package gets a tile, but only those marked exactly "true" have their
            // product asked for. The others stay disabled unless the details name them anyway.
            if (text("enabled") == QLatin1String("true")) _productIDs.append(id);
        }
    }
    // A box already open stays above the tiles.
    if (_paymentDialog) _paymentDialog->setZValue(1);
    // Attached before the timer starts, so _service is already set when the timer asks for
    // details.
    attachService();
    _productInfoTimer->start();
}

// On a platform without purchases _service stays null, which later turns the details request and
// every "buy" line into a no-op. The check on _service keeps a second call from doubling the
// connections, which would handle each purchase twice.
void PaymentWindow::attachService() {
    PurchaseService &service = Platform::purchases();
    if (!service.isSupported() || _service) return;
    _service = &service;
    // All signals are connected before init(), so an answer given during init() is not lost.
    connect(_service, &PurchaseService::purchaseSucceeded, this, &PaymentWindow::onPurchaseSucceeded);
    connect(_service, &PurchaseService::purchaseError, this,
            [this] { showResult(PaymentDialog::MESSAGE_TYPE_ERROR); });
    connect(_service, &PurchaseService::purchasingDisabled, this,
            [this] { showResult(PaymentDialog::MESSAGE_TYPE_CANCELLED); });
    connect(_service, &PurchaseService::productDetailsReceived, this, &PaymentWindow::onProductDetails);
    // Purchasing enabled and a details error change nothing: the tiles stay as they are.
    _service->init(Util::GOOGLE_PLAY_LICENSE_KEY(), true);
}

void PaymentWindow::onProductInfoTimer() {
    _productInfoTimer->stop();
    if (_service) _service->getProductDetails(_productIDs, {});
}

// Does two jobs with one record: it enables the tiles whose package id is a key of "details", then
// credits what "purchases" lists. With {"details": {"p1": {"price": "5"}}} the tile p1 is enabled
// and shows 5, the other tiles stay as they are, and the missing "purchases" reads as an empty
// list.
void PaymentWindow::onProductDetails(const QString &record) {
    const QJsonObject details = parseObject(record);
    const QJsonObject products = details.value(QStringLiteral("details")).toObject();
    for (PaymentElement *tile : std::as_const(_paymentElements)) {
        const auto entry = products.constFind(tile->getPackageName());
        if (entry == products.constEnd()) continue;
        tile->setEnabled(true);
        tile->setBottomText(entry->toObject().value(QStringLiteral("price")).toString());
    }
    // Paid but not yet credited (the credit failed, or the application went
    // away before it): credit them now for the current user. With nobody
    // logged in they wait: a refusal would settle them for good.
    if (quarlixPoker::userName.isEmpty()) return;
    for (const QJsonValue &value : details.value(QStringLiteral("purchases")).toArray()) {
        const QJsonObject purchase = value.toObject();
        const QString productId = purchase.value(QStringLiteral("productId")).toString();
        if (productId.isEmpty()) continue;
        // A pending entry has no text of its own inside the larger record, so it is written out
        // again as compact JSON. The flag true makes a refusal final and silent.
        credit(productId, compact(QJsonDocument(purchase)), purchase.value(QStringLiteral("receipt")),
               quarlixPoker::userName, true);
    }
}

// A record that cannot be parsed has no product id and ends in the error box. The buyer noted by
// onStoreLine() is taken out of _buyers, so it serves one purchase only; without a note the
// current user is credited.
void PaymentWindow::onPurchaseSucceeded(const QString &record) {
    const QJsonObject purchase = parseObject(record);
    const QString productId = purchase.value(QStringLiteral("productId")).toString();
    if (productId.isEmpty()) {
        showResult(PaymentDialog::MESSAGE_TYPE_ERROR);
        return;
    }
    // Credited to the user who started it, with its own record, kept verbatim.
    const QString buyer = _buyers.contains(productId) ? _buyers.take(productId) : quarlixPoker::userName;
    credit(productId, record, purchase.value(QStringLiteral("receipt")), buyer, false);
}

void PaymentWindow::credit(const QString &productId, const QString &recordText, const QJsonValue &receipt,
                           const QString &userName, bool pendingAtOpening) {
    const QString json = receiptJson(receipt);
    // The receipt is part of the key, so two purchases of one product with different receipts are
    // both sent. Compact JSON holds no raw line break, so the last one in the key always separates
    // the two parts.
    const QString key = productId + QLatin1Char('\n') + json;
    // One purchase can be reported as succeeded and also be listed as pending; the second report
    // is dropped while the first is under way.
    if (_crediting.contains(key)) return;
    _crediting.insert(key);
    PurchaseCredit::start(
        {productId, recordText, json, userName, pendingAtOpening}, _service, this,
        [this, key, pendingAtOpening](PurchaseCredit::Outcome outcome, const QString &points) {
            // Released on every outcome and before the _closed check, so a purchase whose credit
            // failed can be sent again when it is next reported.
            _crediting.remove(key);
            // Closed and waiting to be deleted: the purchase is settled, the store says nothing.
            if (_closed) return;
            switch (outcome) {
            case PurchaseCredit::Credited:
                showResult(PaymentDialog::MESSAGE_TYPE_SUCCESS, points);
                sendGameData(QStringLiteral("updateUserData"));
                break;
            case PurchaseCredit::Refused:
                // Found pending and refused: settled before, or never to be.
                if (!pendingAtOpening) showResult(PaymentDialog::MESSAGE_TYPE_ERROR);
                break;
            case PurchaseCredit::Unreadable:
                showResult(PaymentDialog::MESSAGE_TYPE_ERROR);
                break;
            case PurchaseCredit::Failed:
                sendGameData(QStringLiteral("checkConnection"));
                break;
            }
        });
}

// Takes the lines of both the tiles and the result box. "buy p1" starts a purchase of p1; a line
// with any other first word closes the box.
void PaymentWindow::onStoreLine(const QString &line) {
    const QStringList words = line.split(QLatin1Char(' '));
    if (words.first() == QLatin1String("buy")) {
        if (!_service) return;
        const QString productId = words.value(1);
        // Noted before purchase() is called, so the points go to the user who tapped even if the
        // login changes, or the answer comes, before the call returns.
        _buyers.insert(productId, quarlixPoker::userName);
        _service->purchase(productId);
        return;
    }
    removeResult();
}

// There is at most one box: the first result creates it and later ones change its type and text.
// The value is left empty except for a credit, where it holds the points.
void PaymentWindow::showResult(const QString &type, const QString &value) {
    if (!_paymentDialog) {
        _paymentDialog = new PaymentDialog(type, this);
        _paymentDialog->setPos((800 - PaymentDialog::WIDTH) / 2, (430 - PaymentDialog::HEIGHT) / 2);
        // Tiles keep the default z value 0, so 1 puts the box above them, whichever was added
        // first.
        _paymentDialog->setZValue(1);
        connect(_paymentDialog, &BaseWindow::gameEvent, this,
                [this](const GameEvent &e) { onStoreLine(e.data); });
    } else {
        _paymentDialog->setType(type);
    }
    _paymentDialog->showText(value);
}

void PaymentWindow::removeResult() {
    if (!_paymentDialog) return;
    // It may be removing itself from its own button's handler.
    disconnect(_paymentDialog, nullptr, this, nullptr);
    _paymentDialog->setVisible(false);
    _paymentDialog->setParentItem(nullptr);
    if (scene()) scene()->removeItem(_paymentDialog);
    // Deletion waits for the event loop because a handler of the box may still be running.
    // Clearing the pointer lets the next showResult() build a new box.
    _paymentDialog->deleteLater();
    _paymentDialog = nullptr;
}

// Silences everything that could still call the store. Credits under way are not cancelled: they
// settle their purchase, and their handler sees _closed and stops.
void PaymentWindow::cleanUp() {
    _closed = true;
    if (_service) disconnect(_service, nullptr, this, nullptr);
    if (_close) disconnect(_close, nullptr, this, nullptr);
    removeResult();
    _productInfoTimer->stop();
    disconnect(_productInfoTimer, nullptr, this, nullptr);
    for (PaymentElement *tile : std::as_const(_paymentElements))
        disconnect(tile, nullptr, this, nullptr);
}

void PaymentWindow::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    // An accepted press goes no further, so the screen beneath the store does not react to it.
    event->accept();
}
