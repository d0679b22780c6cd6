/*
 * Drives a like heart. The constructor routes taps to toggleGoodsLike, which checks the login and
 * the goods id before send posts the add or delete request. The fill counter ties each request to
 * the good the heart showed when the request left: show bumps it, and settle ignores replies whose
 * fill is stale. While a request runs the heart takes no taps; settle lets taps through again and,
 * on a refusal or failure, flips the heart back.
 */
#include "catalogue/GoodsLikeToggle.h"

#include "platform/ui/Hud.h"
#include "platform/ui/LikeButton.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QPointer>

QVariantMap GoodsLikeToggle::fields(const QString& goodsId)
{
    return Times::signedFields(
        {{QStringLiteral("goodsid"), goodsId}, {QStringLiteral("token"), LoginToken::read()}});
}

GoodsLikeToggle::GoodsLikeToggle(LikeButton* button) : QObject(button), button_(button)
{
    // Capturing this is enough here, since the toggle is a child of the button it handles.
    button_->setTapHandler([this](LikeButton*) { toggleGoodsLike(); });
}

void GoodsLikeToggle::show(const QString& goodsId, bool liked)
{
    ++fill_;
    button_->setTapBlocked(false);
    button_->setGoodsId(goodsId);
    button_->setLiked(liked);
}

// The gate reads only a missing or exactly empty token as logged out, as the cells always have.
void GoodsLikeToggle::toggleGoodsLike()
{
    const bool liked = button_->isLiked();
    if (isMissingOrEmpty(LoginToken::read())) {
        Hud::progress().showInfo(liked ? kLikeLoginText : kDeleteLoginText);
        // Whatever the tap turned it into, a logged-out heart ends up empty.
        button_->setLiked(false);
        return;
    }
    // A row without a goods id has nothing to like.
    if (button_->goodsId().isEmpty()) {
        // Flips the heart back, undoing the tap without any request.
        button_->setLiked(!liked);
        return;
    }
    if (liked)
        addMyLikeMethod(button_->goodsId());
    else
        deleteMyLikeMethod(button_->goodsId());
}

void GoodsLikeToggle::addMyLikeMethod(const QString& goodsId)
{
    send(kAddRequest, goodsId, true, kAddedText);
}

void GoodsLikeToggle::deleteMyLikeMethod(const QString& goodsId)
{
    send(kDeleteRequest, goodsId, false, kDeletedText);
}

// The texts belong to the user's action and show even when the row has gone meanwhile.
void GoodsLikeToggle::send(const QString& request, const QString& goodsId, bool liked,
                           const QString& successText)
{
    // The guarded pointer lets a late reply see whether the toggle, and with it its button, has
    // been destroyed.
    const QPointer<GoodsLikeToggle> self(this);
    // Captured now and compared in settle. Example: sent at fill 4, the row is reused and show
    // makes it 5, so the reply no longer touches the heart.
    const quint64 fill = fill_;
    button_->setTapBlocked(true);
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields(goodsId), request,
        [self, fill, liked, successText](const JsonValue& reply) {
            // The request counts as gone through only when isNumberOne accepts the reply's
            // "success" field.
            const bool wentThrough = isNumberOne(reply[QStringLiteral("success")]);
            if (wentThrough) {
                Hud::progress().showSuccess(successText);
            } else {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
            }
            // The HUD text above shows even when self is gone; only the heart update needs the
            // toggle.
            if (self)
                self->settle(fill, wentThrough, liked);
        },
        [self, fill, liked](const QString&) {
            if (self)
                self->settle(fill, false, liked);
            XYNetworkAPI::cancelAllRequest();
        });
}

void GoodsLikeToggle::settle(quint64 fill, bool wentThrough, bool liked)
{
    // A stale fill means the heart now shows another good, so its state and tap block are left to
    // that good.
    if (fill != fill_)
        return;
    button_->setTapBlocked(false);
    // liked is the state the tap aimed for, so undoing it sets the opposite.
    if (!wentThrough)
        button_->setLiked(!liked);
}
