#pragma once

#include "kit/PendingOrderRecords.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

struct TradeError;
struct TradeResult;

// Reports the orders of a finished trade to the service, which is how a purchase earns its rebate.
// The trade screens hand over the trade's outcome; the record goes out even when the screen has
// closed by the time the reply comes. A record the service does not accept (a transport failure or a
// reply that is no success) is kept on disk and sent again, without a word to the user, at the next
// launch and after a login. Only an answer settles it: a record that never arrives is kept, one the
// service refused at three launches is dropped. The service stores an order once, so a repeat is
// harmless.
class OrderRecorder
{
public:
    static QString requestString() { return QStringLiteral("mod=appapi&act=tborder&ctrl=record"); }

    // At launch: sends the records still pending; a refusal now counts towards dropping the record.
    static void resendAtLaunch();
    // After a login: sends the records still pending.
    static void resendPending();

    // A success's paid orders; nothing when the trade reported no list.
    static void recordPaidOrders(const TradeResult& result);
    // The "orderIdList" of a failure's user information; nothing when there is none.
    static void recordOrderIdList(const TradeError& error);
    // Sends the record for the order-id text (as textForm writes the list); a transport failure only
    // dismisses the progress HUD.
    static void postOrderMethod(const QString& orderIds);

    // The "oid" as sent: trimmed, then without any carriage return or line feed.
    static QString cleanedOrderIds(const QString& orderIds);
    // The signed body: "sign", "time", "oid" and "token" (the stored login token or the empty text).
    static QVariantMap fields(const QString& orderIds);
    static QVariantMap fields(const QString& oid, const QString& token);
    // A value as the platform writes it into a text: a list in its list form, a text as it is,
    // a number in decimals and a missing value as "(null)".
    static QString textForm(const QVariant& value);

private:
    // Who sends a record: a finished trade shows a failure as every request does; a resend is quiet.
    enum class Sender { Trade, Launch, Login };

    static void send(const PendingOrderRecords::Record& record, Sender sender);
    static void refused(const PendingOrderRecords::Record& record, Sender sender);
    static void resendAll(Sender sender);
};

// The platform's text form of a list of ids: "(\n    111,\n    222\n)". An id of letters and digits
// stands bare; any other id is written in double quotes.
QString orderListTextForm(const QStringList& ids);
