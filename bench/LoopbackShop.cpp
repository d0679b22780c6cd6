/*
 * Serves goods, rebate orders, distribution orders, team members, a profile, banners and a
 * category over HTTP on loopback. serve() starts listening on the constructing thread, so port_ is
 * known at once, then moves the server to thread_. There each connection's bytes gather in a
 * buffer until completeRequest cuts a whole request off its front, and replyTo chooses the reply
 * by the target's "ctrl" and pages the rows by the form body. pictures_ is a reference read on the
 * server thread, so the SandboxPictures must outlive the shop.
 */
#include "LoopbackShop.h"

#include "SandboxPictures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <algorithm>
#include <functional>
#include <optional>

namespace {
constexpr int kBanners = 3;
constexpr int kPageSize = 10;

// A request cut from a connection's bytes: the request line's target (path and query) and the body
// read as a URL-encoded form.
struct Request
{
    QByteArray target;
    QUrlQuery form;
};

// The rows [first, end) of a page.
struct Page
{
    int first;
    int end;
};

// Wraps data as the app's replies come: success as the number 1 beside data, in compact JSON.
QByteArray envelope(const QJsonValue& data)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), 1}, {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

// The distribution requests say success as text.
QByteArray textEnvelope(const QJsonValue& data)
{
    return QJsonDocument(
               QJsonObject{{QStringLiteral("success"), QStringLiteral("1")}, {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

// A whole 200 reply; Content-Length tells the client where the body ends on a connection that
// stays open.
QByteArray response(const QByteArray& type, const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" +
           body;
}

QByteArray json(const QByteArray& body)
{
    return response("application/json", body);
}

// The request line's target and its form body once the whole request is in, else nothing.
std::optional<Request> completeRequest(QByteArray& pending)
{
    // Nothing until the blank line that ends the headers has arrived.
    const qsizetype headersEnd = pending.indexOf("\r\n\r\n");
    if (headersEnd < 0)
        return std::nullopt;
    qsizetype length = 0;
    // Header names match without regard to case, and the value starts after the 15 characters of
    // "content-length:"; with no such header the body counts as empty.
    for (const QByteArray& line : pending.left(headersEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // The body may still be on its way: headers ending at 120 with Content-Length 30 need 120 + 4
    // + 30 = 154 bytes before the request is cut.
    if (pending.size() < headersEnd + 4 + length)
        return std::nullopt;
    // The target is the second space-separated word of the first line, the one between the method
    // and the protocol.
    Request request{pending.left(pending.indexOf('\r')).split(' ').value(1),
                    QUrlQuery(QString::fromUtf8(pending.mid(headersEnd + 4, length)))};
    // Removing what was read leaves a pipelined next request at the front for the caller's loop.
    pending.remove(0, headersEnd + 4 + length);
    return request;
}

// The page the form asks for, from 1: "p" (a search says "page_no") of "page_size" rows, else of 10.
Page pageOf(const QUrlQuery& form, int rows)
{
    const QString number = form.hasQueryItem(QStringLiteral("p"))
                               ? form.queryItemValue(QStringLiteral("p"))
                               : form.queryItemValue(QStringLiteral("page_no"));
    const int size = form.hasQueryItem(QStringLiteral("page_size"))
                         ? form.queryItemValue(QStringLiteral("page_size")).toInt()
                         : kPageSize;
    // Page 3 of 10 over 25 rows: first is 20, and end clamps 30 to 25. A missing or zero page
    // number counts as page 1, and a page past the end gives first = end = rows, an empty page.
    const int first = std::clamp((std::max(1, number.toInt()) - 1) * size, 0, rows);
    return {first, std::clamp(first + size, first, rows)};
}

// Builds a page's rows by index with whichever row maker the ctrl needs.
QJsonArray rowsOf(Page page, const std::function<QJsonObject(int)>& row)
{
    QJsonArray rows;
    for (int i = page.first; i < page.end; ++i)
        rows.append(row(i));
    return rows;
}

QString goodsTitle(int i)
{
    return QStringLiteral("夏季新款纯棉短袖T恤男士宽松圆领半袖打底衫 %1 号").arg(i);
}

// Its fields cycle with i: every fourth good has a coupon price of 0.00, every tenth another start
// time, and the picture is the sandbox's for that index.
QJsonObject goodRow(int i, const SandboxPictures& pictures)
{
    return {{QStringLiteral("id"), QString::number(48210 + i)},
            {QStringLiteral("shop_id"), QString::number(1 + i % 3)},
            {QStringLiteral("goods_title"), goodsTitle(i)},
            {QStringLiteral("goods_price"), QString::number(19.9 + i * 0.7, 'f', 2)},
            {QStringLiteral("fcommission"), QString::number(1.2 + i % 9, 'f', 2)},
            {QStringLiteral("yhq_price"),
             i % 4 == 0 ? QStringLiteral("0.00") : QStringLiteral("%1.00").arg(5 + i % 20)},
            {QStringLiteral("start_time"),
             i % 10 == 0 ? QStringLiteral("4102444800") : QStringLiteral("1500000000")},
            {QStringLiteral("djs_time"), QStringLiteral("明日10:00开抢")},
            {QStringLiteral("goods_img"), pictures.goodsPicture(i)}};
}

// The order for the good of the same index, with its picture; its state cycles through the four in
// the table.
QJsonObject orderRow(int i, const SandboxPictures& pictures)
{
    static const QString states[] = {QStringLiteral("未到账"), QStringLiteral("已到账"),
                                     QStringLiteral("待付款"), QStringLiteral("订单失效")};
    return {{QStringLiteral("orderId"), QString::number(286540193726184000 + i)},
            {QStringLiteral("is_daozhang"), states[i % 4]},
            {QStringLiteral("gid"), QString::number(48210 + i)},
            {QStringLiteral("goods_img"), pictures.goodsPicture(i)},
            {QStringLiteral("createDate"), QString::number(1765700000 + i * 60)},
            {QStringLiteral("returnfb"), QString::number(0.5 + i % 30 * 0.37, 'f', 2)},
            {QStringLiteral("goodsInfo"), goodsTitle(i)},
            {QStringLiteral("ads_name"), QStringLiteral("衣见倾心旗舰店")},
            {QStringLiteral("yhq_price"), QStringLiteral("0.00")},
            {QStringLiteral("shop_id"), QStringLiteral("1")}};
}

// The distribution order and team member rows are text only, without pictures.
QJsonObject distributionOrderRow(int i)
{
    return {{QStringLiteral("time"), QStringLiteral("2026-12-01 10:%1").arg(i % 60, 2, 10, QChar('0'))},
            {QStringLiteral("type"), QStringLiteral("已付款")},
            {QStringLiteral("commission"), QString::number(0.2 + i % 40 * 0.11, 'f', 2)},
            {QStringLiteral("nickname"), QStringLiteral("购物小能手%1").arg(i)},
            {QStringLiteral("lv"), QStringLiteral("一级")},
            {QStringLiteral("orderId"), QString::number(286540193726184000 + i)}};
}

QJsonObject memberRow(int i)
{
    return {{QStringLiteral("id"), QString::number(2 + i)},
            {QStringLiteral("nickname"), QStringLiteral("返利新人%1").arg(i)},
            {QStringLiteral("phone"), QStringLiteral("137****%1").arg(i % 10000, 4, 10, QChar('0'))},
            {QStringLiteral("time"), QStringLiteral("2026-11-%1").arg(1 + i % 28, 2, 10, QChar('0'))},
            {QStringLiteral("j_commission"), QString::number(i % 50 * 0.9, 'f', 2)},
            {QStringLiteral("count"), QString::number(i % 7)}};
}
} // namespace

// Listening starts here, so baseUrl can be used as soon as the shop exists.
LoopbackShop::LoopbackShop(int goods, const SandboxPictures& pictures) : goods_(goods), pictures_(pictures)
{
    serve();
}

// Ends the server thread's event loop and waits for it, so no reply is written once the shop is
// gone.
LoopbackShop::~LoopbackShop()
{
    thread_.quit();
    thread_.wait();
}

void LoopbackShop::serve()
{
    server_ = new QTcpServer;
    server_->listen(QHostAddress::LocalHost);
    port_ = server_->serverPort();
    // Moved before the thread starts, the server and the sockets it hands out belong to thread_,
    // so the connected lambdas run there.
    server_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, server_, &QObject::deleteLater);
    // The server as context makes this slot run on its thread; the loop takes every queued
    // connection, as several may be waiting when it runs.
    QObject::connect(server_, &QTcpServer::newConnection, server_, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            // Each socket gets its own buffer, kept alive by its lambda, so a request split over
            // several reads is joined.
            auto pending = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
                pending->append(socket->readAll());
                // Requests that arrived together are each answered, in order.
                for (std::optional<Request> request = completeRequest(*pending); request;
                     request = completeRequest(*pending))
                    socket->write(replyTo(request->target, request->form));
            });
            // The socket deletes itself once the app closes the connection, and its buffer goes
            // with the connection's lambda.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    thread_.start();
}

QString LoopbackShop::baseUrl() const
{
    // The address ends in '?'; replyTo takes "ctrl" from the query of each request's target.
    return QStringLiteral("http://127.0.0.1:%1/?").arg(port_);
}

QByteArray LoopbackShop::replyTo(const QByteArray& target, const QUrlQuery& form) const
{
    // Every list is paged against goods_, so orders, distribution orders and members come in the
    // same number as goods.
    const QString ctrl = QUrlQuery(QUrl(QString::fromLatin1(target))).queryItemValue(QStringLiteral("ctrl"));
    const Page page = pageOf(form, goods_);
    if (ctrl == QLatin1String("getgoods"))
        return json(envelope(rowsOf(page, [this](int i) { return goodRow(i, pictures_); })));
    if (ctrl == QLatin1String("getOrder"))
        return json(envelope(rowsOf(page, [this](int i) { return orderRow(i, pictures_); })));
    if (ctrl == QLatin1String("order"))
        return json(textEnvelope(rowsOf(page, &distributionOrderRow)));
    // Team members come in an object under "list", with success as text.
    if (ctrl == QLatin1String("qdcy"))
        return json(textEnvelope(QJsonObject{{QStringLiteral("list"), rowsOf(page, &memberRow)}}));
    if (ctrl == QLatin1String("getUserInfo"))
        return json(envelope(profile()));
    if (ctrl == QLatin1String("getSlides"))
        return json(slides());
    if (ctrl == QLatin1String("getCates"))
        return json(
            envelope(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("1")},
                                            {QStringLiteral("category_name"), QStringLiteral("精选")}}}));
    // Any other ctrl answers success with an empty array.
    return json(envelope(QJsonArray()));
}

// The demo user's profile as "我的" reads it, the same in every reply, as when nothing changed.
QJsonObject LoopbackShop::profile()
{
    return {{QStringLiteral("id"), 1},
            {QStringLiteral("nickname"), QStringLiteral("省钱达人")},
            {QStringLiteral("loginname"), QStringLiteral("13800138000")},
            {QStringLiteral("phone"), QStringLiteral("13800138000")},
            {QStringLiteral("money"), 49.5},
            {QStringLiteral("returnmoney"), QStringLiteral("201.74")},
            {QStringLiteral("commission"), 38.77},
            {QStringLiteral("integral"), 1669},
            {QStringLiteral("growth"), 997},
            {QStringLiteral("vip"), QStringLiteral("白银会员")},
            {QStringLiteral("tid"), QStringLiteral("100001")},
            {QStringLiteral("zfb_au"), QStringLiteral("demo@example.com")},
            {QStringLiteral("realname"), QStringLiteral("张三")},
            {QStringLiteral("address"), QStringLiteral("广东省深圳市南山区")},
            {QStringLiteral("sex"), 0},
            {QStringLiteral("like_count"), 3}};
}

// kBanners banners, each with the sandbox's banner picture for its index and an empty link.
QByteArray LoopbackShop::slides() const
{
    QJsonArray rows;
    for (int i = 0; i < kBanners; ++i)
        rows.append(QJsonObject{{QStringLiteral("img"), pictures_.bannerPicture(i)},
                                {QStringLiteral("url"), QString()}});
    return envelope(rows);
}
