/*
 * Checks that TradeEnding::toUrl and fromUrl round-trip every kind of ending through a finish
 * address on the marketplace's host and port. It also checks that other addresses parse to no
 * ending, and that MarketplacePages builds escaped page addresses it recognises again. ending()
 * builds the expected endings from a result and optional order ids.
 */
#include "platform/sdk/TradeEnding.h"

#include "TradeEndings.h"
#include "platform/sdk/MarketplacePages.h"

#include <gtest/gtest.h>

namespace {
const QUrl kMarket(QStringLiteral("http://127.0.0.1:8610/"));
} // namespace

TEST(TradeEnding, EveryEndingSurvivesItsFinishAddress)
{
    TradeEnding login = ending(TradeEnding::Result::LoggedIn);
    // The nick holds a space and an ampersand, and the time is whole seconds in UTC, so escaping
    // and the time's encoding are both checked by the round trip.
    login.session = {QStringLiteral("2200000001"), QStringLiteral("省钱 达人&1"),
                     QStringLiteral("http://127.0.0.1:8610/img/market-avatar.png"),
                     QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)};
    // The cases are Paid with two orders, Failed with and without an order, Cancelled, and
    // LoggedIn with a session.
    const TradeEnding cases[] = {
        ending(TradeEnding::Result::Paid, QStringList{"184729301847293012", "100000000000000001"}),
        ending(TradeEnding::Result::Failed, QStringList{"184729301847293012"}),
        ending(TradeEnding::Result::Failed),
        ending(TradeEnding::Result::Cancelled),
        login,
    };
    for (const TradeEnding& expected : cases) {
        const QUrl url = expected.toUrl(kMarket);
        SCOPED_TRACE(url.toString().toStdString());
        EXPECT_EQ(url.host(), kMarket.host());
        EXPECT_EQ(url.port(), kMarket.port());
        EXPECT_EQ(TradeEnding::fromUrl(url), expected);
    }
}

TEST(TradeEnding, OtherAddressesAreNoEnding)
{
    // Each address misses one rule: a page other than finish, a finish with no result, an unknown
    // result, a missing mod, and an address that is not HTTP.
    const char* const addresses[] = {
        "http://127.0.0.1:8610/?mod=market&act=item&ctrl=detail&id=1",
        "http://127.0.0.1:8610/?mod=market&act=sdk&ctrl=finish",
        "http://127.0.0.1:8610/?mod=market&act=sdk&ctrl=finish&result=refund",
        "http://127.0.0.1:8610/?act=sdk&ctrl=finish&result=paid",
        "about:blank",
    };
    for (const char* address : addresses)
        EXPECT_FALSE(TradeEnding::fromUrl(QUrl(QString::fromLatin1(address)))) << address;
}

TEST(TradeEnding, AnEmptyOrBlankOrderListIsNoList)
{
    // An empty value, a lone comma and commas with blanks all leave orderIds unset rather than
    // holding empty strings. The ending itself still parses.
    for (const char* orders : {"", ",", " , "}) {
        const QUrl url(QStringLiteral("http://h/?mod=market&act=sdk&ctrl=finish&result=paid&orders=") +
                       QString::fromLatin1(orders));
        const auto parsed = TradeEnding::fromUrl(url);
        ASSERT_TRUE(parsed) << orders;
        EXPECT_FALSE(parsed->orderIds) << orders;
    }
}

TEST(MarketplacePages, AddressesCarryTheRequestAndEscapedItemsOnTheMarketplace)
{
    const QUrl item = MarketplacePages::address(QUrl(QStringLiteral("http://127.0.0.1:8610")),
                                                MarketplacePages::kItemDetail, {{"id", "5&x=1"}});
    // The id 5&x=1 is percent-encoded to 5%26x%3D1, so it stays one query value instead of adding
    // an x parameter.
    EXPECT_EQ(item.toString(QUrl::FullyEncoded),
              QStringLiteral("http://127.0.0.1:8610/?mod=market&act=item&ctrl=detail&id=5%26x%3D1"));
    // names matches the item page's request but not the cart's.
    EXPECT_TRUE(MarketplacePages::names(item, MarketplacePages::kItemDetail));
    EXPECT_FALSE(MarketplacePages::names(item, MarketplacePages::kCart));
}
