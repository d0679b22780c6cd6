/*
 * Adds one HTTP path that builds a push payload from the query's alert and type. It hands the
 * payload to the app through a simulator socket named after the --notify-app folder and reports
 * whether the send went through. Without that folder nothing is sent, and the reason is returned
 * instead.
 */
#include "sandbox/simulator/SimulatorRoutes.h"

#include "platform/foundation/SimulatorSocket.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"

#include <QJsonObject>
#include <QUrlQuery>

namespace SimulatorRoutes {

namespace {
const QString kDefaultAlert = QStringLiteral("品牌特卖开始啦，限时抢购");

HttpAnswer push(const QUrlQuery& query, const SandboxContext& context)
{
    if (context.notifiedAppDir().isEmpty())
        return HttpAnswer::json({{QStringLiteral("sent"), false},
                                 {QStringLiteral("reason"), QStringLiteral("no --notify-app folder")}});
    // An empty or absent alert falls back to kDefaultAlert. The type is read with toInt, so a
    // missing or non-numeric one gives 0.
    const QString alert = query.queryItemValue(QStringLiteral("alert"), QUrl::FullyDecoded);
    const QJsonObject payload{{QStringLiteral("aps"),
                               QJsonObject{{QStringLiteral("alert"), alert.isEmpty() ? kDefaultAlert : alert},
                                           {QStringLiteral("badge"), 1}}},
                              {QStringLiteral("type"), query.queryItemValue(QStringLiteral("type")).toInt()}};
    // The socket name is derived from the app folder, so the message goes to the app running on
    // that folder.
    const bool sent = SimulatorSocket::send(SimulatorSocket::nameFor(context.notifiedAppDir()),
                                            SimulatorSocket::pushMessage(payload));
    return HttpAnswer::json({{QStringLiteral("sent"), sent}});
}
} // namespace

void install(Router& router)
{
    router.addPath(QString::fromLatin1(kPushPath), &push);
}

} // namespace SimulatorRoutes
