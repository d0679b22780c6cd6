/*
 * Serves the distribution API routes. install registers six handlers, each wrapped by forUser.
 * forUser resolves the token to a profile, builds a DistributionTree on the context's database and
 * runs ensure before the handler sees it. Handlers build their JSON from tree queries and
 * FxFigures and page long lists by "p".
 */
#include "sandbox/distribution/FxRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/distribution/FxFigures.h"
#include "sandbox/profile/ProfileLookup.h"

#include <QJsonArray>
#include <QJsonObject>

namespace FxRoutes {

namespace {
constexpr int kPageSize = 10;

qint64 nowSeconds()
{
    return Clock::current().nowMs() / 1000;
}

QString dateText(qint64 seconds, const QString& format = QStringLiteral("yyyy-MM-dd HH:mm"))
{
    return BeijingTime::text(seconds, format);
}

// "13700137000" as "137****7000".
QString maskedPhone(const QString& phone)
{
    return phone.size() < 7 ? phone : phone.left(3) + QStringLiteral("****") + phone.right(4);
}

QJsonArray page(const QJsonArray& all, const ApiRequest& request)
{
    // A missing, non-numeric or non-positive "p" means page 1. Example: p = 3 gives rows 20 to 29.
    const int p = std::max(1, request.field(QStringLiteral("p")).toInt());
    QJsonArray rows;
    // The page number is widened before multiplying so a huge p cannot overflow int.
    for (qsizetype n = qsizetype(p - 1) * kPageSize; n < all.size() && rows.size() < kPageSize; ++n)
        rows.append(all.at(n));
    return rows;
}

FxFigures figuresOf(const ApiRequest& request, const ProfileLookup& found)
{
    // When the store fails, every figure shows as zero instead of the request being refused.
    return FxFigures::forUser(request.context().database().handle(), found.user.id, nowSeconds())
        .value_or(FxFigures());
}

ApiReply centre(const ApiRequest& request, const ProfileLookup& found, DistributionTree& tree)
{
    const FxFigures figures = figuresOf(request, found);
    return ApiReply::success(QJsonObject{
        {QStringLiteral("head_img"), found.profile.headImg},
        {QStringLiteral("nickname"), found.profile.nickname},
        {QStringLiteral("commission"), amountText(found.profile.commissionCents)},
        {QStringLiteral("lj_commission"), amountText(figures.totalCents)},
        {QStringLiteral("time"), dateText(tree.joinedAt(found.user.id), QStringLiteral("yyyy-MM-dd"))}});
}

ApiReply summary(const ApiRequest& request, const ProfileLookup& found, DistributionTree&)
{
    const FxFigures figures = figuresOf(request, found);
    return ApiReply::success(
        QJsonObject{{QStringLiteral("ky_commission"), amountText(found.profile.commissionCents)},
                    {QStringLiteral("ddz_commission"), amountText(figures.awaitingCents)},
                    {QStringLiteral("success_commission"), amountText(figures.completedCents)},
                    {QStringLiteral("wjs_commission"), amountText(figures.withdrawnCents)}});
}

ApiReply income(const ApiRequest& request, const ProfileLookup& found, DistributionTree&)
{
    const FxFigures figures = figuresOf(request, found);
    return ApiReply::success(QJsonObject{{QStringLiteral("money0"), amountText(figures.totalCents)},
                                         {QStringLiteral("money1"), amountText(figures.levelCents[0])},
                                         {QStringLiteral("money2"), amountText(figures.levelCents[1])},
                                         {QStringLiteral("money3"), amountText(figures.levelCents[2])}});
}

QJsonObject row(const DistributionTree::Commission& c)
{
    return {{QStringLiteral("orderId"), c.orderId},
            {QStringLiteral("uid"), QString::number(c.buyer.id)},
            {QStringLiteral("lv"), DistributionTree::levelText(c.level)},
            {QStringLiteral("time"), dateText(c.recordedAt)},
            {QStringLiteral("return_commission"), amountText(c.commissionCents)},
            {QStringLiteral("nickname"), c.buyer.nickname}};
}

ApiReply sources(const ApiRequest& request, const ProfileLookup& found, DistributionTree& tree)
{
    QJsonArray all;
    for (const DistributionTree::Commission& c : tree.commissionsOf(found.user.id, nowSeconds()))
        all.append(row(c));
    return ApiReply::success(page(all, request));
}

ApiReply orders(const ApiRequest& request, const ProfileLookup& found, DistributionTree& tree)
{
    // Orders reach the service paid, so none waits for payment.
    const QString kind = request.field(QStringLiteral("t"));
    QJsonArray all;
    for (const DistributionTree::Commission& c : tree.commissionsOf(found.user.id, nowSeconds())) {
        const QString state = c.completed ? QStringLiteral("3") : QStringLiteral("2");
        // An empty kind or "0" keeps every order; otherwise only the matching state stays. "1"
        // matches no state, so it returns an empty list.
        if (kind != state && kind != QLatin1String("0") && !kind.isEmpty())
            continue;
        QJsonObject order = row(c);
        order.insert(QStringLiteral("id"), c.orderId);
        order.insert(QStringLiteral("type"),
                     c.completed ? QStringLiteral("已完成") : QStringLiteral("已付款"));
        order.insert(QStringLiteral("status"), state);
        order.insert(QStringLiteral("returnstatus"), c.completed ? QStringLiteral("1") : QStringLiteral("0"));
        order.insert(QStringLiteral("phone"), maskedPhone(c.buyer.phone));
        order.insert(QStringLiteral("createDate"), dateText(c.recordedAt, QStringLiteral("yyyy-MM-dd")));
        order.insert(QStringLiteral("commission"), amountText(c.commissionCents));
        all.append(order);
    }
    return ApiReply::success(page(all, request));
}

ApiReply team(const ApiRequest& request, const ProfileLookup& found, DistributionTree& tree)
{
    QJsonArray all;
    const qint64 now = nowSeconds();
    const QList<DistributionTree::Commission> earned = tree.commissionsOf(found.user.id, now);
    for (const DistributionTree::Member& member : tree.membersOf(found.user.id)) {
        // What the member's branch brought the user: the member's orders and those below.
        qint64 cents = 0;
        for (const DistributionTree::Commission& c : earned) {
            // Walks up from the buyer through parentOf until it reaches this member or the top of
            // the tree. Each step is a query, so the cost grows with commissions × members ×
            // depth.
            for (std::optional<qint64> up = c.buyer.id; up; up = tree.parentOf(*up)) {
                if (*up == member.user.id) {
                    cents += c.commissionCents;
                    break;
                }
            }
        }
        all.append(
            QJsonObject{{QStringLiteral("id"), QString::number(member.user.id)},
                        {QStringLiteral("nickname"), member.user.nickname},
                        {QStringLiteral("phone"), maskedPhone(member.user.phone)},
                        {QStringLiteral("time"), dateText(member.joinedAt, QStringLiteral("yyyy-MM-dd"))},
                        {QStringLiteral("reg_time"), QString::number(member.joinedAt)},
                        {QStringLiteral("j_commission"), amountText(cents)},
                        {QStringLiteral("count"), QString::number(tree.membersOf(member.user.id).size())}});
    }
    return ApiReply::success(QJsonObject{{QStringLiteral("list"), page(all, request)}});
}
} // namespace

Router::Handler forUser(UserHandler handler)
{
    // The handler pointer is captured by value, so the returned function does not depend on the
    // caller's storage.
    return [handler](const ApiRequest& request) {
        const auto found = ProfileLookup::forToken(request, request.field(QStringLiteral("token")));
        if (!found)
            return ApiReply::refusal(QStringLiteral("请先登录"));
        DistributionTree tree(request.context().database().handle());
        // A failed ensure gets a refusal, so no handler runs on missing tables.
        if (!tree.ensure(nowSeconds()))
            return ApiReply::refusal(QStringLiteral("系统繁忙，请稍后再试"));
        return handler(request, *found, tree);
    };
}

void install(Router& router)
{
    router.add(QStringLiteral("act=fxapi&ctrl=fxzx"), forUser(&centre));
    router.add(QStringLiteral("act=fxapi&ctrl=wdyj"), forUser(&summary));
    router.add(QStringLiteral("act=fxapi&ctrl=yjly"), forUser(&sources));
    router.add(QStringLiteral("act=fxapi&ctrl=order"), forUser(&orders));
    router.add(QStringLiteral("act=fxapi&ctrl=qdcy"), forUser(&team));
    router.add(QStringLiteral("act=fxapi&ctrl=sytj"), forUser(&income));
}

} // namespace FxRoutes
