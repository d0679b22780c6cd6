/*
 * Implements the flash sale's choices as free functions over the session list and state texts, so
 * views only read the results. Picking a session, the countdown caption and the countdown target
 * all rest on isRunning, a plain comparison with kRunning. A good's tap action rests on its state
 * text alone.
 */
#include "promotions/SecKillRules.h"

#include "platform/ui/CountdownLabel.h"
#include "promotions/KLSeckillHomeModel.h"

#include <QStringList>

namespace SecKillRules {

namespace {
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
constexpr qint64 kSecondsPerDay = 24 * 3600;
} // namespace

int selectedSessionIndex(const QList<App_Miaosha_Time>& sessions)
{
    // Later running sessions overwrite earlier ones, so states [未开始, 疯抢中, 疯抢中] give 2. With none
    // running the result stays 0, and it is also 0 for an empty list.
    int selected = 0;
    for (int i = 0; i < sessions.size(); ++i) {
        if (isRunning(sessions.at(i).str))
            selected = i;
    }
    return selected;
}

int sessionIndexAfterReload(const QList<App_Miaosha_Time>& sessions, const QString& shownTime)
{
    // A null shownTime skips the search and falls back to the default pick.
    for (int i = 0; !shownTime.isNull() && i < sessions.size(); ++i) {
        if (sessions.at(i).time == shownTime)
            return i;
    }
    return selectedSessionIndex(sessions);
}

bool isRunning(const QString& sessionState)
{
    return sessionState == kRunning;
}

bool isSoldOut(const QString& goodsState)
{
    // "己抢光" is the service's own spelling; "已抢光" the coupon goods' word for the same.
    static const QStringList soldOut{QStringLiteral("已抢完"), QStringLiteral("己抢光"),
                                     QStringLiteral("已抢光")};
    return soldOut.contains(goodsState);
}

RowAction rowAction(const QString& goodsState)
{
    if (goodsState == kBuyNow)
        return RowAction::Open;
    if (goodsState == kNotStarted)
        return RowAction::NotStarted;
    if (isSoldOut(goodsState))
        return RowAction::SoldOut;
    return RowAction::Nothing;
}

QString countdownCaption(const QString& sessionState)
{
    return isRunning(sessionState) ? kToEnd : kToStart;
}

qreal secondsToTarget(const App_Miaosha_Time& session, qint64 nowMs)
{
    const QString& target = isRunning(session.str) ? session.end_time : session.start_time;
    // Targets are seconds since 1970 as text, while nowMs is in milliseconds, hence the division.
    // A target that does not parse reads as 0, giving a large negative result.
    return target.toDouble() - nowMs / 1000.0;
}

QString countdownText(qint64 seconds)
{
    // The clock format alone would wrap at a day and show a slot two days off as hours away.
    const qint64 days = seconds / kSecondsPerDay;
    // Example: 90000 seconds gives 1 day with 3600 left over, shown as "1天 01:00:00".
    const QString time = CountdownLabel::textForSeconds(seconds % kSecondsPerDay, kTimeFormat);
    return days > 0 ? QStringLiteral("%1天 %2").arg(days).arg(time) : time;
}

QString tappedTitle(const KLSeckillHomeModel& model)
{
    return model.app_miaosha_title + QLatin1Char('\t') + model.app_miaosha_title2;
}

} // namespace SecKillRules
