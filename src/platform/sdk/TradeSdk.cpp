#include "platform/sdk/TradeSdk.h"

#include "platform/foundation/MainQueue.h"

TradeSdk& TradeSdk::shared()
{
    static TradeSdk sdk;
    return sdk;
}

void TradeSdk::asyncInit(const QString& appKey, std::function<void()> success,
                         std::function<void(const QString&)> failure)
{
    MainQueue::async(this, [this, appKey, success = std::move(success), failure = std::move(failure)] {
        initialised_ = !appKey.trimmed().isEmpty();
        if (initialised_)
            success();
        else
            failure(QStringLiteral("the app key is missing"));
    });
}
