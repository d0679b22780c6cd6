/*
 * Checks the home screen's catalogue routes end to end: slides and their drawn banners, the quick
 * menu, the category lists, and the goods list with its paging, kind, sort, price filter, likes
 * and row format. Each test starts the server and posts signed requests through data, which also
 * asserts success 1. The answers are compared with what the shared GoodsCatalogue finds for the
 * same query, so expected orders come from GoodsCatalogue::find rather than being written into the
 * test.
 */
#include "SandboxServerFixture.h"
#include "sandbox/catalogue/GoodsListQuery.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/GoodsRecords.h"
#include "sandbox/likes/GoodsLikes.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {
const QString kSlides = QStringLiteral("act=api&ctrl=getSlides");
const QString kCates = QStringLiteral("act=api&ctrl=getCates");
const QString kGoods = QStringLiteral("act=api&ctrl=getgoods");
const QString kIcon = QStringLiteral("act=api&ctrl=getIcon");

// Collects one key of each record as text; a missing key gives an empty string.
QStringList idsOf(const QJsonArray& records, const char* key = "id")
{
    QStringList ids;
    for (const QJsonValue& record : records)
        ids.append(record[QLatin1String(key)].toString());
    return ids;
}

QStringList idsOf(const QList<const SampleGood*>& goods)
{
    QStringList ids;
    for (const SampleGood* good : goods)
        ids.append(good->idText());
    return ids;
}
} // namespace

class CatalogueRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    QJsonArray data(const QString& request, const QVariantMap& fields = {})
    {
        const QJsonObject reply = client().postSigned(request, fields).json();
        EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(1)) << request.toStdString();
        return reply[QStringLiteral("data")].toArray();
    }

    // Every page of the list until the first empty one, with the size of each.
    QJsonArray allPages(QVariantMap fields, QList<int>* sizes = nullptr)
    {
        QJsonArray goods;
        // Stops at the first empty page, or after 49 pages at most, so a list that never ends
        // cannot loop forever; the empty page's size is still recorded.
        for (int p = 1; p < 50; ++p) {
            fields[QStringLiteral("p")] = p;
            const QJsonArray page = data(kGoods, fields);
            if (sizes)
                sizes->append(int(page.size()));
            if (page.isEmpty())
                break;
            for (const QJsonValue& good : page)
                goods.append(good);
        }
        return goods;
    }
};

TEST_F(CatalogueRoutesTest, SlidesAreDrawnBannersLeadingToTheServicesPages)
{
    const QJsonArray slides = data(kSlides);

    ASSERT_GE(slides.size(), 3);
    QSet<QString> ids;
    for (const QJsonValue& slide : slides) {
        SCOPED_TRACE(slide[QStringLiteral("title")].toString().toStdString());
        ids.insert(slide[QStringLiteral("slide_id")].toString());
        EXPECT_FALSE(slide[QStringLiteral("title")].toString().isEmpty());
        const SandboxReply picture = client().get(slide[QStringLiteral("img")].toString());
        ASSERT_TRUE(picture.isPng());
        EXPECT_EQ(QImage::fromData(picture.body, "PNG").size(), QSize(750, 320));
        const QString url = slide[QStringLiteral("url")].toString();
        // Slides must lead to pages under the sandbox's own address with mod=wap, which the next
        // lines then fetch as UTF-8 HTML.
        ASSERT_TRUE(url.startsWith(server().baseAddress() + QStringLiteral("mod=wap&")));
        const SandboxReply page = client().get(url);
        EXPECT_EQ(page.status, 200);
        EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    }
    // The set drops duplicates, so equal sizes mean every slide_id is distinct.
    EXPECT_EQ(ids.size(), slides.size());
    EXPECT_TRUE(
        requestLogContains(QStringLiteral("POST ") + kSlides + QStringLiteral(" 200 time=ok sign=ok")));
}

// A data folder keeps the pictures it was served; a banner whose drawing has changed since (its texts
// now fit their boxes) is drawn again rather than served from there.
TEST_F(CatalogueRoutesTest, ABannerKeptFromAnEarlierDrawingIsDrawnAgain)
{
    const QString kept = dataDir() + QStringLiteral("/sandbox/pictures/banner-3.png");
    // A plain black picture of the banner's size plays the earlier drawing kept in the data
    // folder.
    QImage earlier(750, 320, QImage::Format_ARGB32);
    earlier.fill(Qt::black);
    ASSERT_TRUE(earlier.save(kept, "PNG"));
    // The server is restarted so it starts with that picture already in its folder.
    stopServer();
    startServer();
    // Fetched afresh; any difference from the black picture shows the banner was drawn again
    // rather than read back.
    const SandboxReply picture = client().get(data(kSlides).at(2)[QStringLiteral("img")].toString());
    ASSERT_TRUE(picture.isPng());
    EXPECT_NE(QImage::fromData(picture.body, "PNG").convertToFormat(QImage::Format_ARGB32), earlier);
}

TEST_F(CatalogueRoutesTest, QuickMenuWebEntriesOpenPagesTheSandboxServes)
{
    for (const QJsonValue& entry : data(kIcon)) {
        const QString url = entry[QStringLiteral("url")].toString();
        // Entries without a url open no web page and are left out.
        if (url.isEmpty())
            continue;
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(client().get(url).status, 200);
    }
}

// The home title bar lists one entry ahead of the find-goods block's categories, so that tile n of the
// block is page n of a pager built from the longer list.
TEST_F(CatalogueRoutesTest, TitleBarAndPagerListsPutOneEntryAheadOfTheFindGoodsCategories)
{
    const QStringList findGoods = idsOf(data(kCates, {{"type", 5}}));
    ASSERT_EQ(findGoods.size(), 7);
    // The capital-T Type field with 4 gives the same list as type 5.
    EXPECT_EQ(idsOf(data(kCates, {{"Type", 4}})), findGoods);
    for (int type : {3, 1, 9, 10}) {
        SCOPED_TRACE(type);
        const QStringList pager = idsOf(data(kCates, {{"type", type}}));
        // Each pager list is the seven find-goods categories with one more entry at its head.
        ASSERT_EQ(pager.size(), findGoods.size() + 1);
        EXPECT_EQ(pager.mid(1), findGoods);
    }
    for (const QJsonValue& category : data(kCates, {{"type", 5}})) {
        for (const char* key : {"category_name", "title", "img1", "img2"})
            EXPECT_FALSE(category[QLatin1String(key)].toString().isEmpty()) << key;
        EXPECT_TRUE(client().get(category[QStringLiteral("img2")].toString()).isPng());
    }
}

TEST_F(CatalogueRoutesTest, GoodsComeTenToAPageTheLastShorterThenNone)
{
    QList<int> sizes;
    const QJsonArray goods =
        allPages({{"cid", "2"}, {"sort", 1}, {"type", 1}, {"token", ""}, {"keyword", ""}}, &sizes);

    // Category 2 holds 35 goods: three full pages, five on the fourth, and the empty fifth page
    // ends the list.
    EXPECT_EQ(sizes, (QList<int>{10, 10, 10, 5, 0}));
    GoodsQuery query;
    query.cid = QStringLiteral("2");
    // Sort 1 in the request matches GoodsSort::Newest, as this comparison requires.
    query.sort = GoodsSort::Newest;
    EXPECT_EQ(idsOf(goods), idsOf(GoodsCatalogue::shared().find(query)));
    for (const QJsonValue& good : goods)
        EXPECT_EQ(good[QStringLiteral("cate_id")].toString(), QStringLiteral("2"));
    EXPECT_TRUE(
        requestLogContains(QStringLiteral("POST ") + kGoods + QStringLiteral(" 200 time=ok sign=ok")));
}

TEST_F(CatalogueRoutesTest, TheGoodsKindSortAndFilterChooseTheList)
{
    struct Case
    {
        const char* name;
        QVariantMap fields;
        std::function<bool(const SampleGood&)> belongs;
        GoodsSort sort;
    };
    const std::function<bool(const SampleGood&)> any = [](const SampleGood&) { return true; };
    const QList<Case> cases{
        {"featured entry: every category", {{"cid", "0"}, {"type", 1}, {"sort", 1}}, any, GoodsSort::Newest},
        {"Tmall kind",
         {{"cid", "1"}, {"type", 2}, {"sort", 1}},
         [](const SampleGood& g) { return g.cid == QLatin1String("1") && g.isTmall(); },
         GoodsSort::Newest},
        {"bargains, hottest first",
         {{"cid", "5"}, {"type", 7}, {"sort", 2}},
         [](const SampleGood& g) {
             // kBargainMaxPrice is in whole units while priceCents is in hundredths, hence the
             // factor 100.
             return g.cid == QLatin1String("5") && g.priceCents <= GoodsListQuery::kBargainMaxPrice * 100;
         },
         GoodsSort::Sales},
        {"filter range and keyword",
         {{"cid", "3"}, {"type", 1}, {"sort", 1}, {"price1", 30}, {"price2", 200}, {"keyword", ""}},
         [](const SampleGood& g) {
             // price1 30 and price2 200 bound the price inclusively in whole units, 3000 to 20000
             // in cents; the empty keyword filters nothing.
             return g.cid == QLatin1String("3") && g.priceCents >= 3000 && g.priceCents <= 20000;
         },
         GoodsSort::Newest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<const SampleGood*> expected;
        for (const SampleGood& good : GoodsCatalogue::shared().goods()) {
            if (c.belongs(good))
                expected.append(&good);
        }
        // A predicate that matched no good would let the comparison pass with two empty lists.
        ASSERT_FALSE(expected.isEmpty());
        GoodsQuery order;
        order.sort = c.sort;
        QList<const SampleGood*> sorted;
        // Keeps the catalogue's order for the sort and drops goods outside the case, so cid and
        // kind are filtered after sorting.
        for (const SampleGood* good : GoodsCatalogue::shared().find(order)) {
            if (expected.contains(good))
                sorted.append(good);
        }
        EXPECT_EQ(idsOf(allPages(c.fields)), idsOf(sorted));
    }
}

TEST_F(CatalogueRoutesTest, LikedGoodsAreMarkedForTheirUserOnly)
{
    const auto demo = server().context().accounts().userForToken(QString::fromLatin1(kDemoToken));
    ASSERT_TRUE(demo);
    const QVariantMap fields{{"cid", "4"}, {"type", 1}, {"sort", 1}, {"p", 1}};
    // The third good of the first page becomes the liked one.
    const QString liked = data(kGoods, fields).at(2)[QStringLiteral("id")].toString();
    // The like is written straight into the server's database for the demo user.
    ASSERT_TRUE(GoodsLikes(server().context().database().handle()).add(demo->id, liked, 1700000000));

    struct Case
    {
        QString token;
        bool marked;
    };
    for (const Case& c : {Case{QString::fromLatin1(kDemoToken), true}, Case{QString(), false},
                          Case{QStringLiteral("unknown"), false}}) {
        SCOPED_TRACE(c.token.toStdString());
        QVariantMap withToken = fields;
        withToken[QStringLiteral("token")] = c.token;
        for (const QJsonValue& good : data(kGoods, withToken)) {
            const bool isLiked = good[QStringLiteral("id")].toString() == liked;
            // Only the demo user's own like shows as 1; an empty or unknown token sees 0
            // everywhere.
            EXPECT_EQ(good[QStringLiteral("is_mylike")], QJsonValue(isLiked && c.marked ? 1 : 0));
        }
    }
}

TEST_F(CatalogueRoutesTest, APageIsItsRowsAsWrittenForTheMomentOfTheRequest)
{
    const QVariantMap fields{{"cid", "3"}, {"sort", 1}, {"p", 2}};
    // The expected page is rebuilt from the catalogue with the same cid and sort, at page 2.
    const QList<const SampleGood*> goods = GoodsCatalogue::page(
        GoodsCatalogue::shared().find(GoodsListQuery::read(
            {{QStringLiteral("cid"), QStringLiteral("3")}, {QStringLiteral("sort"), "1"}})),
        2);
    // A lambda, so the rows are written again after each clock step using the current time.
    const auto expected = [&] {
        QJsonArray rows;
        for (const SampleGood* good : goods) {
            QJsonObject row = GoodsRecords::forRebatesList(*good, server().context(), clock().nowMs() / 1000);
            // No token is sent, so nothing is marked liked.
            row.insert(QStringLiteral("is_mylike"), 0);
            rows.append(row);
        }
        return QJsonDocument(QJsonObject{{QStringLiteral("success"), 1},
                                         {QStringLiteral("msg"), QString()},
                                         {QStringLiteral("data"), rows}})
            .toJson(QJsonDocument::Compact);
    };
    // Asked twice within a second, then past the hour, when the goods' times move on.
    for (const qint64 step : {0, 400, 3600 * 1000}) {
        SCOPED_TRACE(step);
        // The steps add up: first at once, then 400 ms later, then an hour after that.
        advance(step);
        EXPECT_EQ(client().postSigned(kGoods, fields).body, expected());
    }
}
