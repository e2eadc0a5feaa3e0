/*
 * Runs the payment store against a fake payment service, a fake picture host and a fake purchase
 * service. The usual path is open(), then toDetails() until the tiles can be bought, then a tap on
 * a tile, an answer from the purchase service and a credit request to the site. The tests check
 * above all when a purchase is consumed: one that is not consumed stays in _purchases->pending.
 * The scene and the purchase service are new for each test, while the two servers live for the
 * whole run.
 */
#include "FakePictureHost.h"
#include "FakePurchases.h"
#include "FakeWebService.h"
#include "SceneTap.h"
#include "TestCertificates.h"
#include "TestWaits.h"

#include "payment/PaymentDialog.h"
#include "payment/PaymentElement.h"
#include "payment/PaymentWindow.h"
#include "payment/PurchaseCredit.h"
#include "platform/Platform.h"
#include "quarlixPoker.h"
#include "util/Base64.h"
#include "util/BuildSettings.h"
#include "util/CustomButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"

#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

namespace {
const QString PACKAGES = QStringLiteral("/secure/sms/packagesiosnew");
const QString CREDIT = QStringLiteral("/secure/sms/givepointsandroid");

// The id fills two places: package("p2", "false") also gets the bottom text "bottom p2", which the
// tests expect to see as long as no price has replaced it.
QString package(const QString &id, const QString &enabled, const QString &top = QStringLiteral("top"),
                const QString &icon = QStringLiteral("chips")) {
    // The four values go into one arg() call, which replaces the markers in a single pass, so a
    // percent sign inside a value is not taken for another marker.
    return QStringLiteral(
               "<packages><packageID>%1</packageID><topText>%3</topText><bottomText>bottom %1</bottomText>"
               "<enabled>%2</enabled><chipIcon>%4</chipIcon></packages>")
        .arg(id, enabled, top, icon);
}
QString packageList(const QStringList &packages) {
    return QStringLiteral("<root>") + packages.join(QString()) + QStringLiteral("</root>");
}

// The payment service answers a credit by its own script per product id
// ("" = the path's fixed reply).
class PaymentService : public FakeWebService {
public:
    using FakeWebService::FakeWebService;
    QHash<QString, QString> creditReplies;

protected:
    // The reply is chosen when a credit arrives, by the product in its form body. Two credits
    // under way at once therefore get their own answers in whichever order they come.
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override {
        if (request.url().path() == CREDIT) {
            const QString id =
                QUrlQuery(QString::fromUtf8(request.body())).queryItemValue(QStringLiteral("packageId"));
            if (creditReplies.contains(id)) setReply(CREDIT, creditReplies.value(id));
        }
        return FakeWebService::handleRequest(request, socket);
    }
};
} // namespace

class tst_PaymentWindow : public QObject {
    Q_OBJECT

    PaymentService *_web = nullptr;
    FakePictureHost *_pictures = nullptr;
    // Created in init() and deleted in cleanup(), so purchases left pending by one test cannot be
    // found by the store of the next.
    FakePurchases *_purchases = nullptr;
    QGraphicsScene *_scene = nullptr;
    // Guarded because a store can be deleted during a test, for instance by the entry object.
    // cleanup() uses this to tell whether there is still one to clean up.
    QPointer<PaymentWindow> _store;
    QStringList _lines;

    // Opens the store on a list and runs it to the product details.
    PaymentWindow *open(const QStringList &packages = {package("p1", "true"), package("p2", "false"),
                                                       package("p3", "true")}) {
        // The list has to be in place before the store exists, since the store asks for it without
        // further prompting.
        _web->setReply(PACKAGES, packageList(packages));
        _store = new PaymentWindow;
        connect(_store, &BaseWindow::gameEvent, this, [this](const GameEvent &e) { _lines << e.data; });
        _scene->addItem(_store);
        return _store;
    }
    // The list arrives, then (without waiting the 2 s) the product details.
    void toDetails() {
        // The timer starts once the list has arrived. Starting it again with 0 replaces the two
        // seconds of waiting. On a timeout these macros leave just this function, so callers test
        // QTest::currentTestFailed() before they go on.
        QTRY_VERIFY_WITH_TIMEOUT(_store->productInfoTimer()->isActive(), GENEROUS_WAIT_MS);
        _store->productInfoTimer()->start(0);
        // Needs a package p1 that is on sale and has a price in _purchases->prices; without either
        // its tile is not enabled and the wait runs out.
        QTRY_VERIFY_WITH_TIMEOUT(tile("p1") && tile("p1")->isEnabled(), GENEROUS_WAIT_MS);
    }
    PaymentElement *tile(const QString &id) const {
        // Gives nullptr for an unknown id and also while the list has not arrived, so waits can
        // use the result as a condition.
        for (PaymentElement *t : _store->paymentElements())
            if (t->getPackageName() == id) return t;
        return nullptr;
    }
    void tap(QGraphicsItem *item) { SceneTap::tap(*_scene, SceneTap::centreOf(item)); }
    QString boxText() const {
        // "-" stands for no box at all, which keeps it distinct from a box with an empty message
        // and lets the data rows name both.
        return _store->paymentDialog() ? _store->paymentDialog()->message() : QStringLiteral("-");
    }
    static QString success(const QString &points) {
        return Lang::getLang(QStringLiteral("payment_success")).replace(QLatin1String("[x]"), points);
    }
    static QString error() { return Lang::getLang(QStringLiteral("payment_error")); }
    static QJsonObject receipt(const QString &token) {
        return {{QStringLiteral("token"), token},
                {QStringLiteral("signature"), QStringLiteral("s+/=") + token}};
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        _web = new PaymentService(this);
        QVERIFY(_web->start());
        _web->installAsSite();
        _pictures = new FakePictureHost(this);
        QVERIFY(_pictures->start());
        _pictures->installAsStaticHost();
        Lang::populateLang(Lang::EN_LANG);
    }
    void init() {
        _purchases = new FakePurchases;
        // There is no price for p3, so its tile stays disabled unless a test adds one. p2 has a
        // price although the usual list does not offer it.
        _purchases->prices = {{"p1", "4,99 EUR"}, {"p2", "9,99 EUR"}};
        Platform::setPurchases(_purchases);
        _scene = new QGraphicsScene(0, 0, 800, 430);
        _lines.clear();
        _web->clearRequests();
        _web->creditReplies.clear();
        _web->setStatus(PACKAGES, 200);
        _web->setStatus(CREDIT, 200);
        _web->setReply(CREDIT, QString());
        quarlixPoker::userName = QStringLiteral("bob");
    }
    void cleanup() {
        // listFails() leaves its own payment address in the settings, so the service is installed
        // again for the next test.
        _web->installAsSite();
        // The store goes first, then the scene and the deferred deletions, and the purchase
        // service last, so that it is still there while a store is being taken down.
        if (_store) _store->cleanUp();
        delete _scene;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Platform::setPurchases(nullptr);
        delete _purchases;
        _purchases = nullptr;
    }

    void packagesAndDetails() {
        _pictures->setPicture(QStringLiteral("/images/ui/payment/chips.png"),
                              FakePictureHost::pngOf(40, 30, Qt::red));
        // The text holds a backslash and an n, not a line feed. The first pair becomes a line
        // break and the second is left as it is, as the check of topTextBox() shows.
        QStringList list{package("p1", "true", "100\\n000\\nchips"),
                         package("p2", "false"),
                         package("p3", "true"),
                         package("p4", " true "),
                         package("p5", "TRUE"),
                         package("p6", "true"),
                         package("p7", "true", "top", "../a b?c#d")};
        open(list);
        QTRY_COMPARE_WITH_TIMEOUT(_store->paymentElements().size(), 7, GENEROUS_WAIT_MS);
        QCOMPARE(_web->requestsTo(PACKAGES).first().field("gameId"), QStringLiteral("1"));
        QCOMPARE(_web->requestsTo(PACKAGES).first().field("mobileType"), QStringLiteral("0"));
        // Three to a row, 180 apart; the seventh starts a third row below the area.
        QCOMPARE(_store->paymentElements().at(0)->pos(), QPointF(105, 35));
        // Column and row follow from the index: tile 2 is at 105 + 2 * 180 = 465, tile 4 is in the
        // second column and row at (285, 215), and tile 6 starts row three at 35 + 2 * 180 = 395.
        QCOMPARE(_store->paymentElements().at(2)->pos(), QPointF(465, 35));
        QCOMPARE(_store->paymentElements().at(4)->pos(), QPointF(285, 215));
        QCOMPARE(_store->paymentElements().at(6)->pos(), QPointF(105, 395));
        // Spaces around "true" are ignored, so p4 is on sale, but the case must match, so "TRUE"
        // leaves p5 out together with the disabled p2.
        QCOMPARE(_store->productIDs(), (QStringList{"p1", "p3", "p4", "p6", "p7"}));
        QCOMPARE(tile("p1")->topTextBox()->text(), QStringLiteral("100\n000\\nchips"));
        for (PaymentElement *t : _store->paymentElements()) {
            // A tile cannot be bought on the strength of the list alone: it stays disabled and
            // covered until the purchase service has sent details for it.
            QVERIFY(!t->isEnabled());
            QVERIFY(t->cover()->isVisible());
        }
        QCOMPARE(_purchases->calls.first(), QStringLiteral("logging:off"));
        QVERIFY(_purchases->calls.contains(
            QStringLiteral("init:%1:true").arg(BuildSettings::current().storePublicKey)));
        // The details wait for the timer.
        QCOMPARE(_store->productInfoTimer()->interval(), 2000);
        QVERIFY(_store->productInfoTimer()->isSingleShot());
        // Shortens the wait after the real interval has been checked.
        _store->productInfoTimer()->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(tile("p1")->bottomTextBox()->text(), QStringLiteral("4,99 EUR"),
                                  GENEROUS_WAIT_MS);
        QCOMPARE(_purchases->lastDetailsAsked(), _store->productIDs());
        QVERIFY(_purchases->calls.contains(QStringLiteral("details:p1,p3,p4,p6,p7|")));
        QVERIFY(tile("p1")->isEnabled());
        QVERIFY(!tile("p1")->cover()->isVisible());
        // p2 is known to the service but was not asked for; p3 has no details.
        QVERIFY(!tile("p2")->isEnabled());
        QCOMPARE(tile("p2")->bottomTextBox()->text(), QStringLiteral("bottom p2"));
        QVERIFY(!tile("p3")->isEnabled());
        QCOMPARE(tile("p3")->bottomTextBox()->text(), QStringLiteral("bottom p3"));

        // Icons: one path segment each, shown at their own size in the middle of the chip area.
        QTRY_VERIFY_WITH_TIMEOUT(tile("p1")->chipPicture(), GENEROUS_WAIT_MS);
        // The picture is 40 x 30, so its centre lies at (80, 82.5) in the tile.
        QCOMPARE(tile("p1")->chipPicture()->pos(), QPointF(10 + 50, 30 + 37.5));
        // The slash, space, question mark and hash of p7's icon name arrive encoded. Otherwise the
        // name would lead out of the payment directory or be cut off at the question mark.
        QTRY_VERIFY_WITH_TIMEOUT(
            _pictures->requested().contains(QStringLiteral("/images/ui/payment/..%2Fa%20b%3Fc%23d.png")),
            GENEROUS_WAIT_MS);
        QVERIFY(!tile("p7")->chipPicture());
    }

    void iconsOnlyFromWebAddresses() {
        BuildSettings s = BuildSettings::current();
        const BuildSettings kept = s;
        s.staticUrl = QStringLiteral("file:///tmp");
        // The file address is in force just while the element is built, which is when it decides
        // whether to load its icon. The kept settings are back before the checks, and the last one
        // relies on them.
        BuildSettings::setForTest(s);
        PaymentElement element(QStringLiteral("p"), QString(), QString(), QStringLiteral("chips"));
        BuildSettings::setForTest(kept);
        // Leaves time for a picture to appear by mistake before its absence is checked.
        QTest::qWait(100);
        QVERIFY(!element.chipPicture());
        QCOMPARE(PaymentElement::iconAddress(QStringLiteral("a/b")),
                 kept.staticUrl + "/images/ui/payment/a%2Fb.png");
    }

    void receiptJson_data() {
        QTest::addColumn<QJsonValue>("receipt");
        QTest::addColumn<QString>("json");
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << "{\"a\":1}";
        QTest::newRow("array") << QJsonValue(QJsonArray{1, "x"}) << "[1,\"x\"]";
        // A text receipt becomes a JSON string with quotes and escapes, not the bare text.
        QTest::newRow("text") << QJsonValue("tok\"1") << "\"tok\\\"1\"";
        QTest::newRow("number") << QJsonValue(12) << "12";
        // An undefined value has no JSON form of its own and is written as null, so the record
        // sent to the site stays valid JSON.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "null";
    }
    void receiptJson() {
        QFETCH(QJsonValue, receipt);
        QFETCH(QString, json);
        QCOMPARE(PaymentWindow::receiptJson(receipt), json);
    }

    void purchase_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QString>("box"); // "-" for none
        QTest::addColumn<QStringList>("lines");
        // A credit counts when the reply is the bought product's id followed by a whole number,
        // with surrounding white space ignored. Then the purchase is consumed and the number is
        // put into the success text. The refusal rows each break one part of that rule.
        QTest::newRow("credited") << "p1 5000" << 200 << true << success("5000")
                                  << QStringList{"updateUserData"};
        QTest::newRow("credited, line feed")
            << " p1 250\n"
            << 200 << true << success("250") << QStringList{"updateUserData"};
        QTest::newRow("refused") << "error" << 200 << false << error() << QStringList{};
        QTest::newRow("error 1") << "error 1" << 200 << false << error() << QStringList{};
        QTest::newRow("empty") << "" << 200 << false << error() << QStringList{};
        QTest::newRow("other product") << "p9 5000" << 200 << false << error() << QStringList{};
        QTest::newRow("not a number") << "p1 5k" << 200 << false << error() << QStringList{};
        QTest::newRow("three words") << "p1 5000 ok" << 200 << false << error() << QStringList{};
        QTest::newRow("proxy page") << "<html>p1 5000</html>" << 200 << false << error() << QStringList{};
        // A failed request says nothing about the credit, so there is no box, just a connection
        // check. The purchase stays pending and can be credited later.
        QTest::newRow("input/output error") << "" << 502 << false << "-" << QStringList{"checkConnection"};
    }
    void purchase() {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(bool, consumed);
        QFETCH(QString, box);
        QFETCH(QStringList, lines);
        _web->setReply(CREDIT, reply);
        _web->setStatus(CREDIT, status);
        open();
        toDetails();
        // A failed wait in toDetails() returns here, and tile("p1") could then be null.
        QVERIFY(!QTest::currentTestFailed());
        tap(tile("p1"));
        QCOMPARE(_purchases->calls.last(), QStringLiteral("purchase:p1"));
        _purchases->succeed(QStringLiteral("p1"), receipt(QStringLiteral("t1")));
        const QString record = FakePurchases::recordText(QStringLiteral("p1"), receipt(QStringLiteral("t1")));
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(CREDIT).size(), 1, GENEROUS_WAIT_MS);
        const auto sent = _web->requestsTo(CREDIT).first();
        QCOMPARE(sent.field("packageId"), QStringLiteral("p1"));
        QCOMPARE(sent.field("userName"), QStringLiteral("bob"));
        QCOMPARE(sent.field("gameId"), QStringLiteral("1"));
        QCOMPARE(sent.field("mobileType"), QStringLiteral("0"));
        // The receipt field is the purchase service's whole record, product id included, in
        // Base64, not just the receipt object.
        QCOMPARE(sent.field("receipt"), Base64::Encode(record));
        // The keys stand in alphabetical order because QJsonObject keeps them sorted, although
        // receipt() names the token first.
        const QStringList expected{QStringLiteral("p1:{\"signature\":\"s+/=t1\",\"token\":\"t1\"}")};
        // Every row ends in a box or a line, so this waits for the reply.
        QTRY_VERIFY_WITH_TIMEOUT(boxText() == box && _lines == lines, GENEROUS_WAIT_MS);
        QCOMPARE(_purchases->consumed(), consumed ? expected : QStringList{});
        QCOMPARE(_purchases->pending.size(), consumed ? 0 : 1);
    }

    void pendingAtOpening_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("credited") << "p2 700" << 200 << true << success("700")
                                  << QStringList{"updateUserData"};
        // Differs from a fresh purchase: a plain "error" for a pending one consumes it without a
        // box, so it is not sent again at each opening. In purchase_data() the same reply keeps
        // the purchase and shows the error.
        QTest::newRow("refused for good") << "error" << 200 << true << "-" << QStringList{};
        // "error 3" is not the plain refusal, so the purchase is kept and the user sees the error
        // box.
        QTest::newRow("unreadable") << "error 3" << 200 << false << error() << QStringList{};
        QTest::newRow("input/output error") << "" << 500 << false << "-" << QStringList{"checkConnection"};
    }
    void pendingAtOpening() {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(bool, consumed);
        QFETCH(QString, box);
        QFETCH(QStringList, lines);
        _web->setReply(CREDIT, reply);
        _web->setStatus(CREDIT, status);
        // Has to be pending before the store opens. p2 is not on sale in the default list, which
        // shows that a pending purchase is credited whether or not its product can still be
        // bought.
        _purchases->pending.append({QStringLiteral("p2"), QJsonValue(QStringLiteral("tok-2"))});
        quarlixPoker::userName = QStringLiteral("carol");
        open();
        toDetails();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_COMPARE_WITH_TIMEOUT(_web->requestsTo(CREDIT).size(), 1, GENEROUS_WAIT_MS);
        const auto sent = _web->requestsTo(CREDIT).first();
        QCOMPARE(sent.field("packageId"), QStringLiteral("p2"));
        QCOMPARE(sent.field("userName"), QStringLiteral("carol"));
        // A receipt that is plain text appears in the record as a quoted JSON string.
        QCOMPARE(Base64::Decode(sent.field("receipt")),
                 QStringLiteral("{\"productId\":\"p2\",\"receipt\":\"tok-2\"}"));
        const QStringList expected = consumed ? QStringList{"p2:\"tok-2\""} : QStringList{};
        // No row ends as it started, so this waits for the reply.
        QTRY_VERIFY_WITH_TIMEOUT(_purchases->consumed() == expected && boxText() == box && _lines == lines,
                                 GENEROUS_WAIT_MS);
        // The expected state has been reached; the extra wait and the repeated checks catch
        // anything that would still change it, such as a second line or box.
        QTest::qWait(50);
        QCOMPARE(_purchases->consumed(), expected);
        QCOMPARE(_purchases->pending.isEmpty(), consumed);
        QCOMPARE(boxText(), box);
        QCOMPARE(_lines, lines);
    }

    void pendingWaitsForALogin() {
        _purchases->pending.append({QStringLiteral("p2"), QJsonValue(QStringLiteral("tok-2"))});
        // Without a user name there is nobody to credit, so no request may go out, and the
        // purchase must remain for a later login.
        quarlixPoker::userName.clear();
        open();
        toDetails();
        QTest::qWait(50);
        QVERIFY(_web->requestsTo(CREDIT).isEmpty());
        QCOMPARE(_purchases->pending.size(), 1);
    }

    void backdropTakesTheTaps() {
        SkinButton beneath;
        beneath.setSize(60, 30);
        beneath.setPos(10, 10);
        _scene->addItem(&beneath);
        QSignalSpy clicks(&beneath, &SkinButton::clicked);
        // The tap before the store opens shows that the point really hits the button, whose area
        // runs from (10, 10) to (70, 40). Without it the second check could pass for the wrong
        // reason.
        SceneTap::tap(*_scene, QPointF(30, 25));
        QCOMPARE(clicks.size(), 1);
        open();
        QTRY_COMPARE_WITH_TIMEOUT(_store->paymentElements().size(), 3, GENEROUS_WAIT_MS);
        SceneTap::tap(*_scene, QPointF(30, 25));
        QCOMPARE(clicks.size(), 1);
        // The button lives on the stack, so it is taken out before cleanup() deletes the scene and
        // the items it owns.
        _scene->removeItem(&beneath);
    }

    void twoPurchasesInFlight() {
        _purchases->prices.insert(QStringLiteral("p3"), QStringLiteral("2 EUR"));
        _web->creditReplies = {{"p1", "p1 100"}, {"p3", "p3 300"}};
        open();
        toDetails();
        QVERIFY(!QTest::currentTestFailed());
        // toDetails() waits for p1 alone, so p3 needs its own wait before it can be tapped.
        QTRY_VERIFY_WITH_TIMEOUT(tile("p3")->isEnabled(), GENEROUS_WAIT_MS);
        tap(tile("p1"));
        quarlixPoker::userName = QStringLiteral("ann"); // someone else starts the second
        tap(tile("p3"));
        quarlixPoker::userName = QStringLiteral("zed");
        // The answers come in the opposite order to the taps, so the store cannot pair them by
        // order. It has to keep the user with the product from the tap on: bob for p1, ann for p3,
        // and zed for neither.
        _purchases->succeed(QStringLiteral("p3"), receipt(QStringLiteral("t3")));
        _purchases->succeed(QStringLiteral("p1"), receipt(QStringLiteral("t1")));
        QTRY_COMPARE_WITH_TIMEOUT(_lines.size(), 2, GENEROUS_WAIT_MS);
        QCOMPARE(_lines, (QStringList{"updateUserData", "updateUserData"}));
        const auto sent = _web->requestsTo(CREDIT);
        QCOMPARE(sent.size(), 2);
        // The two requests may arrive in either order, so they are looked up by product instead of
        // by position.
        QHash<QString, QString> userOf;
        for (const auto &r : sent)
            userOf.insert(r.field("packageId"), r.field("userName"));
        QCOMPARE(userOf.value("p1"), QStringLiteral("bob"));
        QCOMPARE(userOf.value("p3"), QStringLiteral("ann"));
        // Each credit consumed its own purchase.
        QStringList consumed = _purchases->consumed();
        consumed.sort();
        QCOMPARE(consumed, (QStringList{"p1:{\"signature\":\"s+/=t1\",\"token\":\"t1\"}",
                                        "p3:{\"signature\":\"s+/=t3\",\"token\":\"t3\"}"}));
        QVERIFY(_purchases->pending.isEmpty());
        // There is one box for both purchases, and it shows whichever credit was answered last.
        QVERIFY(boxText() == success("100") || boxText() == success("300"));
    }

    void creditAfterTheStoreClosed() {
        // Opened and closed through the entry object, which drops the store at once.
        _web->setReply(CREDIT, QStringLiteral("p1 900"));
        _web->setReply(PACKAGES, packageList({package("p1", "true")}));
        auto *root = new quarlixPoker;
        _scene->addItem(root);
        root->onStageResize(800, 480);
        root->handleLine(QStringLiteral("hideFrontpage"));
        root->handleLine(QStringLiteral("openPaymentWindow"));
        _store = qobject_cast<PaymentWindow *>(root->paymentWindow());
        QVERIFY(_store);
        QCOMPARE(_store->scenePos(), QPointF(0, 50));
        toDetails();
        QVERIFY(!QTest::currentTestFailed());
        tap(tile("p1"));
        // The success starts the credit request and the next line closes the store without
        // waiting, so the reply finds the store already dropped.
        _purchases->succeed(QStringLiteral("p1"), receipt(QStringLiteral("t9")));
        tap(_store->closeButton());
        QVERIFY(!root->paymentWindow());
        // The credit's reply comes after the close: the purchase is still consumed.
        QTRY_COMPARE_WITH_TIMEOUT(_purchases->consumed().size(), 1, GENEROUS_WAIT_MS);
        QVERIFY(_purchases->pending.isEmpty());
        // The dropped store stays alive until its credit has been dealt with, then goes away by
        // itself. The check that follows needs it gone.
        QTRY_VERIFY_WITH_TIMEOUT(!_store, GENEROUS_WAIT_MS);
        // A purchase that goes through after the close is not heard: it stays pending.
        _purchases->succeed(QStringLiteral("p1"), receipt(QStringLiteral("t10")));
        QTest::qWait(50);
        QCOMPARE(_web->requestsTo(CREDIT).size(), 1);
        // This is the "t10" purchase. Left pending, it can be credited when a store is opened
        // again.
        QCOMPARE(_purchases->pending.size(), 1);
        _scene->removeItem(root);
        delete root;
    }

    void notificationsAndBoxes() {
        open();
        toDetails();
        QVERIFY(!QTest::currentTestFailed());
        _purchases->enable();
        // Neither becoming available nor failing to fetch details opens a box; a failed purchase
        // does.
        _purchases->failDetails();
        QCOMPARE(boxText(), QStringLiteral("-"));
        _purchases->fail();
        QCOMPARE(boxText(), error());
        QPointer<PaymentDialog> first = _store->paymentDialog();
        _purchases->disable();
        // The open box is reused and gets the new text, so messages do not pile up on top of one
        // another.
        QCOMPARE(_store->paymentDialog(), first.data());
        QCOMPARE(boxText(), Lang::getLang(QStringLiteral("payment_cancelled")));
        // The box lies above the tiles and centred; OK removes it.
        QCOMPARE(first->pos(), QPointF(250, 140));
        tap(first->okButton());
        QCOMPARE(boxText(), QStringLiteral("-"));
        // paymentDialog() is empty right after the tap, but the box itself is deleted a little
        // later, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!first, GENEROUS_WAIT_MS);
        _purchases->fail();
        QVERIFY(_store->paymentDialog());
        // A tap on a tile while the box is open still buys; "buy" keeps the box.
        tap(tile("p1"));
        QCOMPARE(_purchases->calls.last(), QStringLiteral("purchase:p1"));
        QVERIFY(_store->paymentDialog());
        tap(_store->closeButton());
        QCOMPARE(_lines, QStringList{"closePaymentWindow"});
    }

    void withoutPurchaseService() {
        _purchases->supported = false;
        open();
        QTRY_COMPARE_WITH_TIMEOUT(_store->paymentElements().size(), 3, GENEROUS_WAIT_MS);
        // The list and the timer work as usual; what must not happen is a call to the unsupported
        // service, either from the timer or from a tap on a tile.
        QVERIFY(_store->productInfoTimer()->isActive());
        _store->productInfoTimer()->start(0);
        QTest::qWait(50);
        tap(tile("p1"));
        QVERIFY(_purchases->calls.isEmpty());
        for (PaymentElement *t : _store->paymentElements())
            QVERIFY(!t->isEnabled());
    }

    // A list that never comes says so in the error box, over an empty store.
    void listFails_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("http error") << "status";
        QTest::newRow("host unreachable") << "unreachable";
        QTest::newRow("certificate refused") << "certificate";
    }
    void listFails() {
        QFETCH(QString, how);
        TestCertificates certificates;
        FakePictureHost secure;
        BuildSettings s = BuildSettings::current();
        if (how == "status") {
            _web->setStatus(PACKAGES, 500);
        } else if (how == "unreachable") {
            // Nothing is expected to listen on port 1 of the local machine, so the connection is
            // refused without any outside host being involved.
            s.paymentUrl = QStringLiteral("https://127.0.0.1:1");
        } else {
            // A host whose authority the client does not trust.
            QVERIFY2(certificates.make(), qPrintable(certificates.error()));
            QVERIFY(secure.start(certificates.serverCertificate(), certificates.serverKey()));
            s.paymentUrl = secure.url();
        }
        // The store takes its payment address from these settings, so they have to be set before
        // open().
        BuildSettings::setForTest(s);
        open();
        QTRY_COMPARE_WITH_TIMEOUT(_lines, QStringList{"checkConnection"}, GENEROUS_WAIT_MS);
        QVERIFY(_store->paymentElements().isEmpty());
        // Without a list there are no products to ask about, so the timer for the details must not
        // have been started.
        QVERIFY(!_store->productInfoTimer()->isActive());
        QVERIFY(_store->paymentDialog());
        QCOMPARE(_store->paymentDialog()->messageType(), PaymentDialog::MESSAGE_TYPE_ERROR);
        QCOMPARE(boxText(), error());
        tap(_store->paymentDialog()->okButton());
        QVERIFY(!_store->paymentDialog());
    }
};

// Supplies main() and runs the private slots as tests. The moc output is included after it because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(tst_PaymentWindow)
#include "tst_PaymentWindow.moc"
