#include "kit/OrderRecorder.h"

#include "platform/sdk/TradeResult.h"
#include "platform/sdk/TradeSdk.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <algorithm>

namespace {
const QString kMissing = QStringLiteral("(null)");

bool standsBare(const QString& id)
{
    return !id.isEmpty() && std::all_of(id.cbegin(), id.cend(),
                                        [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

QString quotedUnlessBare(QString id)
{
    if (standsBare(id))
        return id;
    id.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    id.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    id.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return QLatin1Char('"') + id + QLatin1Char('"');
}

// Each entry already written as it stands in the list.
QString listForm(const QStringList& entries)
{
    if (entries.isEmpty())
        return QStringLiteral("(\n)");
    return QStringLiteral("(\n    ") + entries.join(QStringLiteral(",\n    ")) + QStringLiteral("\n)");
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

void recordUnlessMissing(const QString& orderIds)
{
    if (orderIds != kMissing)
        OrderRecorder::postOrderMethod(orderIds);
}
} // namespace

QString orderListTextForm(const QStringList& ids)
{
    QStringList entries;
    for (const QString& id : ids)
        entries << quotedUnlessBare(id);
    return listForm(entries);
}

QString OrderRecorder::textForm(const QVariant& value)
{
    if (!value.isValid())
        return kMissing;
    if (value.typeId() == QMetaType::QStringList)
        return orderListTextForm(value.toStringList());
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList entries;
        for (const QVariant& element : value.toList())
            entries << (isText(element) ? quotedUnlessBare(element.toString()) : textForm(element));
        return listForm(entries);
    }
    return value.toString();
}

void OrderRecorder::recordPaidOrders(const TradeResult& result)
{
    recordUnlessMissing(result.paySuccessOrders ? orderListTextForm(*result.paySuccessOrders) : kMissing);
}

void OrderRecorder::recordOrderIdList(const TradeError& error)
{
    recordUnlessMissing(textForm(error.userInfo.value(QString::fromLatin1(TradeSdk::kOrderIdList))));
}

QString OrderRecorder::cleanedOrderIds(const QString& orderIds)
{
    QString oid = orderIds.trimmed();
    oid.remove(QLatin1Char('\r'));
    oid.remove(QLatin1Char('\n'));
    return oid;
}

QVariantMap OrderRecorder::fields(const QString& orderIds)
{
    return Times::signedFields(
        {{QStringLiteral("oid"), cleanedOrderIds(orderIds)}, {QStringLiteral("token"), LoginToken::read()}});
}

void OrderRecorder::postOrderMethod(const QString& orderIds)
{
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields(orderIds), requestString(), [](const JsonValue&) {},
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); });
}
