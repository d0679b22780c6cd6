/*
 * Turns the time since an order was recorded into its stage. Fewer than one whole stage means
 * unpaid, fewer than three means pending, and from three on the order is in its final stage, which
 * a digit sum of its number decides. Also maps each stage to the service's text, to the statu
 * filter and to whether the rebate is known.
 */
#include "sandbox/orders/OrderStages.h"

namespace OrderStages {

namespace {
constexpr int kInvalidOneIn = 7;
constexpr qint64 kUnpaidStages = 1;
constexpr qint64 kPendingStages = 2;
} // namespace

Stage finalStage(const QString& orderId)
{
    int digits = 0;
    for (const QChar c : orderId)
        digits += c.isDigit() ? c.digitValue() : c.unicode();
    return digits % kInvalidOneIn == 0 ? Stage::Invalid : Stage::Credited;
}

Stage stageOf(const QString& orderId, qint64 recordedAt, qint64 now, qint64 stageSeconds)
{
    // A stage length of zero or less is clamped to one second, so it never divides by zero. With
    // 60-second stages, 150 seconds gives 2 stages, which is still pending. A now before
    // recordedAt gives a negative count and so Unpaid.
    const qint64 stages = (now - recordedAt) / qMax<qint64>(stageSeconds, 1);
    if (stages < kUnpaidStages)
        return Stage::Unpaid;
    if (stages < kUnpaidStages + kPendingStages)
        return Stage::Pending;
    return finalStage(orderId);
}

QString daozhangText(Stage stage)
{
    switch (stage) {
    case Stage::Unpaid:
        return QStringLiteral("待付款");
    case Stage::Pending:
        return QStringLiteral("未到账");
    case Stage::Credited:
        return QStringLiteral("已到账");
    case Stage::Invalid:
        return QStringLiteral("订单失效");
    }
    // Reached only for a value outside the four enumerators, which gets an empty text.
    return {};
}

bool matches(Stage stage, const QString& statu)
{
    if (statu == QLatin1String("1"))
        return stage == Stage::Unpaid || stage == Stage::Pending;
    if (statu == QLatin1String("2"))
        return stage == Stage::Credited;
    // Any other value, including "0" and empty, matches every stage.
    return true;
}

bool isRebateFixed(Stage stage)
{
    // Unpaid and Invalid both leave the rebate unknown.
    return stage == Stage::Pending || stage == Stage::Credited;
}

} // namespace OrderStages
