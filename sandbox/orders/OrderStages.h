#pragma once

#include <QString>

// How an order moves on the service's books, on the clock: unpaid ("待付款") for one stage, then paid
// and waiting for its rebate ("未到账") for two, then credited ("已到账") or, for about one order in
// seven, cancelled by the marketplace ("订单失效"). The length of a stage is a switch of the sandbox,
// so that a person trying the app sees an order settle within minutes.
namespace OrderStages {

inline constexpr qint64 kDefaultStageSeconds = 60;

enum class Stage { Unpaid, Pending, Credited, Invalid };

// The stage of an order recorded at recordedAt (epoch seconds) at the moment now.
Stage stageOf(const QString& orderId, qint64 recordedAt, qint64 now, qint64 stageSeconds);
// Where an order ends: cancelled or credited, fixed by its number.
Stage finalStage(const QString& orderId);
// "is_daozhang" as the service words it.
QString daozhangText(Stage stage);
// The settlement filter "statu": "1" unsettled (unpaid or pending), "2" settled (credited), any other
// value every order.
bool matches(Stage stage, const QString& statu);
// The rebate is known once the order is paid, and stays "0" for one that was cancelled.
bool isRebateFixed(Stage stage);

} // namespace OrderStages
