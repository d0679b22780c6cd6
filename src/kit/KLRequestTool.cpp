/*
 * Keeps a body and a request string and posts them through the shared XYNetworkAPI manager, with a
 * failure handler of its own wrapped around the caller's.
 */
#include "kit/KLRequestTool.h"

#include "kit/KLTipsView.h"
#include "platform/ui/Hud.h"

KLRequestTool KLRequestTool::requestWithParams(const QVariantMap& params, const QString& url)
{
    return KLRequestTool{params, url};
}

void KLRequestTool::startRequestWithCompletionBlockWithSuccess(XYNetworkAPI::SuccessBlock success,
                                                               XYNetworkAPI::FailureBlock failure,
                                                               const QObject* context) const
{
    // The caller's failure block runs first; the HUD dismissal and the toast come after it,
    // whatever it did.
    auto failed = [failure = std::move(failure)](const QString& error) {
        if (failure)
            failure(error);
        Hud::progress().dismiss();
        KLTipsView::showTips(QStringLiteral("请求失败，请重试"));
    };
    XYNetworkAPI::sharedManager().postResultWithParameter(params, url, std::move(success), std::move(failed),
                                                          context);
}
