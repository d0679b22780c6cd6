#pragma once

#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

// A distribution screen pushed above a plain first screen, its requests answered by a scripted
// service for a logged-in user.
class FxScreenTest : public UiTest
{
protected:
    using Reply = ScriptedServer::Reply;

    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        LoginToken::store(QStringLiteral("tok-fx"));
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    }

    void TearDown() override
    {
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        UiTest::TearDown();
    }

    // The service's envelope with "success" as given (the text "1" for these requests).
    static QByteArray envelope(const QJsonValue& data, const QJsonValue& success = QStringLiteral("1"))
    {
        return QJsonDocument(QJsonObject{{QStringLiteral("success"), success},
                                         {QStringLiteral("data"), data},
                                         {QStringLiteral("msg"), QStringLiteral("服务说不")}})
            .toJson(QJsonDocument::Compact);
    }

    template <typename Screen> Screen* push(std::unique_ptr<Screen> screen)
    {
        Screen* pushed = screen.get();
        nav->pushViewController(std::move(screen), false);
        processEvents();
        return pushed;
    }

    // The requests of that request string, in the order they came.
    QList<ScriptedServer::Request> requestsOf(const QString& requestString) const
    {
        QList<ScriptedServer::Request> found;
        for (const ScriptedServer::Request& request : server.requests()) {
            if (request.requestString == requestString)
                found.append(request);
        }
        return found;
    }

    bool waitForRequests(const QString& requestString, int count)
    {
        return waitFor([&] { return requestsOf(requestString).size() >= count; });
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};
