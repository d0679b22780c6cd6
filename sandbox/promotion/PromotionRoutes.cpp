/*
 * Builds the promotion link and its QR code for the token's user, answers the share text, and
 * serves the QR picture itself; installing these routes also installs the invitation routes. The
 * QR address carries the whole link as a query value, so the picture route draws whatever link it
 * is given and needs no stored state.
 */
#include "sandbox/promotion/PromotionRoutes.h"

#include "sandbox/core/HttpAnswer.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/distribution/DistributionTree.h"
#include "sandbox/distribution/FxRoutes.h"
#include "sandbox/images/ImageLibrary.h"
#include "sandbox/images/SampleArt.h"
#include "sandbox/profile/ProfileLookup.h"
#include "sandbox/promotion/InvitationRoutes.h"
#include "sandbox/promotion/QrPicture.h"

#include <QJsonObject>
#include <QUrl>

namespace PromotionRoutes {

namespace {
const QString kSharePicture = QStringLiteral("share-invite");

QString encoded(const QString& value)
{
    // Percent-encodes a query value, so a nickname with '&', '=' or Chinese characters cannot
    // break the address.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

ApiReply qrcode(const ApiRequest& request, const ProfileLookup& found, DistributionTree&)
{
    const SandboxContext& context = request.context();
    const QString link =
        context.baseAddress() +
        QStringLiteral("mod=wap&act=other&ctrl=invfriends1&name=%1&tid=%2")
            .arg(encoded(found.profile.nickname), encoded(DistributionTree::promotionIdOf(found.user.id)));
    // The link is encoded a second time here because the whole link is itself one query value of
    // the picture address.
    const QString picture =
        context.origin() + QString::fromLatin1(kQrCodePath) + QStringLiteral("?link=") + encoded(link);
    return ApiReply::success(
        QJsonObject{{QStringLiteral("tg_url"), link}, {QStringLiteral("qrcode_url"), picture}});
}

ApiReply shareInfo(const ApiRequest& request)
{
    return ApiReply::success(
        QJsonObject{{QStringLiteral("word"), QStringLiteral("领券购物省钱又返利，快来和我一起省钱吧！")},
                    {QStringLiteral("img"), request.context().imageUrl(kSharePicture)}});
}

HttpAnswer qrPicture(const QUrlQuery& query, const SandboxContext&)
{
    // FullyDecoded turns the encoded link back into its original text before it is drawn; a text
    // the encoder refuses answers not found.
    const QByteArray png = QrPicture::png(query.queryItemValue(QStringLiteral("link"), QUrl::FullyDecoded));
    return png.isEmpty() ? HttpAnswer::notFound() : HttpAnswer::png(png);
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("act=fxapi&ctrl=qrcode"), FxRoutes::forUser(&qrcode));
    router.add(QStringLiteral("act=api&ctrl=getShareInfo"), &shareInfo);
    router.addPath(QString::fromLatin1(kQrCodePath), &qrPicture);
    images.add(kSharePicture, [] {
        return SampleArt::categoryPicture(QStringLiteral("省"), QStringLiteral("一起省钱"),
                                          QColor(244, 62, 121), QSize(300, 300));
    });
    InvitationRoutes::install(router, images);
}

} // namespace PromotionRoutes
