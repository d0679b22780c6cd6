#pragma once

#include "service/XYNetworkAPI.h"

#include <QString>
#include <QVariantMap>
#include <functional>

class JsonValue;
class QObject;

// The distribution requests: each carries the login token (empty when logged out) besides its own
// fields, and succeeds only on the text "1".
namespace FxRequest {

inline const QString kCentre = QStringLiteral("act=fxapi&ctrl=fxzx");
inline const QString kCommissions = QStringLiteral("act=fxapi&ctrl=wdyj");
inline const QString kSources = QStringLiteral("act=fxapi&ctrl=yjly");
inline const QString kOrders = QStringLiteral("act=fxapi&ctrl=order");
inline const QString kTeam = QStringLiteral("act=fxapi&ctrl=qdcy");
inline const QString kIncome = QStringLiteral("act=fxapi&ctrl=sytj");

// The fields plus "token", then "time" and "sign" over them all.
QVariantMap fields(QVariantMap extra = {});

// Shows the progress HUD and sends the request; a success hands its "data" to the block and dismisses
// the HUD, a refusal shows the service's message, a failure only dismisses the HUD. The context ends
// the reply's effects when it goes.
void send(const QString& request, const QObject* context, std::function<void(const JsonValue& data)> onData);

} // namespace FxRequest
