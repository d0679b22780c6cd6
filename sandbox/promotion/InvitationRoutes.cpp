/*
 * Answers the invite page's requests from the distribution tree and the referrers table. The
 * figures and the team orders are wrapped by FxRoutes::forUser, whose handlers receive the token's
 * lookup and a DistributionTree. The picture is drawn on demand under a name registered with the
 * image library. The ranking queries referrers directly after making sure the tree exists.
 */
#include "sandbox/promotion/InvitationRoutes.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/BeijingTime.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/distribution/DistributionTree.h"
#include "sandbox/distribution/FxFigures.h"
#include "sandbox/distribution/FxRoutes.h"
#include "sandbox/images/ImageLibrary.h"
#include "sandbox/images/SampleArt.h"
#include "sandbox/profile/ProfileLookup.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>

namespace InvitationRoutes {

namespace {
constexpr int kPageSize = 10;
constexpr int kTopCount = 3;
const QString kInvitePicture = QStringLiteral("invite-banner");

qint64 nowSeconds()
{
    return Clock::current().nowMs() / 1000;
}

ApiReply figures(const ApiRequest& request, const ProfileLookup& found, DistributionTree& tree)
{
    // When the figures cannot be read, the reply uses a default FxFigures rather than refusing.
    const FxFigures figures =
        FxFigures::forUser(request.context().database().handle(), found.user.id, nowSeconds())
            .value_or(FxFigures());
    return ApiReply::success(
        QJsonObject{{QStringLiteral("returnintegral"), amountText(figures.totalCents)},
                    {QStringLiteral("count"), QString::number(tree.membersOf(found.user.id).size())}});
}

ApiReply picture(const ApiRequest& request)
{
    return ApiReply::success(
        QJsonObject{{QStringLiteral("img"), QJsonArray{request.context().imageUrl(kInvitePicture)}}});
}

ApiReply topThree(const ApiRequest& request)
{
    DistributionTree tree(request.context().database().handle());
    if (!tree.ensure(nowSeconds()))
        return ApiReply::refusal(QStringLiteral("系统繁忙，请稍后再试"));
    QSqlQuery query(request.context().database().handle());
    // The referrer column holds a promotion id, which is the user id plus 100000, so subtracting
    // 100000 finds the inviter: "100042" is user 42. Equal counts go to the lower user id first.
    query.prepare(QStringLiteral("SELECT u.id, u.nickname, COUNT(*) AS invited FROM referrers r"
                                 " JOIN users u ON u.id = CAST(r.referrer AS INTEGER) - 100000"
                                 " GROUP BY u.id ORDER BY invited DESC, u.id LIMIT ?"));
    query.addBindValue(kTopCount);
    QJsonArray rows;
    // A failed query answers an empty list rather than a refusal.
    if (query.exec()) {
        while (query.next()) {
            const qint64 id = query.value(0).toLongLong();
            rows.append(QJsonObject{{QStringLiteral("id"), QString::number(id)},
                                    {QStringLiteral("nickname"), query.value(1).toString()},
                                    {QStringLiteral("count"), query.value(2).toString()},
                                    {QStringLiteral("returnf"), query.value(2).toInt() * 10}});
        }
    }
    return ApiReply::success(rows);
}

QJsonObject friendOrder(const DistributionTree::Commission& c)
{
    const QDateTime recorded = BeijingTime::at(c.recordedAt);
    return {
        {QStringLiteral("id"), c.orderId},
        {QStringLiteral("uid"), QString::number(c.buyer.id)},
        {QStringLiteral("nickname"), c.buyer.nickname},
        {QStringLiteral("fcommission"), double(c.commissionCents) / 100.0},
        {QStringLiteral("lv"), DistributionTree::levelText(c.level)},
        {QStringLiteral("orderStatus"), c.completed ? QStringLiteral("已到账") : QStringLiteral("未到账")},
        {QStringLiteral("time"), recorded.toString(QStringLiteral("MM-dd HH:mm"))},
        {QStringLiteral("createDate"), recorded.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}};
}

ApiReply friendOrders(const ApiRequest& request, const ProfileLookup& found, DistributionTree& tree)
{
    const QList<DistributionTree::Commission> all = tree.commissionsOf(found.user.id, nowSeconds());
    // Page p starts at (p − 1) × 10: a missing, zero or negative p reads as page 1, and p = 3
    // starts at entry 20.
    const qsizetype first =
        qsizetype(std::max(1, request.field(QStringLiteral("p")).toInt()) - 1) * kPageSize;
    QJsonArray rows;
    // A page past the end gives an empty list.
    for (qsizetype n = first; n < all.size() && rows.size() < kPageSize; ++n)
        rows.append(friendOrder(all.at(n)));
    return ApiReply::success(rows);
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("act=api&ctrl=getmyself"), FxRoutes::forUser(&figures));
    router.add(QStringLiteral("act=api&ctrl=getpic"), &picture);
    router.add(QStringLiteral("act=api&ctrl=getExtendtopthree"), &topThree);
    router.add(QStringLiteral("act=api&ctrl=getFirendOrder"), FxRoutes::forUser(&friendOrders));
    images.add(
        kInvitePicture,
        [] {
            return SampleArt::categoryPicture(QStringLiteral("邀"), QStringLiteral("邀请好友"),
                                              QColor(255, 111, 145), QSize(750, 600));
        },
        2);
}

} // namespace InvitationRoutes
