/*
 * Reads and writes the marketplace's finish address. fromUrl accepts only an address that
 * MarketplacePages names as the finish page. It maps the "result" item through the name table,
 * then adds the order ids and, for a login, the session. toUrl writes the same items back through
 * MarketplacePages::address, so a parsed ending can be logged or rebuilt as an address.
 */
#include "platform/sdk/TradeEnding.h"

#include "platform/sdk/MarketplacePages.h"

#include <QUrlQuery>

namespace {
const QString kResult = QStringLiteral("result");
const QString kOrders = QStringLiteral("orders");
const QString kUid = QStringLiteral("uid");
const QString kNick = QStringLiteral("nick");
const QString kAvatar = QStringLiteral("avatar");
const QString kTime = QStringLiteral("time");

struct ResultName
{
    TradeEnding::Result result;
    const char* name;
};

// Both directions read this one table, so a result and its query name cannot drift apart; "cancel"
// names Cancelled, and any other name makes fromUrl reject the address.
constexpr ResultName kResultNames[] = {{TradeEnding::Result::Paid, "paid"},
                                       {TradeEnding::Result::Failed, "failed"},
                                       {TradeEnding::Result::Cancelled, "cancel"},
                                       {TradeEnding::Result::LoggedIn, "login"}};

std::optional<TradeEnding::Result> resultNamed(const QString& name)
{
    for (const ResultName& entry : kResultNames) {
        if (name == QLatin1String(entry.name))
            return entry.result;
    }
    return std::nullopt;
}

QString nameOf(TradeEnding::Result result)
{
    for (const ResultName& entry : kResultNames) {
        if (entry.result == result)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

// Splits on commas, trims each piece and drops empty ones: "A, ,B" gives ["A","B"], while a
// missing item, "" or "," gives nothing rather than an empty list.
std::optional<QStringList> orderIdsIn(const QUrlQuery& query)
{
    QStringList ids;
    const QStringList pieces = query.queryItemValue(kOrders, QUrl::FullyDecoded).split(u',');
    for (const QString& piece : pieces) {
        if (!piece.trimmed().isEmpty())
            ids.append(piece.trimmed());
    }
    return ids.isEmpty() ? std::nullopt : std::optional(ids);
}

TradeSession sessionIn(const QUrlQuery& query)
{
    const auto value = [&](const QString& name) { return query.queryItemValue(name, QUrl::FullyDecoded); };
    // A missing or non-numeric time reads as 0 seconds, the epoch itself, in UTC.
    return {value(kUid), value(kNick), value(kAvatar),
            QDateTime::fromSecsSinceEpoch(value(kTime).toLongLong(), Qt::UTC)};
}
} // namespace

std::optional<TradeEnding> TradeEnding::fromUrl(const QUrl& url)
{
    if (!MarketplacePages::names(url, MarketplacePages::kFinish))
        return std::nullopt;
    const QUrlQuery query(url);
    const auto result = resultNamed(query.queryItemValue(kResult));
    if (!result)
        return std::nullopt;
    TradeEnding ending;
    ending.result = *result;
    ending.orderIds = orderIdsIn(query);
    if (*result == Result::LoggedIn)
        ending.session = sessionIn(query);
    return ending;
}

QUrl TradeEnding::toUrl(const QUrl& marketplace) const
{
    MarketplacePages::QueryItems items{{kResult, nameOf(result)}};
    // Written only when present, so an ending without orders reads back without them.
    if (orderIds)
        items.append({kOrders, orderIds->join(u',')});
    if (result == Result::LoggedIn) {
        items.append({{kUid, session.userId},
                      {kNick, session.nick},
                      {kAvatar, session.avatarUrl},
                      {kTime, QString::number(session.loginTime.toSecsSinceEpoch())}});
    }
    return MarketplacePages::address(marketplace, MarketplacePages::kFinish, items);
}
