#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

class QJsonObject;
class QTcpServer;
class QUrlQuery;
class SandboxPictures;

// A stand-in of the rebate service on loopback for the goods grids: its banners, its categories and
// as many goods as it is made with, each good with the picture the sandbox draws for it; and for the
// lists of "我的", the demo user's profile and as many rebate orders (with those pictures), distribution
// orders and team members. Every list comes a page at a time, as the app asks for it ("p" or "page_no", and
// "page_size" or 10 rows). It answers on a thread of its own, so that serving costs the measured main thread
// nothing.
class LoopbackShop
{
public:
    LoopbackShop(int goods, const SandboxPictures& pictures);
    ~LoopbackShop();

    // The service's base address, as the app's setting takes it.
    QString baseUrl() const;

private:
    QByteArray replyTo(const QByteArray& target, const QUrlQuery& form) const;
    QByteArray slides() const;
    static QJsonObject profile();
    void serve();

    int goods_;
    const SandboxPictures& pictures_;
    quint16 port_ = 0;
    QThread thread_;
    QTcpServer* server_ = nullptr;
};
