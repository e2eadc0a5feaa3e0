/*
 * Answers HTTP requests from two tables keyed by path, one for bodies and one for statuses. Each
 * request is parsed into a record first, then answered, then announced by a signal. A slot on that
 * signal therefore already finds the request in the list.
 */
#include "FakeWebService.h"

#include "util/BuildSettings.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>

namespace {
QList<QPair<QString, QString>> parseForm(const QByteArray &encoded) {
    QList<QPair<QString, QString>> fields;
    // Splitting empty input gives one empty piece, which would be recorded as a field with no
    // name.
    if (encoded.isEmpty()) return fields;
    for (const QByteArray &pair : encoded.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        auto decode = [](QByteArray b) {
            // Plus signs go first, so an escaped one survives: "a%2Bb+c" becomes "a+b c".
            b.replace('+', ' ');
            return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
        };
        fields.append({decode(key), decode(value)});
    }
    return fields;
}
} // namespace

QString FakeWebService::Request::field(const QString &key) const {
    // With a repeated key the first value wins; a missing key reads the same as an empty value.
    for (const auto &[k, v] : fields)
        if (k == key) return v;
    return QString();
}

FakeWebService::FakeWebService(QObject *parent) : QAbstractHttpServer(parent) {}

bool FakeWebService::start() {
    _port = listen(QHostAddress::LocalHost, 0);
    return _port != 0;
}

QString FakeWebService::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(_port); }

// Call after start(), since the address contains the port. Every other setting goes back to its
// default.
void FakeWebService::installAsSite() const {
    BuildSettings s = BuildSettings::defaults();
    s.siteUrl = url();
    s.paymentUrl = url();
    s.staticUrl = url();
    s.helpUrl = url();
    BuildSettings::setForTest(s);
}

QList<FakeWebService::Request> FakeWebService::requestsTo(const QString &path) const {
    QList<Request> list;
    for (const Request &r : _requests)
        if (r.path == path) list.append(r);
    return list;
}

bool FakeWebService::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    Request r;
    r.method = request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST") : QStringLiteral("GET");
    r.path = request.url().path();
    r.body = request.body();
    // The query stays encoded until it is split, so an escaped "&" inside a value does not cut the
    // field in two.
    r.fields = r.method == QLatin1String("POST") ? parseForm(r.body)
                                                  : parseForm(request.url().query(QUrl::FullyEncoded).toUtf8());
    _requests.append(r);
    QHttpServerResponder responder = makeResponder(request, socket);
    // A path with nothing scripted gets status 200 and an empty body, not 404.
    const int status = _statuses.value(r.path, 200);
    responder.write(_replies.value(r.path), "text/plain; charset=utf-8",
                    static_cast<QHttpServerResponder::StatusCode>(status));
    emit requestReceived(r.path);
    return true;
}

// Nothing to do here, as handleRequest() takes every request.
void FakeWebService::missingHandler(const QHttpServerRequest &, QTcpSocket *) {}
