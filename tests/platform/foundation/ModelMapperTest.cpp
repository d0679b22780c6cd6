/*
 * Tests for mapping JSON onto plain structs, each described by a static ModelProperties table.
 * Each table entry pairs a name with a member pointer and can name a different JSON key to read.
 * fill() builds a new model or updates an existing one, listFrom() maps arrays, setValuesForKeys()
 * assigns by member name, and values() returns name/value pairs in table order. FeaturedGoods
 * builds its table from Goods' table plus its own entry, so the base properties come first. The
 * PrintTo overloads let gtest print models when a comparison fails.
 */
#include "platform/foundation/ModelMapper.h"

#include "platform/foundation/ModelProperties.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {
struct Shop
{
    QString name{};
    qint64 level = 0;

    bool operator==(const Shop&) const = default;
    static const ModelProperties<Shop>& properties();
};

const ModelProperties<Shop>& Shop::properties()
{
    // As a function-local static, the table is built once, on first use.
    static const ModelProperties<Shop> table{{"name", &Shop::name}, {"level", &Shop::level}};
    return table;
}

// One property of every kind, two of them renamed. Every member has an initializer, so that the
// cases can name only what they expect.
struct Goods
{
    QString ID{};
    QString news_count{};
    QString title{};
    qint64 sales = 0;
    int rank = 0;
    double ratio = 0.0;
    bool liked = false;
    QStringList images{};
    std::optional<QStringList> tags{};
    std::optional<qint64> page{};
    Shop shop{};
    QList<Shop> shops{};

    bool operator==(const Goods&) const = default;
    static const ModelProperties<Goods>& properties();
};

const ModelProperties<Goods>& Goods::properties()
{
    using M = Goods;
    // The optional third element is the JSON key: ID reads "id" and news_count reads "new_count".
    static const ModelProperties<M> table{{"ID", &M::ID, "id"}, {"news_count", &M::news_count, "new_count"},
                                          {"title", &M::title}, {"sales", &M::sales},
                                          {"rank", &M::rank},   {"ratio", &M::ratio},
                                          {"liked", &M::liked}, {"images", &M::images},
                                          {"tags", &M::tags},   {"page", &M::page},
                                          {"shop", &M::shop},   {"shops", &M::shops}};
    return table;
}

struct FeaturedGoods : Goods
{
    QString badge;

    static const ModelProperties<FeaturedGoods>& properties();
};

const ModelProperties<FeaturedGoods>& FeaturedGoods::properties()
{
    // The base entries come first and badge is appended after them, the order checked by the
    // values() test.
    static const ModelProperties<FeaturedGoods> table(Goods::properties(),
                                                      {{"badge", &FeaturedGoods::badge}});
    return table;
}

// gtest finds PrintTo through argument-dependent lookup in this namespace and uses it for failure
// messages.
void PrintTo(const Shop& shop, std::ostream* os)
{
    *os << "{" << shop.name.toStdString() << ", " << shop.level << "}";
}

void PrintTo(const Goods& g, std::ostream* os)
{
    *os << "ID=" << g.ID.toStdString() << " news_count=" << g.news_count.toStdString()
        << " title=" << g.title.toStdString() << " sales=" << g.sales << " rank=" << g.rank
        << " ratio=" << g.ratio << " liked=" << g.liked << " images=" << g.images.join(u'|').toStdString()
        << " tags=" << (g.tags ? g.tags->join(u'|').toStdString() : "unset")
        << " page=" << (g.page ? std::to_string(*g.page) : "unset") << " shop=";
    PrintTo(g.shop, os);
    *os << " shops=" << g.shops.size();
}

QJsonObject object(const char* json)
{
    // Invalid JSON yields an empty object here.
    return QJsonDocument::fromJson(json).object();
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

TEST(ModelMapper, ConvertsRenamesAndEmptiesAsEachPropertyNeeds)
{
    struct Case
    {
        const char* json;
        Goods expected;
    };
    const Case cases[] = {
        // Renamed properties read only the service's key.
        {R"({"id": "7", "ID": "8", "new_count": "3", "news_count": "9"})",
         Goods{.ID = text("7"), .news_count = text("3")}},
        {R"({"id": 42})", Goods{.ID = text("42")}},
        // Texts and numbers turn into each other.
        {R"({"title": 1.5, "sales": "12", "rank": "7", "ratio": "2.25", "liked": "1"})",
         Goods{.title = text("1.5"), .sales = 12, .rank = 7, .ratio = 2.25, .liked = true}},
        {R"({"title": 0, "sales": " 12 ", "ratio": 3, "liked": "true"})",
         Goods{.title = text("0"), .sales = 12, .ratio = 3.0, .liked = true}},
        {R"({"title": 12345678901234, "sales": 12.9, "rank": 1e12, "liked": 1})",
         Goods{.title = text("12345678901234"),
               .sales = 12,
               .rank = std::numeric_limits<int>::max(),
               .liked = true}},
        {R"({"title": true, "sales": "1.9", "ratio": "x1", "liked": "0"})",
         Goods{.title = text("1"), .sales = 1}},
        {R"({"sales": "abc", "rank": "99999999999999999999", "page": "2"})",
         Goods{.rank = std::numeric_limits<int>::max(), .page = 2}},
        {R"({"page": 0, "tags": []})", Goods{.tags = QStringList(), .page = 0}},
        // Nulls are skipped like missing keys: optional properties stay unset.
        {R"({"id": null, "title": null, "sales": null, "liked": null, "images": null, "tags": null,
             "page": null, "shop": null, "shops": null})",
         Goods{}},
        // Values of a kind the property cannot read give its empty value.
        {R"({"id": {"a": 1}, "title": ["x"], "sales": [1], "ratio": {}, "liked": [], "images": "a.jpg",
             "tags": {}, "page": {}, "shop": "x", "shops": {"name": "n"}})",
         Goods{}},
        // Lists keep the elements they can read.
        {R"({"images": ["a.jpg", 2, null, {}, ["b"]],
             "shops": [{"name": "A", "level": "2"}, 3, null, "B", {"name": "C", "extra": 1}]})",
         Goods{.images = {text("a.jpg"), text("2")}, .shops = {Shop{text("A"), 2}, Shop{text("C"), 0}}}},
        {R"({"shop": {"name": "S", "level": 4.0, "unknown": true}})", Goods{.shop = Shop{text("S"), 4}}},
        {R"({"unknown": "ignored"})", Goods{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ModelMapper::fill<Goods>(object(c.json)), c.expected);
    }
}

TEST(ModelMapper, ListsKeepOnlyObjects)
{
    // Only the two objects are kept, and the number 3 becomes the text "3".
    const QJsonValue list = QJsonDocument::fromJson(R"([{"id": "1"}, null, 2, "x", [], {"id": 3}])").array();
    const QList<Goods> goods = ModelMapper::listFrom<Goods>(list);
    ASSERT_EQ(goods.size(), 2);
    EXPECT_EQ(goods.at(0).ID, QStringLiteral("1"));
    EXPECT_EQ(goods.at(1).ID, QStringLiteral("3"));

    // A missing value, null, the text "[]" and an object are not arrays, so each gives an empty
    // list.
    for (const QJsonValue& notAList :
         {QJsonValue(), QJsonValue(QJsonValue::Null), QJsonValue(QStringLiteral("[]")),
          QJsonValue(object(R"({"id": "1"})"))})
        EXPECT_TRUE(ModelMapper::listFrom<Goods>(notAList).isEmpty());
}

TEST(ModelMapper, SettingByNameIgnoresUnknownKeysAndLeavesOthersAlone)
{
    Goods goods{.title = text("kept"), .sales = 9};
    // Keys are member names here, so "ID" sets ID, while "id", the JSON key, matches nothing. The
    // null QVariant leaves sales at 9, the number 2 becomes the text "2", and "3" sets page to 3.
    ModelMapper::setValuesForKeys(goods, {{QStringLiteral("ID"), QStringLiteral("5")},
                                          {QStringLiteral("id"), QStringLiteral("6")},
                                          {QStringLiteral("news_count"), 2},
                                          {QStringLiteral("page"), QStringLiteral("3")},
                                          {QStringLiteral("sales"), QVariant()},
                                          {QStringLiteral("unknown"), 1}});
    EXPECT_EQ(
        goods,
        (Goods{.ID = text("5"), .news_count = text("2"), .title = text("kept"), .sales = 9, .page = 3}));

    // Filling from JSON leaves what the dictionary does not mention, or sends as null, alone too.
    ModelMapper::fill(goods, object(R"({"title": null, "sales": 4})"));
    EXPECT_EQ(goods.title, QStringLiteral("kept"));
    EXPECT_EQ(goods.sales, 4);
}

TEST(ModelMapper, ABaseClassPropertiesComeFirstAndFillTheDerivedModel)
{
    const FeaturedGoods goods =
        ModelMapper::fill<FeaturedGoods>(object(R"({"id": "1", "badge": "hot", "shop": {"name": "S"}})"));
    EXPECT_EQ(goods.ID, QStringLiteral("1"));
    EXPECT_EQ(goods.badge, QStringLiteral("hot"));
    EXPECT_EQ(goods.shop.name, QStringLiteral("S"));

    QStringList names;
    // values() yields the pairs in table order.
    for (const auto& [name, value] : ModelMapper::values(goods))
        names.append(name);
    EXPECT_EQ(names, QStringList({"ID", "news_count", "title", "sales", "rank", "ratio", "liked", "images",
                                  "tags", "page", "shop", "shops", "badge"}));
}

TEST(ModelMapper, FormValuesLeaveOutEmptyTextsUnsetNumbersAndContainers)
{
    // sales is explicitly 0, and page and shop are set.
    const Goods goods{.ID = text("8"), .sales = 0, .page = 1, .shop = Shop{text("S"), 1}};
    QVariantMap sent;
    for (const auto& [name, value] : ModelMapper::values(goods)) {
        // An invalid value marks a property that values() leaves out.
        if (value.isValid())
            sent.insert(name, value);
    }
    // Numbers and bools are sent even at 0 or false, along with the set optional page. The empty
    // texts, unset tags, empty lists and even the set nested shop are left out.
    EXPECT_EQ(sent, (QVariantMap{{QStringLiteral("ID"), QStringLiteral("8")},
                                 {QStringLiteral("sales"), qint64(0)},
                                 {QStringLiteral("rank"), 0},
                                 {QStringLiteral("ratio"), 0.0},
                                 {QStringLiteral("liked"), false},
                                 {QStringLiteral("page"), qint64(1)}}));
}
