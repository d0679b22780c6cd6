#pragma once

#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

// An order screen in a navigation stack of the window, talking to a scripted service.
class OrderScreenTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // A plain screen underneath, as "我的" is: it leaves the HUD of the screen pushed over it alone.
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    }

    void TearDown() override
    {
        settle();
        UiTest::TearDown();
    }

    // Every request on its way is answered, so that no late reply reaches the next test.
    static void settle()
    {
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        processEvents();
    }

    QList<ScriptedServer::Request> requestsOf(const QString& requestString) const
    {
        QList<ScriptedServer::Request> found;
        for (const ScriptedServer::Request& request : server.requests()) {
            if (request.requestString == requestString)
                found.append(request);
        }
        return found;
    }

    bool serverSees(const QString& requestString, int count) const
    {
        return waitFor([&] { return requestsOf(requestString).size() >= count; }) &&
               requestsOf(requestString).size() == count;
    }

    static QJsonValue withNumber(const char* text, const QString& n)
    {
        return QString(QString::fromUtf8(text) + n);
    }

    // An order as the service lists it; the number says which.
    static QJsonObject order(int number, const QString& is_daozhang = QStringLiteral("未到账"))
    {
        const QString n = QString::number(number);
        return {{"status", "1"},
                {"orderId", withNumber("28654019372618", n)},
                {"is_daozhang", is_daozhang},
                {"goodsId", withNumber("5500", n)},
                {"gid", withNumber("100", n)},
                {"goods_img", ""},
                {"createDate", "1765700000"},
                {"orderType", "1"},
                {"returnfb", "3.50"},
                {"goodsInfo", withNumber("纯棉短袖T恤", n)},
                {"ads_name", "衣见倾心"},
                {"highcommission_wap_url",
                 withNumber("http://127.0.0.1:9/?mod=wap&act=taobao&ctrl=item&id=5500", n)},
                {"yhq_price", "0.00"},
                {"shop_id", "1"},
                {"jd_url", ""},
                {"o_price", "39.90"}};
    }

    static QByteArray reply(const QJsonArray& rows)
    {
        return QJsonDocument(QJsonObject{{"success", 1}, {"data", rows}}).toJson(QJsonDocument::Compact);
    }

    static QByteArray replyOf(int count)
    {
        QJsonArray rows;
        for (int i = 1; i <= count; ++i)
            rows.append(order(i));
        return reply(rows);
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};
