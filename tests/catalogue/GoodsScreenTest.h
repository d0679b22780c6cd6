#pragma once

#include "kit/SuperViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

// A goods list as the screens of the catalogue are: a base screen at the root of a navigation
// stack in the window, talking to a scripted service.
class GoodsScreenTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        auto root = std::make_unique<SuperViewController>();
        list = root.get();
        nav = setRoot(std::make_unique<NavigationController>(std::move(root)));
    }

    void TearDown() override
    {
        // Every request of the test is answered before its server goes, so that no late failure
        // reaches the next test.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        UiTest::TearDown();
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

    // Lets requests that are on their way arrive at the server; true when it has seen that many.
    bool serverSees(int count) const
    {
        return waitFor([&] { return server.requestCount() >= count; }) && server.requestCount() == count;
    }

    // Gives a request that should not go out time to show up, then tells whether the count still holds.
    bool serverStillSees(int count) const
    {
        waitFor([] { return false; }, 100);
        return server.requestCount() == count;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    SuperViewController* list = nullptr;
};
