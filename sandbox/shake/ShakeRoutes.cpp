/*
 * Serves the three shake endpoints on top of ShakeRecords and the shared goods catalogue. A shake
 * request bumps the user's draw number, picks a good from it and saves the pair. A message request
 * turns the last saved draw into a result, after checking the count since the start of today,
 * Beijing time, against kDailyLimit. The record request lists the stored results. Each handler
 * first resolves the token to a user and refuses without one, then opens a fresh ShakeRecords on
 * the request's database.
 */
#include "sandbox/shake/ShakeRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsRecords.h"
#include "sandbox/shake/ShakeRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace ShakeRoutes {

namespace {
// Step between one user's successive draws through the list of goods on sale.
constexpr int kStride = 53;

// Epoch seconds, the unit ShakeRecords stores and compares.
qint64 now()
{
    return Clock::current().nowMs() / 1000;
}

// The id of the user the request's "token" field belongs to, or nothing when no account matches
// it.
std::optional<qint64> userOf(const ApiRequest& request)
{
    const auto user = request.context().accounts().userForToken(request.field(QStringLiteral("token")));
    if (!user)
        return std::nullopt;
    return user->id;
}

// Builds a new store for each request, so its constructor's CREATE TABLE IF NOT EXISTS statements
// run every time.
ShakeRecords records(const ApiRequest& request)
{
    return ShakeRecords(request.context().database().handle());
}

// The good of the user's n-th draw among the goods on sale, or nullptr when none is: the users start
// at different places, and the long stride keeps the goods of draws in a row apart.
const SampleGood* drawn(qint64 userId, int number, qint64 at)
{
    QList<const SampleGood*> onSale;
    for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
        if (!good.startsLater(at))
            onSale.append(&good);
    }
    if (onSale.isEmpty())
        return nullptr;
    // With 10 goods on sale, user 2 at draw 1 gets index (74 + 53) % 10 = 7, and at draw 2 gets
    // (74 + 106) % 10 = 0. The list is rebuilt from the moment given, so the same number can land
    // on another good once a later-starting good goes on sale.
    return onSale.at((userId * 37 + qint64(number) * kStride) % onSale.size());
}

// The keys the shake screen reads, as the goods lists write them.
QJsonObject drawnRecord(const SampleGood& good, const SandboxContext& context, qint64 at)
{
    const QJsonObject full = GoodsRecords::full(good, context, at);
    QJsonObject record;
    // Only these keys are copied from the full record. QJsonObject drops a key whose value is
    // undefined, so a key the full record lacks is simply left out.
    for (const char* key : {"id", "kelm_id", "goods_title", "goods_price", "goods_cost_price", "commission",
                            "returnfb", "highcommission_wap_url", "shop_id", "yhq_price", "jd_url"})
        record.insert(QLatin1String(key), full.value(QLatin1String(key)));
    // The shake screen reads the image and pay price under other names than the goods list, so
    // these two are renamed.
    record.insert(QStringLiteral("goods_img_max"), full.value(QStringLiteral("goods_img")));
    record.insert(QStringLiteral("qh_money"), full.value(QStringLiteral("payPrice")));
    return record;
}

ApiReply shake(const ApiRequest& request)
{
    const std::optional<qint64> user = userOf(request);
    if (!user)
        return ApiReply::refusal(QStringLiteral("请先登录"));
    ShakeRecords store = records(request);
    // The number rises on every shake request, including those the screen sends on opening, so
    // successive requests walk on through the user's order.
    const int number = store.lastDraw(*user).number + 1;
    const SampleGood* good = drawn(*user, number, now());
    if (!good)
        return ApiReply::refusal(QStringLiteral("暂时没有可摇的商品"));
    // The draw is saved before the reply, so the next message request finds exactly this good as
    // the last draw.
    if (!store.saveDraw(*user, {number, good->idText()}))
        return ApiReply::refusal(QStringLiteral("摇奖失败，请稍后再试"));
    return ApiReply::success(drawnRecord(*good, request.context(), now()));
}

qint64 startOfToday()
{
    // Midnight of today in Beijing time, as epoch seconds: the lower bound for the daily count.
    return BeijingTime::startOfDay(now());
}

ApiReply shakeMessage(const ApiRequest& request)
{
    const std::optional<qint64> user = userOf(request);
    if (!user)
        return ApiReply::refusal(QStringLiteral("请先登录"));
    ShakeRecords store = records(request);
    const ShakeRecords::Draw draw = store.lastDraw(*user);
    // The request is refused when the catalogue has no good with the last draw's id.
    const SampleGood* good = GoodsCatalogue::shared().byId(draw.goodsId);
    if (!good)
        return ApiReply::refusal(QStringLiteral("请先摇一摇"));
    // The count excludes the result about to be added. With kDailyLimit 5, a user at 4 goes on and
    // is told none are left (5 - 4 - 1 = 0); a user at 5 is refused.
    const int today = store.resultsSince(*user, startOfToday());
    if (today >= kDailyLimit)
        return ApiReply::refusal(QStringLiteral("今天的摇奖次数已用完，明天再来吧~"));
    // The history line names the good and its rebate, formatted from cents by SampleGood::money.
    const QString info =
        QStringLiteral("摇中%1，返%2元").arg(good->label, SampleGood::money(good->rebateCents()));
    if (!store.addResult(*user, good->idText(), info, now()))
        return ApiReply::refusal(QStringLiteral("摇奖失败，请稍后再试"));
    const int left = kDailyLimit - today - 1;
    const QString message = left > 0
                                ? QStringLiteral("恭喜你摇中%1！今天还能摇%2次").arg(good->label).arg(left)
                                : QStringLiteral("恭喜你摇中%1！今天的机会用完了").arg(good->label);
    return ApiReply::success(QJsonObject{{QStringLiteral("r_message"), message}});
}

ApiReply shakeRecord(const ApiRequest& request)
{
    const std::optional<qint64> user = userOf(request);
    if (!user)
        return ApiReply::refusal(QStringLiteral("请先登录"));
    QJsonArray rows;
    // Every row has the same shape. The status fields are always "1", and uid and id are sent as
    // strings. data carries the goods id, and time is the stored second formatted in Beijing time.
    for (const ShakeRecords::Result& result : records(request).results(*user)) {
        rows.append(QJsonObject{{QStringLiteral("audit_status"), QStringLiteral("1")},
                                {QStringLiteral("uid"), QString::number(*user)},
                                {QStringLiteral("time"),
                                 BeijingTime::text(result.shakenAt, QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                                {QStringLiteral("id"), QString::number(result.id)},
                                {QStringLiteral("data"), result.goodsId},
                                {QStringLiteral("status"), QStringLiteral("1")},
                                {QStringLiteral("type"), QStringLiteral("1")},
                                {QStringLiteral("info"), result.info}});
    }
    return ApiReply::success(rows);
}
} // namespace

// Binds the three handlers to their act/ctrl keys.
void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=shake"), &shake);
    router.add(QStringLiteral("act=api&ctrl=shakemessage"), &shakeMessage);
    router.add(QStringLiteral("act=api&ctrl=shakerecord"), &shakeRecord);
}

} // namespace ShakeRoutes
