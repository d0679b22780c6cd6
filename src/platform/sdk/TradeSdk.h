#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The shopping platform's trade SDK: its set-up. Showing pages and reporting trades come with the
// screens that buy.
class TradeSdk : public QObject
{
public:
    struct TaokeParams
    {
        QString pid;
        QString unionId;
        QString subPid;
    };

    static TradeSdk& shared();

    void setEnvironment(int environment) { environment_ = environment; }
    // Initialises with the app key; exactly one callback runs, on a later turn of the event loop.
    void asyncInit(const QString& appKey, std::function<void()> success,
                   std::function<void(const QString&)> failure);
    void setDebugLogOpen(bool open) { debugLog_ = open; }
    void setTaokeParams(const TaokeParams& params) { taokeParams_ = params; }
    void setOpenByH5(bool inAppPages) { openByH5_ = inAppPages; }

    int environment() const { return environment_; }
    bool isInitialised() const { return initialised_; }
    bool isDebugLogOpen() const { return debugLog_; }
    TaokeParams taokeParams() const { return taokeParams_; }
    bool opensByH5() const { return openByH5_; }

private:
    int environment_ = 0;
    bool initialised_ = false;
    bool debugLog_ = false;
    TaokeParams taokeParams_;
    bool openByH5_ = false;
};
