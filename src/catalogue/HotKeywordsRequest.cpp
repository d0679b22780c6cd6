/*
 * Sends the hot keyword request with the common parameters and shows the progress HUD. The reply
 * is turned either into keyword models handed to `arrived`, or into a call to `failed` after every
 * pending request is cancelled.
 */
#include "catalogue/HotKeywordsRequest.h"

#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

void HotKeywordsRequest::send(const QObject* context, Arrived arrived, Failed failed)
{
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::GetParamDic(), kRequest,
        [arrived, failed](const JsonValue& reply) {
            // Here success is the number one. On a refusal the service's tip is shown before the
            // requests are cancelled and `failed` runs.
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                failed();
                return;
            }
            const JsonValue data = reply[QStringLiteral("data")];
            if (data.isMissing() || data.isNull()) {
                XYNetworkAPI::cancelAllRequest();
                failed();
                return;
            }
            QList<keywordModel> keywords;
            // Each row of "data" is mapped into a keywordModel; the HUD is dismissed only on this
            // path, after `arrived` has run.
            for (const JsonValue& row : data.list())
                keywords.append(ModelMapper::fill<keywordModel>(row.raw().toObject()));
            arrived(keywords);
            Hud::progress().dismiss();
        },
        [failed](const QString&) {
            XYNetworkAPI::cancelAllRequest();
            failed();
        },
        context);
}
