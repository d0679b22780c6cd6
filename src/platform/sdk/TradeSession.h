#pragma once

#include <QDateTime>
#include <QString>

// The user signed in to the shopping platform through the trade SDK's login.
struct TradeSession
{
    QString userId;
    QString nick;
    QString avatarUrl;
    QDateTime loginTime;

    bool operator==(const TradeSession&) const = default;
};
