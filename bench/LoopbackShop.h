#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>
#include <memory>

class QTcpServer;

// A stand-in of the rebate service on loopback for the home screen: its banners, its categories and
// one page of goods, each good with a picture of its own (480 x 480 JPEG, as the marketplace serves
// them); and for the lists of "我的": one page of as many rebate orders (with those pictures),
// distribution orders and team members. It answers on a thread of its own, so that serving costs the
// measured main thread nothing.
class LoopbackShop
{
public:
    explicit LoopbackShop(int goods);
    ~LoopbackShop();

    // The service's base address, as the app's setting takes it.
    QString baseUrl() const;

private:
    QByteArray replyTo(const QByteArray& target) const;
    QByteArray goodsPage() const;
    QByteArray ordersPage() const;
    QByteArray distributionOrdersPage() const;
    QByteArray teamPage() const;
    QByteArray slides() const;
    QString pictureUrl(const QString& name) const;
    void serve();

    int goods_;
    quint16 port_ = 0;
    QThread thread_;
    QTcpServer* server_ = nullptr;
};
