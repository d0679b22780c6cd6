/*
 * Checks GoodsCatalogue, the fixed list of SampleGood items the sandbox serves, and the GoodsArt
 * pictures drawn for them. build() must give the same list each time, equal to shared(). find()
 * takes a GoodsQuery (category, keyword, price in yuan, shop ids, coupon-only, sort) and returns
 * pointers into the catalogue, and page() cuts such a list into pages of ten. Every time-dependent
 * fact (startsLater, isNew, startTime, endTime) is judged against the fixed kMorning, so results
 * do not depend on the machine's clock.
 */
#include "sandbox/goods/GoodsCatalogue.h"

#include "sandbox/catalogue/SampleCategories.h"
#include "sandbox/goods/GoodsArt.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {
const GoodsCatalogue& catalogue()
{
    return GoodsCatalogue::shared();
}

// Counts the goods of the whole catalogue that pass a test. The filter and date tests compare
// find() and newCount() against this count.
qsizetype countOf(const std::function<bool(const SampleGood&)>& test)
{
    const QList<SampleGood>& goods = catalogue().goods();
    return std::count_if(goods.cbegin(), goods.cend(), test);
}

// 10:30:20 on 1 May 2024 in Beijing.
constexpr qint64 kMorning = 1714530620;
} // namespace

TEST(GoodsCatalogue, EveryBuildIsTheSameCatalogue)
{
    // Two separate builds and the shared instance must hold equal goods, so the catalogue cannot
    // depend on randomness or on the time.
    const GoodsCatalogue first = GoodsCatalogue::build();
    EXPECT_EQ(first.goods(), GoodsCatalogue::build().goods());
    EXPECT_EQ(first.goods(), catalogue().goods());
}

TEST(GoodsCatalogue, SpreadsOverTheSevenCategoriesWithEveryKindOfGood)
{
    const QList<SampleGood>& goods = catalogue().goods();
    // At least 200 goods, with at least 25 in each sample category.
    ASSERT_GE(goods.size(), 200);
    for (const SampleCategory& category : SampleCategories::all()) {
        GoodsQuery query;
        query.cid = category.id;
        EXPECT_GE(catalogue().find(query).size(), 25) << category.name.toStdString();
    }

    struct Kind
    {
        const char* name;
        std::function<bool(const SampleGood&)> test;
    };
    // Each kind needs at least 5 goods. Shop id "1" and "2" are checked directly, and JD through
    // isJd(). Goods without a coupon appear in both written forms, "0.00" and empty.
    for (const Kind& kind :
         {Kind{"Taobao", [](const SampleGood& g) { return g.shopId == QLatin1String("1"); }},
          Kind{"Tmall", [](const SampleGood& g) { return g.shopId == QLatin1String("2"); }},
          Kind{"JD", [](const SampleGood& g) { return g.isJd(); }},
          Kind{"coupon", [](const SampleGood& g) { return g.hasCoupon(); }},
          Kind{"no coupon written 0.00",
               [](const SampleGood& g) { return g.couponPrice == QLatin1String("0.00"); }},
          Kind{"no coupon written empty", [](const SampleGood& g) { return g.couponPrice.isEmpty(); }},
          Kind{"starting later", [](const SampleGood& g) { return g.startsLater(kMorning); }},
          Kind{"new today", [](const SampleGood& g) { return g.isNew(kMorning); }},
          Kind{"four detail pictures", [](const SampleGood& g) { return g.detailPictures == 4; }}}) {
        EXPECT_GE(countOf(kind.test), 5) << kind.name;
    }
}

TEST(GoodsCatalogue, GoodsAreConsistentAndDistinct)
{
    QSet<QString> titles;
    QSet<QString> items;
    // A prefix the product's name starts with already ("商务商务休闲…").
    const QRegularExpression saysAWordTwice(QStringLiteral("(\\p{Han}{2,})\\1"));
    for (const SampleGood& good : catalogue().goods()) {
        SCOPED_TRACE(good.id);
        titles.insert(good.title);
        items.insert(good.kelmId);
        EXPECT_GT(good.priceCents, 0);
        EXPECT_LE(good.priceCents, good.costPriceCents);
        // The coupon may be at most 40% of the price: couponCents*5 <= priceCents*2, so a price of
        // 10000 cents allows a coupon of 4000.
        EXPECT_LE(good.couponCents * 5, good.priceCents * 2);
        EXPECT_EQ(good.hasCoupon(), !good.couponSpan.isEmpty());
        EXPECT_GT(good.endTime(kMorning), kMorning);
        // Item ids start with '1' for JD goods and with '5' for all others.
        EXPECT_EQ(good.kelmId.startsWith(good.isJd() ? u'1' : u'5'), true);
        EXPECT_FALSE(good.title.isEmpty() || good.label.isEmpty() || good.shopName.isEmpty());
        EXPECT_FALSE(saysAWordTwice.match(good.title).hasMatch()) << good.title.toStdString();
    }
    // Titles and item ids must be unique: the sets only match the goods count if there is no
    // duplicate.
    EXPECT_EQ(titles.size(), catalogue().goods().size());
    EXPECT_EQ(items.size(), catalogue().goods().size());
}

TEST(GoodsCatalogue, FindsGoodsByIdText)
{
    ASSERT_NE(catalogue().byId(QStringLiteral("10001")), nullptr);
    EXPECT_EQ(catalogue().byId(QStringLiteral("10001"))->id, 10001);
    // byId ignores surrounding spaces. Empty text, text with trailing letters, zero, ids below
    // 10001, negative ids and ids past the last good all give nullptr.
    EXPECT_EQ(catalogue().byId(QStringLiteral(" 10002 "))->id, 10002);
    const int last = catalogue().goods().last().id;
    EXPECT_EQ(catalogue().byId(QString::number(last))->id, last);
    for (const char* unknown : {"", "abc", "10001abc", "0", "10000", "-5", "99999"}) {
        EXPECT_EQ(catalogue().byId(QLatin1String(unknown)), nullptr) << unknown;
    }
}

TEST(GoodsCatalogue, PagesHoldTenThenTheRestThenNothing)
{
    // The first 23 goods, whose ids run without gaps from 10001, so page 2 starts at 10011.
    QList<const SampleGood*> goods;
    for (qsizetype i = 0; i < 23; ++i)
        goods.append(&catalogue().goods().at(i));
    struct Case
    {
        int p;
        qsizetype size;
        int firstId;
    };
    // Page numbers below 1 are read as page 1. A page past the end is empty, whatever its number.
    for (const Case& c : {Case{1, 10, 10001}, Case{2, 10, 10011}, Case{3, 3, 10021}, Case{4, 0, 0},
                          Case{0, 10, 10001}, Case{-3, 10, 10001}, Case{1000000, 0, 0}}) {
        SCOPED_TRACE(c.p);
        const QList<const SampleGood*> page = GoodsCatalogue::page(goods, c.p);
        ASSERT_EQ(page.size(), c.size);
        if (c.size > 0) {
            EXPECT_EQ(page.first()->id, c.firstId);
        }
    }
}

TEST(GoodsCatalogue, FiltersByCategoryKeywordPriceShopAndCoupon)
{
    struct Case
    {
        const char* name;
        GoodsQuery query;
        std::function<bool(const SampleGood&)> holds;
    };
    GoodsQuery women;
    women.cid = QStringLiteral("1");
    GoodsQuery dresses;
    dresses.keyword = QStringLiteral("  连衣裙 ");
    GoodsQuery womenWords;
    womenWords.keyword = QStringLiteral("女装 POLO");
    GoodsQuery menPolo;
    menPolo.keyword = QStringLiteral("男装 polo");
    GoodsQuery priced;
    // Prices are given in yuan and compared inclusively in cents: 50 to 100 yuan means 5000 to
    // 10000 cents.
    priced.minPrice = 50;
    priced.maxPrice = 100;
    GoodsQuery jd;
    jd.shopIds = {QStringLiteral("3")};
    GoodsQuery coupons;
    coupons.cid = QStringLiteral("6");
    coupons.couponOnly = true;
    const auto inRange = [](const SampleGood& g) { return g.priceCents >= 5000 && g.priceCents <= 10000; };
    for (const Case& c :
         {Case{"category", women, [](const SampleGood& g) { return g.cid == QLatin1String("1"); }},
          Case{"keyword", dresses,
               [](const SampleGood& g) { return g.title.contains(QStringLiteral("连衣裙")); }},
          Case{"category word and keyword, any case", menPolo,
               [](const SampleGood& g) {
                   return g.cid == QLatin1String("2") && g.title.contains(QLatin1String("POLO"));
               }},
          Case{"price range in yuan", priced, inRange},
          Case{"shop", jd, [](const SampleGood& g) { return g.isJd(); }},
          Case{"coupon goods of a category", coupons,
               [](const SampleGood& g) { return g.cid == QLatin1String("6") && g.hasCoupon(); }}}) {
        SCOPED_TRACE(c.name);
        const QList<const SampleGood*> found = catalogue().find(c.query);
        // Equal counts plus the all_of check mean find() returns every matching good and nothing
        // else.
        EXPECT_EQ(found.size(), countOf(c.holds));
        EXPECT_GT(found.size(), 0);
        EXPECT_TRUE(
            std::all_of(found.cbegin(), found.cend(), [&](const SampleGood* g) { return c.holds(*g); }));
    }
    EXPECT_TRUE(catalogue().find(womenWords).isEmpty());
    GoodsQuery nothing;
    nothing.keyword = QStringLiteral("不存在的宝贝");
    EXPECT_TRUE(catalogue().find(nothing).isEmpty());
}

TEST(GoodsCatalogue, SortsByTheChosenValueAndKeepsIdOrderAmongEquals)
{
    struct Case
    {
        GoodsSort sort;
        std::function<qint64(const SampleGood&)> key;
    };
    // Each key is made never to rise along a correctly sorted list, and equal keys must keep
    // ascending ids. adjacent_find stops at the first pair that breaks either rule.
    for (const Case& c :
         {Case{GoodsSort::Catalogue, [](const SampleGood& g) { return qint64(-g.id); }},
          Case{GoodsSort::Newest,
               [](const SampleGood& g) {
                   // Started goods, latest first, before every good still to start, soonest first.
                   return g.startOffset <= 0 ? g.startOffset
                                             : std::numeric_limits<qint32>::min() - g.startOffset;
               }},
          Case{GoodsSort::Sales, [](const SampleGood& g) { return qint64(g.sales); }},
          Case{GoodsSort::PriceUp, [](const SampleGood& g) { return qint64(-g.priceCents); }},
          Case{GoodsSort::PriceDown, [](const SampleGood& g) { return qint64(g.priceCents); }},
          Case{GoodsSort::Rebate, [](const SampleGood& g) { return qint64(g.rebateCents()); }}}) {
        SCOPED_TRACE(int(c.sort));
        GoodsQuery query;
        query.sort = c.sort;
        const QList<const SampleGood*> sorted = catalogue().find(query);
        ASSERT_EQ(sorted.size(), catalogue().goods().size());
        const auto misplaced =
            std::adjacent_find(sorted.cbegin(), sorted.cend(), [&](const SampleGood* a, const SampleGood* b) {
                return c.key(*a) < c.key(*b) || (c.key(*a) == c.key(*b) && a->id > b->id);
            });
        EXPECT_EQ(misplaced, sorted.cend());
    }
}

TEST(SampleGood, StartsAreWholeHoursAroundTheClock)
{
    SampleGood good = catalogue().goods().first();
    struct Case
    {
        qint64 offset;
        bool later;
        bool isNew;
    };
    for (const Case& c : {Case{3600, true, false}, Case{0, false, true}, Case{-3600, false, true},
                          Case{-23 * 3600, false, true}, Case{-24 * 3600, false, false}}) {
        SCOPED_TRACE(c.offset);
        good.startOffset = c.offset;
        // kMorning is 20 minutes and 20 seconds past the hour, so kMorning - 1820 is the hour
        // itself. Starts are that hour plus the good's offset.
        EXPECT_EQ(good.startTime(kMorning), kMorning - 1820 + c.offset);
        EXPECT_EQ(good.startsLater(kMorning), c.later);
        // A good is new from its start until 23 hours later, not at 24 hours, and never before it
        // starts.
        EXPECT_EQ(good.isNew(kMorning), c.isNew);
    }
    GoodsQuery all;
    EXPECT_EQ(GoodsCatalogue::newCount(catalogue().find(all), kMorning),
              countOf([](const SampleGood& g) { return g.isNew(kMorning); }));
}

TEST(GoodsArt, DrawsEveryPictureOfAGoodTheSameTwice)
{
    const SampleGood& good = *catalogue().byId(QStringLiteral("10001"));
    const QImage main = GoodsArt::mainPicture(good);
    EXPECT_EQ(main.size(), QSize(GoodsArt::kSide, GoodsArt::kSide));
    // Drawing the same good twice must give identical images, and each detail picture must also
    // differ from the main one.
    EXPECT_EQ(main, GoodsArt::mainPicture(good));
    for (int n = 1; n <= good.detailPictures; ++n) {
        const QImage detail = GoodsArt::detailPicture(good, n);
        EXPECT_EQ(detail, GoodsArt::detailPicture(good, n)) << n;
        EXPECT_NE(detail, main) << n;
    }
}
