/*
 * Reads the sandbox's lost orders from its log, polling while the line may not be written yet,
 * then posts them as one signed form for the demo user and judges the sandbox's JSON reply by its
 * success field. Each step blocks: the poll sleeps the thread, and the post runs a local event
 * loop until the reply ends or ten seconds pass.
 */
#include "tap/DemoOrders.h"

#include "drive/DemoUser.h"
#include "platform/foundation/Log.h"
#include "platform/net/HttpClient.h"
#include "service/Times.h"
#include "startup/SandboxProcess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace DemoOrders {

namespace {
const QString kListed = QStringLiteral("lost orders to claim: ");

constexpr int kListedTimeoutMs = 5000;
constexpr int kPollMs = 20;

QStringList listedIn(const QString& sandboxDataDir)
{
    // Takes what follows the prefix in the logged line and splits it on comma and space, dropping
    // empty pieces, so a line that names no orders gives an empty list.
    return SandboxProcess::logLine(sandboxDataDir, kListed)
        .mid(kListed.size())
        .split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// The sandbox writes its log a turn of its event loop after each line, so the line may come late.
QStringList lostOrders(const QString& sandboxDataDir)
{
    QStringList orders = listedIn(sandboxDataDir);
    // Polls every 20 ms for up to five seconds, about 250 reads, and stops as soon as a read names
    // any order.
    for (const QDeadlineTimer deadline(kListedTimeoutMs); orders.isEmpty() && !deadline.hasExpired();) {
        QThread::msleep(kPollMs);
        orders = listedIn(sandboxDataDir);
    }
    return orders;
}

QByteArray formOf(const QVariantMap& fields)
{
    HttpClient::Fields pairs;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        pairs.append({it.key(), it.value().toString()});
    return HttpClient::formEncode(pairs);
}

// The reply's body, once it is in (empty after ten seconds).
QByteArray post(const QString& url, const QByteArray& form)
{
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = network.post(request, form);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Whichever comes first, the reply's end or the ten-second timer, quits the loop; an
    // unfinished reply then gives an empty body, so the caller sees no success.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->isFinished() ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return body;
}
} // namespace

bool recordLostOrders(const QString& sandboxDataDir, const QString& baseUrl)
{
    const QStringList orders = lostOrders(sandboxDataDir);
    if (orders.isEmpty()) {
        std::fprintf(stderr, "the sandbox named no lost orders\n");
        return false;
    }
    // The signing writes its pieces to the debug log.
    Log::setEnabled(false);
    // All the order ids go in one oid field, joined by commas inside parentheses; for example, 11
    // and 12 give "(11,12)".
    const QVariantMap fields =
        Times::signedFields({{QStringLiteral("token"), DemoUser::kToken},
                             {QStringLiteral("oid"), QStringLiteral("(%1)").arg(orders.join(u','))}});
    const QByteArray body =
        post(baseUrl + QStringLiteral("mod=appapi&act=tborder&ctrl=record"), formOf(fields));
    const QJsonValue success = QJsonDocument::fromJson(body).object().value(QStringLiteral("success"));
    // Only a success value of 1 counts; a missing field or a body that is not JSON reads as 0 and
    // is refused.
    if (success.toInt() == 1)
        return true;
    std::fprintf(stderr, "the sandbox did not record the orders: %s\n", body.constData());
    return false;
}

} // namespace DemoOrders
