#pragma once

#include "promotions/App_Miaosha_Time.h"

#include <QList>
#include <QString>

class KLHSecKillProudctModel;
class KLSeckillHomeModel;

// The flash sale's rules, apart from its views: which session opens, what the countdown counts to and
// shows, and what a good's state text lets the user do.
namespace SecKillRules {

inline const QString kRunning = QStringLiteral("疯抢中");
inline const QString kBuyNow = QStringLiteral("马上抢");
inline const QString kNotStarted = QStringLiteral("未开始");
inline const QString kNotStartedText = QStringLiteral("别急，活动还未开始哦!");
inline const QString kSoldOutText = QStringLiteral("亲，商品太火爆已经卖完了!");
inline const QString kToEnd = QStringLiteral("距结束:");
inline const QString kToStart = QStringLiteral("距开始:");

// The last running session, or the first when none runs.
int selectedSessionIndex(const QList<App_Miaosha_Time>& sessions);
bool isRunning(const QString& sessionState);
// After the sessions were asked for again: the session with the label shown before, or the one that
// opens when it is gone.
int sessionIndexAfterReload(const QList<App_Miaosha_Time>& sessions, const QString& shownTime);

// The texts the service and the app write for a good that is gone ("己抢光", "已抢完", "已抢光").
bool isSoldOut(const QString& goodsState);

enum class RowAction { Open, NotStarted, SoldOut, Nothing };
// What a tap on a good does, by its state text.
RowAction rowAction(const QString& goodsState);

// "距结束:" for a running session, "距开始:" for any other.
QString countdownCaption(const QString& sessionState);
// Seconds from now to the session's end when it runs, to its start otherwise; negative when past.
qreal secondsToTarget(const App_Miaosha_Time& session, qint64 nowMs);
// "HH:mm:ss", after the whole days when there is at least one ("1天 01:00:00").
QString countdownText(qint64 seconds);

// The title strip after a tap on the bar: both titles, a tab between them.
QString tappedTitle(const KLSeckillHomeModel& model);

} // namespace SecKillRules
