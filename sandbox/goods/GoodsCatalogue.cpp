/*
 * Builds the sample catalogue once and answers lookups, searches and paging over it. build makes
 * kPerCategory goods per GoodsStock category, with ids from 10001 in append order. makeGood fills
 * every property from numbers that roll derives from the id and a per-property salt, so each run
 * yields the same catalogue. byId turns an id straight into an index. find filters by the query
 * and its keywords, then stable-sorts by the chosen order. page and newCount work on any list of
 * goods.
 */
#include "sandbox/goods/GoodsCatalogue.h"

#include "sandbox/catalogue/SampleCategories.h"
#include "sandbox/goods/GoodsStock.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
constexpr int kFirstId = 10001;
constexpr int kPerCategory = 35;
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

// Each property of a good draws its own number from the good's id, so changing one property's
// recipe leaves the others as they were.
enum Salt : quint32 {
    // Salts follow declaration order from 1. Inserting one in the middle shifts every later salt,
    // and so changes the numbers drawn for those properties.
    ColourSalt = 1,
    SuffixSalt,
    ShopSalt,
    ShopNameSalt,
    ItemSalt,
    CostSalt,
    DiscountSalt,
    CouponSalt,
    CouponSizeSalt,
    SpanSalt,
    CouponTotalSalt,
    TakenSalt,
    SoldOutSalt,
    RateSalt,
    SalesSalt,
    SalesScaleSalt,
    StartSalt,
    StartHourSalt,
    StartDaySalt,
    LifetimeSalt,
    PictureSalt,
    AreaSalt,
};

// SplitMix64's finaliser over id and salt: a fixed, well spread number.
quint32 roll(int id, Salt salt)
{
    // The id fills the high 32 bits and the salt the low ones, so each (id, salt) pair feeds a
    // distinct input.
    quint64 x = ((quint64(quint32(id)) << 32) | salt) + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return quint32((x ^ (x >> 31)) >> 32);
}

int between(int id, Salt salt, int low, int high)
{
    // The range is inclusive: between(id, s, 3, 4) returns 3 or 4. high must not be below low.
    return low + int(roll(id, salt) % quint32(high - low + 1));
}

template <typename T> const T& pick(const QList<T>& list, int id, Salt salt)
{
    // The list must not be empty.
    return list.at(qsizetype(roll(id, salt) % quint32(list.size())));
}

QString categoryName(const QString& cid)
{
    for (const SampleCategory& category : SampleCategories::all()) {
        if (category.id == cid)
            return category.name;
    }
    return {};
}

void setShop(SampleGood& good, const CategoryStock& stock)
{
    // Rolls below jdPercent give shop id "3", the next 45 give "2", and the rest give "1". With
    // jdPercent 20, rolls 20 to 64 give "2".
    const int shop = between(good.id, ShopSalt, 0, 99);
    good.shopId = shop < stock.jdPercent        ? QStringLiteral("3")
                  : shop < stock.jdPercent + 45 ? QStringLiteral("2")
                                                : QStringLiteral("1");
    const int base = int(roll(good.id, ShopNameSalt) % quint32(stock.shopNames.size()));
    const QString ending = good.isJd()      ? QStringLiteral("京东自营旗舰店")
                           : good.isTmall() ? QStringLiteral("旗舰店")
                                            : stock.storeWord;
    good.shopName = stock.shopNames.at(base) + ending;
    // With cid "5", base 2 and shop id 1, the number is 2000 + 500 + 20 + 1 = 2521.
    good.shopNumber = 2000 + stock.cid.toInt() * 100 + base * 10 + good.shopId.toInt();
    // A JD sku reads 1000…, a Taobao or Tmall item id 5….
    const quint64 spread = quint64(roll(good.id, ItemSalt)) * 7919u;
    good.kelmId = QString::number(good.isJd() ? 100000000000ull + spread % 100000000ull
                                              : 500000000000ull + spread % 100000000000ull);
}

void setPrices(SampleGood& good, const CategoryStock::Product& product)
{
    // The cost is rounded down to tens and ends in 9: a roll of 137 gives 139 yuan.
    const int cost = between(good.id, CostSalt, product.minYuan, product.maxYuan) / 10 * 10 + 9;
    // The price is 45 to 85 per cent of cost, at least 1 yuan, with priceCents ending in 90. A
    // cost of 139 at 60 per cent gives 83 yuan, or 8290 cents.
    const int yuan = std::max(1, cost * between(good.id, DiscountSalt, 45, 85) / 100);
    good.costPriceCents = cost * 100;
    good.priceCents = yuan * 100 - 10;
}

// Coupons cost at most two fifths of the price; one good in six has none, written either way.
void setCoupon(SampleGood& good)
{
    static const QList<int> sizes{3, 5, 10, 15, 20, 30, 50, 100, 200, 300};
    const int kind = between(good.id, CouponSalt, 0, 99);
    const int yuan = good.priceCents / 100;
    // sizes is ascending, so the sizes that fit are its first entries. At 82 yuan, size * 5 <= 164
    // holds for 3, 5, 10, 15, 20 and 30, giving 6.
    const auto fitting =
        std::count_if(sizes.cbegin(), sizes.cend(), [&](int size) { return size * 5 <= yuan * 2; });
    if (kind < 16 || fitting == 0) {
        // Kinds 0 to 10, and any good with no fitting size, write "0.00". Kinds 11 to 15 leave
        // couponPrice empty. Neither case sets couponCents or the other coupon fields.
        good.couponPrice = kind < 11 || fitting == 0 ? QStringLiteral("0.00") : QString();
        return;
    }
    // This picks among the largest fitting sizes, at most three of them. With 6 fitting, choice is
    // 5, 4 or 3, that is 30, 20 or 15 yuan.
    const int choice =
        int(fitting) - 1 - between(good.id, CouponSizeSalt, 0, int(std::min<qsizetype>(fitting, 3)) - 1);
    const int coupon = sizes.at(choice);
    good.couponCents = coupon * 100;
    good.couponPrice = SampleGood::money(good.couponCents);
    const int threshold = yuan / 10 * 10;
    // threshold rounds the price down to tens: 82 becomes 80. One roll in three, or a threshold
    // below twice the coupon, gives a no-threshold coupon; otherwise 80 with a 30 coupon reads
    // 满80元减30元.
    good.couponSpan = between(good.id, SpanSalt, 0, 2) == 0 || threshold < coupon * 2
                          ? QStringLiteral("%1元无门槛券").arg(coupon)
                          : QStringLiteral("满%1元减%2元").arg(threshold).arg(coupon);
    good.couponTotal = between(good.id, CouponTotalSalt, 10, 200) * 100;
    good.couponPercentTaken =
        between(good.id, SoldOutSalt, 0, 99) < 8 ? 100 : between(good.id, TakenSalt, 5, 99);
}

// One good in sixteen starts within the next two days, about one in six started today, the rest
// within the last month; every good still runs for days after today.
void setTimes(SampleGood& good)
{
    const int kind = between(good.id, StartSalt, 0, 99);
    const qint64 days = between(good.id, LifetimeSalt, 3, 30) * kDay;
    // Kinds 0 to 5 start 1 to 48 hours ahead and run 3 to 30 days. The rest began in the past.
    // Their lifetime adds back the time already gone, so they end 3 to 30 days from now: a start 2
    // days ago with 5 days left has a 7-day lifetime.
    if (kind < 6) {
        good.startOffset = between(good.id, StartHourSalt, 1, 48) * kHour;
        good.lifetime = days;
    } else {
        good.startOffset = kind < 22 ? -between(good.id, StartHourSalt, 1, 23) * kHour
                                     : -between(good.id, StartDaySalt, 1, 30) * kDay -
                                           between(good.id, StartHourSalt, 0, 23) * kHour;
        good.lifetime = -good.startOffset + days;
    }
}

SampleGood makeGood(int id, const CategoryStock& stock, int round)
{
    const qsizetype kinds = stock.templates.size();
    // round cycles through the templates, and variant counts the full passes. With 10 templates,
    // round 23 uses template 3 as variant 2.
    const CategoryStock::Product& product = stock.templates.at(round % kinds);
    const int variant = int(round / kinds);
    const CategoryStock::Colour& colour = pick(stock.colours, id, ColourSalt);
    SampleGood good;
    good.id = id;
    good.cid = stock.cid;
    good.categoryName = categoryName(stock.cid);
    // Each variant of a product takes the next prefix, so no two goods share a title; a name that
    // starts with its prefix says it once.
    const QString& prefix = stock.prefixes.at((variant + round % kinds) % stock.prefixes.size());
    good.title = (product.name.startsWith(prefix) ? QString() : prefix) + product.name +
                 pick(stock.suffixes, id, SuffixSalt);
    good.label = product.label;
    good.shape = product.shape;
    good.colourName = colour.name;
    good.colour = colour.colour;
    good.area = pick(stock.areas, id, AreaSalt);
    good.rebateRateTenths = between(id, RateSalt, stock.minRate, stock.maxRate);
    static const QList<int> salesScales{1, 10, 50, 200};
    // Sales are 30 to 300 times 1, 10, 50 or 200, so at most 60000.
    good.sales = between(id, SalesSalt, 30, 300) * pick(salesScales, id, SalesScaleSalt);
    good.detailPictures = between(id, PictureSalt, 3, 4);
    setShop(good, stock);
    setPrices(good, product);
    setCoupon(good);
    setTimes(good);
    return good;
}

// The keyword's words, split once for the whole catalogue.
QStringList wordsOf(const QString& keyword)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return keyword.split(blanks, Qt::SkipEmptyParts);
}

bool matchesKeyword(const SampleGood& good, const QStringList& words)
{
    // Every word must occur, ignoring case, in the title, label, shop name or category name. An
    // empty keyword gives no words and matches every good.
    return std::all_of(words.cbegin(), words.cend(), [&](const QString& word) {
        for (const QString* text : {&good.title, &good.label, &good.shopName, &good.categoryName}) {
            if (text->contains(word, Qt::CaseInsensitive))
                return true;
        }
        return false;
    });
}

bool matches(const SampleGood& good, const GoodsQuery& query, const QStringList& words)
{
    // minPrice and maxPrice are whole yuan, where 0 or less means no bound. They are widened to
    // qint64 before the multiplication by 100.
    return (query.cid.isEmpty() || good.cid == query.cid) && (!query.couponOnly || good.hasCoupon()) &&
           (query.shopIds.isEmpty() || query.shopIds.contains(good.shopId)) &&
           (query.minPrice <= 0 || good.priceCents >= qint64(query.minPrice) * 100) &&
           (query.maxPrice <= 0 || good.priceCents <= qint64(query.maxPrice) * 100) &&
           matchesKeyword(good, words);
}

// Further back than any good started.
constexpr qint64 kLongAgo = 10LL * 365 * 24 * 3600;

// The value a sort orders by, larger first.
qint64 sortValue(const SampleGood& good, GoodsSort sort)
{
    switch (sort) {
    case GoodsSort::Newest:
        // The latest started goods first; the ones still to start after them, the soonest first.
        return good.startOffset <= 0 ? good.startOffset : -kLongAgo - good.startOffset;
    case GoodsSort::Sales:
        return good.sales;
    case GoodsSort::PriceUp:
        return -good.priceCents;
    case GoodsSort::PriceDown:
        return good.priceCents;
    case GoodsSort::Rebate:
        return good.rebateCents();
    case GoodsSort::Catalogue:
        break;
    }
    // Catalogue order sorts by negative id, so the lowest id comes first.
    return -good.id;
}
} // namespace

const GoodsCatalogue& GoodsCatalogue::shared()
{
    // Built on the first call. A function-local static is initialised once, even when threads race
    // to it.
    static const GoodsCatalogue catalogue = build();
    return catalogue;
}

GoodsCatalogue GoodsCatalogue::build()
{
    QList<SampleGood> goods;
    const QList<CategoryStock>& stocks = GoodsStock::all();
    goods.reserve(kPerCategory * stocks.size());
    // Round by round over the categories, so that a list of every category mixes them.
    for (int round = 0; round < kPerCategory; ++round) {
        for (const CategoryStock& stock : stocks)
            goods.append(makeGood(kFirstId + int(goods.size()), stock, round));
    }
    return GoodsCatalogue(std::move(goods));
}

const SampleGood* GoodsCatalogue::byId(const QString& id) const
{
    bool number = false;
    // Surrounding blanks are ignored, so " 10005 " is found. Text that is not a number gives
    // nullptr.
    const int value = id.trimmed().toInt(&number);
    return number ? byId(value) : nullptr;
}

const SampleGood* GoodsCatalogue::byId(int id) const
{
    const qsizetype index = qsizetype(id) - kFirstId;
    // Ids below 10001, or past the last good, give nullptr.
    return index >= 0 && index < goods_.size() ? &goods_.at(index) : nullptr;
}

QList<const SampleGood*> GoodsCatalogue::find(const GoodsQuery& query) const
{
    QList<const SampleGood*> found;
    const QStringList words = wordsOf(query.keyword);
    for (const SampleGood& good : goods_) {
        if (matches(good, query, words))
            found.append(&good);
    }
    // stable_sort keeps catalogue order among goods with equal sort values, largest value first.
    std::stable_sort(found.begin(), found.end(), [&](const SampleGood* a, const SampleGood* b) {
        return sortValue(*a, query.sort) > sortValue(*b, query.sort);
    });
    return found;
}

QList<const SampleGood*> GoodsCatalogue::page(const QList<const SampleGood*>& goods, int p, int pageSize)
{
    // A p below 1 counts as page 1. Page 3 of size 10 starts at index 20, and a start past the end
    // gives an empty page.
    const qsizetype first = qsizetype(std::max(p, 1) - 1) * pageSize;
    return first < goods.size() ? goods.mid(first, pageSize) : QList<const SampleGood*>();
}

int GoodsCatalogue::newCount(const QList<const SampleGood*>& goods, qint64 now)
{
    // Counts the goods for which isNew holds at the given time.
    return int(std::count_if(goods.cbegin(), goods.cend(),
                             [now](const SampleGood* good) { return good->isNew(now); }));
}
