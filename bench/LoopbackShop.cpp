#include "LoopbackShop.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {
constexpr int kPictureSide = 480;
constexpr int kBanners = 3;

QByteArray jpeg(int number)
{
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(number * 37 % 360, 160, 230));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("sans"), 96, QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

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

QByteArray response(const QByteArray& type, const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" +
           body;
}

// The request line's target once the whole request (headers and form body) is in, else empty.
QByteArray completeRequest(QByteArray& pending)
{
    const qsizetype headersEnd = pending.indexOf("\r\n\r\n");
    if (headersEnd < 0)
        return {};
    qsizetype length = 0;
    for (const QByteArray& line : pending.left(headersEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    if (pending.size() < headersEnd + 4 + length)
        return {};
    const QByteArray target = pending.left(pending.indexOf('\r')).split(' ').value(1);
    pending.remove(0, headersEnd + 4 + length);
    return target;
}
} // namespace

LoopbackShop::LoopbackShop(int goods) : goods_(goods)
{
    serve();
}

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
    server_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, server_, &QObject::deleteLater);
    QObject::connect(server_, &QTcpServer::newConnection, server_, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            auto pending = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
                pending->append(socket->readAll());
                for (QByteArray target = completeRequest(*pending); !target.isEmpty();
                     target = completeRequest(*pending))
                    socket->write(replyTo(target));
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    thread_.start();
}

QString LoopbackShop::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/?").arg(port_);
}

QString LoopbackShop::pictureUrl(const QString& name) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(name);
}

QByteArray LoopbackShop::replyTo(const QByteArray& target) const
{
    const QUrl url(QString::fromLatin1(target));
    // Drawn when asked for and not kept, so that the shop adds nothing to the memory the app is measured by.
    static const QRegularExpression picture(QStringLiteral("^/(goods|banner)/(\\d+)\\.jpg$"));
    if (const QRegularExpressionMatch match = picture.match(url.path()); match.hasMatch())
        return response("image/jpeg", jpeg(match.captured(2).toInt() +
                                           (match.captured(1) == QLatin1String("banner") ? goods_ : 0)));
    const QString ctrl = QUrlQuery(url).queryItemValue(QStringLiteral("ctrl"));
    if (ctrl == QLatin1String("getgoods"))
        return response("application/json", goodsPage());
    if (ctrl == QLatin1String("getOrder"))
        return response("application/json", ordersPage());
    if (ctrl == QLatin1String("order"))
        return response("application/json", distributionOrdersPage());
    if (ctrl == QLatin1String("qdcy"))
        return response("application/json", teamPage());
    if (ctrl == QLatin1String("getSlides"))
        return response("application/json", slides());
    if (ctrl == QLatin1String("getCates"))
        return response(
            "application/json",
            envelope(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("1")},
                                            {QStringLiteral("category_name"), QStringLiteral("精选")}}}));
    return response("application/json", envelope(QJsonArray()));
}

// Every good on the first page, so that the grid holds them all at once; later pages are empty.
QByteArray LoopbackShop::goodsPage() const
{
    QJsonArray rows;
    for (int i = 0; i < goods_; ++i) {
        rows.append(
            QJsonObject{{QStringLiteral("id"), QString::number(48210 + i)},
                        {QStringLiteral("shop_id"), QString::number(1 + i % 3)},
                        {QStringLiteral("goods_title"),
                         QStringLiteral("夏季新款纯棉短袖T恤男士宽松圆领半袖打底衫 %1 号").arg(i)},
                        {QStringLiteral("goods_price"), QString::number(19.9 + i * 0.7, 'f', 2)},
                        {QStringLiteral("fcommission"), QString::number(1.2 + i % 9, 'f', 2)},
                        {QStringLiteral("yhq_price"),
                         i % 4 == 0 ? QStringLiteral("0.00") : QStringLiteral("%1.00").arg(5 + i % 20)},
                        {QStringLiteral("start_time"),
                         i % 10 == 0 ? QStringLiteral("4102444800") : QStringLiteral("1500000000")},
                        {QStringLiteral("djs_time"), QStringLiteral("明日10:00开抢")},
                        {QStringLiteral("goods_img"), pictureUrl(QStringLiteral("/goods/%1.jpg").arg(i))}});
    }
    return envelope(rows);
}

// Only the first page has orders, so that the list holds them all at once.
QByteArray LoopbackShop::ordersPage() const
{
    static const QString states[] = {QStringLiteral("未到账"), QStringLiteral("已到账"),
                                     QStringLiteral("待付款"), QStringLiteral("订单失效")};
    QJsonArray rows;
    for (int i = 0; i < goods_; ++i) {
        rows.append(
            QJsonObject{{QStringLiteral("orderId"), QString::number(286540193726184000 + i)},
                        {QStringLiteral("is_daozhang"), states[i % 4]},
                        {QStringLiteral("gid"), QString::number(48210 + i)},
                        {QStringLiteral("goods_img"), pictureUrl(QStringLiteral("/goods/%1.jpg").arg(i))},
                        {QStringLiteral("createDate"), QString::number(1765700000 + i * 60)},
                        {QStringLiteral("returnfb"), QString::number(0.5 + i % 30 * 0.37, 'f', 2)},
                        {QStringLiteral("goodsInfo"),
                         QStringLiteral("夏季新款纯棉短袖T恤男士宽松圆领半袖打底衫 %1 号").arg(i)},
                        {QStringLiteral("ads_name"), QStringLiteral("衣见倾心旗舰店")},
                        {QStringLiteral("yhq_price"), QStringLiteral("0.00")},
                        {QStringLiteral("shop_id"), QStringLiteral("1")}});
    }
    return envelope(rows);
}

QByteArray LoopbackShop::distributionOrdersPage() const
{
    QJsonArray rows;
    for (int i = 0; i < goods_; ++i) {
        rows.append(QJsonObject{
            {QStringLiteral("time"), QStringLiteral("2026-12-01 10:%1").arg(i % 60, 2, 10, QChar('0'))},
            {QStringLiteral("type"), QStringLiteral("已付款")},
            {QStringLiteral("commission"), QString::number(0.2 + i % 40 * 0.11, 'f', 2)},
            {QStringLiteral("nickname"), QStringLiteral("购物小能手%1").arg(i)},
            {QStringLiteral("lv"), QStringLiteral("一级")},
            {QStringLiteral("orderId"), QString::number(286540193726184000 + i)}});
    }
    return textEnvelope(rows);
}

QByteArray LoopbackShop::teamPage() const
{
    QJsonArray rows;
    for (int i = 0; i < goods_; ++i) {
        rows.append(QJsonObject{
            {QStringLiteral("id"), QString::number(2 + i)},
            {QStringLiteral("nickname"), QStringLiteral("返利新人%1").arg(i)},
            {QStringLiteral("phone"), QStringLiteral("137****%1").arg(i % 10000, 4, 10, QChar('0'))},
            {QStringLiteral("time"), QStringLiteral("2026-11-%1").arg(1 + i % 28, 2, 10, QChar('0'))},
            {QStringLiteral("j_commission"), QString::number(i % 50 * 0.9, 'f', 2)},
            {QStringLiteral("count"), QString::number(i % 7)}});
    }
    return textEnvelope(QJsonObject{{QStringLiteral("list"), rows}});
}

QByteArray LoopbackShop::slides() const
{
    QJsonArray rows;
    for (int i = 0; i < kBanners; ++i)
        rows.append(QJsonObject{{QStringLiteral("img"), pictureUrl(QStringLiteral("/banner/%1.jpg").arg(i))},
                                {QStringLiteral("url"), QString()}});
    return envelope(rows);
}
