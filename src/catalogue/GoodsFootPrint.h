#pragma once

#include <QString>
#include <QVariantMap>

// The foot print: tells the service that the user looked at a good. Every goods list and the buy page
// send it; nobody reads the reply.
namespace GoodsFootPrint {

inline const QString kRequest = QStringLiteral("act=api&ctrl=addfootmark");

// The signed body: "sign", "time", "goodsid" and "token" (the stored login token or the empty text).
QVariantMap fields(const QString& goodsId);
// Sends the foot print of the good; a blank goods id names no good and sends nothing. A transport
// failure only dismisses the progress HUD (the service client shows the error).
void postFootPrintMethpd(const QString& goodsId);

} // namespace GoodsFootPrint
