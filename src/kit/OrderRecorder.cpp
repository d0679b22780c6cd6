/*
 * Turns a trade's order ids into the platform's text form and posts them with the login token as a
 * signed record. send keeps one process-wide in-flight list, so a record is never posted twice at
 * once. A refusal or a transport failure stores the record in PendingOrderRecords, and the resend
 * methods walk that store with a quieter sender. Only launch resends count a refusal towards
 * dropping the record.
 */
#include "kit/OrderRecorder.h"

#include "platform/foundation/Log.h"
#include "platform/sdk/TradeResult.h"
#include "platform/sdk/TradeSdk.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <algorithm>

namespace {
const QString kMissing = QStringLiteral("(null)");
constexpr int kRefusingLaunchesBeforeDrop = 3;

// Only ASCII letters and digits count, and an empty id is quoted, giving "".
bool standsBare(const QString& id)
{
    return !id.isEmpty() && std::all_of(id.cbegin(), id.cend(),
                                        [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

QString quotedUnlessBare(QString id)
{
    if (standsBare(id))
        return id;
    // Backslashes are escaped first, so the ones added for quotes and line feeds are not doubled;
    // a"b becomes "a\"b".
    id.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    id.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    id.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return QLatin1Char('"') + id + QLatin1Char('"');
}

// Each entry already written as it stands in the list.
QString listForm(const QStringList& entries)
{
    // An empty list still keeps its line break.
    if (entries.isEmpty())
        return QStringLiteral("(\n)");
    return QStringLiteral("(\n    ") + entries.join(QStringLiteral(",\n    ")) + QStringLiteral("\n)");
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

// The records on their way, each sent once at a time.
QList<PendingOrderRecords::Record>& inFlight()
{
    // One list for the whole process; either reply handler takes its record out again.
    static QList<PendingOrderRecords::Record> records;
    return records;
}

void recordUnlessMissing(const QString& orderIds)
{
    // A trade with no list gives "(null)" and posts nothing, while an empty list gives "(\n)" and
    // is still posted.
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
    // Any other type is written by QVariant::toString, which gives the empty text for a type it
    // cannot convert.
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
    // Removing line breaks after trimming also takes out the list form's inner ones: "(\n
    // 111\n)" becomes "(    111)".
    oid.remove(QLatin1Char('\r'));
    oid.remove(QLatin1Char('\n'));
    return oid;
}

QVariantMap OrderRecorder::fields(const QString& orderIds)
{
    return fields(cleanedOrderIds(orderIds), LoginToken::read());
}

QVariantMap OrderRecorder::fields(const QString& oid, const QString& token)
{
    return Times::signedFields({{QStringLiteral("oid"), oid}, {QStringLiteral("token"), token}});
}

void OrderRecorder::postOrderMethod(const QString& orderIds)
{
    send({cleanedOrderIds(orderIds), LoginToken::read()}, Sender::Trade);
}

void OrderRecorder::send(const PendingOrderRecords::Record& record, Sender sender)
{
    // A record already on its way is skipped until its reply or failure removes it from the
    // in-flight list.
    if (inFlight().contains(record))
        return;
    inFlight().append(record);
    // Only a trade's own send shows failures and cancels other requests; resends stay quiet.
    const bool quiet = sender != Sender::Trade;
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields(record.oid, record.token), requestString(),
        [record, sender](const JsonValue& reply) {
            inFlight().removeAll(record);
            // A success field that the shared test accepts settles the record; anything else
            // counts as a refusal.
            if (isNumberOrTextOne(reply[QStringLiteral("success")]))
                PendingOrderRecords::remove(record);
            else
                refused(record, sender);
        },
        [record, quiet](const QString&) {
            inFlight().removeAll(record);
            // A transport failure stores the record without counting a refusal, so a record that
            // never arrives stays pending.
            PendingOrderRecords::add(record);
            if (!quiet)
                XYNetworkAPI::cancelAllRequest();
        },
        nullptr, quiet ? XYNetworkAPI::FailureDisplay::None : XYNetworkAPI::FailureDisplay::ErrorHud);
}

// Refusals count at launches only, so that a few logins in one session cannot drop a paid order.
void OrderRecorder::refused(const PendingOrderRecords::Record& record, Sender sender)
{
    PendingOrderRecords::add(record);
    // The record is stored first; only a launch refusal whose returned count reaches
    // kRefusingLaunchesBeforeDrop (3) removes it again, so the first and second launch refusals
    // keep it.
    if (sender != Sender::Launch || PendingOrderRecords::countRefusal(record) < kRefusingLaunchesBeforeDrop)
        return;
    PendingOrderRecords::remove(record);
    Log::write(QStringLiteral("order record dropped: %1, refused at %2 launches")
                   .arg(record.oid)
                   .arg(kRefusingLaunchesBeforeDrop));
}

void OrderRecorder::resendAll(Sender sender)
{
    // Records already on their way are skipped by send, so a login resend during a launch resend
    // posts nothing twice.
    for (const PendingOrderRecords::Record& record : PendingOrderRecords::all())
        send(record, sender);
}

void OrderRecorder::resendAtLaunch()
{
    resendAll(Sender::Launch);
}

void OrderRecorder::resendPending()
{
    resendAll(Sender::Login);
}
