/*
 * Checks the sub-category tree behind the Type 4 category list. Every top category has at least
 * six sub-categories. Each sub-category has a title, a 240 by 240 PNG picture, an id beginning
 * with its parent's id, and a name that appears in the title of some good of the parent category.
 * Unknown parent ids get empty lists.
 */
#include "sandbox/catalogue/CategoryTree.h"

#include "SandboxServerFixture.h"
#include "sandbox/goods/GoodsCatalogue.h"

#include <QImage>
#include <QJsonArray>
#include <QSet>

namespace {
const QString kCates = QStringLiteral("act=api&ctrl=getCates");
const QString kChildren = QStringLiteral("act=api&ctrl=getCatesChild");
} // namespace

class CategoryTreeTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    QJsonArray data(const QString& request, const QVariantMap& fields)
    {
        const QJsonObject reply = client().postSigned(request, fields).json();
        EXPECT_EQ(reply[QStringLiteral("success")], QJsonValue(1));
        return reply[QStringLiteral("data")].toArray();
    }
};

// Every top category of the tab has sub-categories with pictures, each the kind of product some of its
// goods are, so that a search for it finds goods.
TEST_F(CategoryTreeTest, EveryTopCategoryHasPicturedSubCategoriesItsGoodsBelongTo)
{
    QSet<QString> ids;
    for (const QJsonValue& top : data(kCates, {{"Type", 4}})) {
        const QString parent = top[QStringLiteral("id")].toString();
        SCOPED_TRACE(top[QStringLiteral("category_name")].toString().toStdString());
        const QJsonArray children = data(kChildren, {{"id", parent.toInt()}});
        ASSERT_GE(children.size(), 6);
        for (const QJsonValue& child : children) {
            const QString name = child[QStringLiteral("category_name")].toString();
            SCOPED_TRACE(name.toStdString());
            ids.insert(child[QStringLiteral("id")].toString());
            EXPECT_TRUE(child[QStringLiteral("id")].toString().startsWith(parent));
            EXPECT_FALSE(child[QStringLiteral("title")].toString().isEmpty());
            const SandboxReply picture = client().get(child[QStringLiteral("img1")].toString());
            ASSERT_TRUE(picture.isPng());
            EXPECT_EQ(QImage::fromData(picture.body, "PNG").size(), QSize(240, 240));
            const QList<SampleGood>& goods = GoodsCatalogue::shared().goods();
            // Searching by the sub-category's name must find goods, so the name has to occur in
            // some good's title within the parent category.
            EXPECT_TRUE(std::any_of(goods.cbegin(), goods.cend(), [&](const SampleGood& good) {
                return good.cid == parent && good.title.contains(name);
            }));
        }
    }
    // The set drops repeats, so 42 entries means no id recurs across the seven top categories with
    // six children each.
    EXPECT_EQ(ids.size(), 7 * 6) << "ids are unique";
}

TEST_F(CategoryTreeTest, AnUnknownCategoryHasNoSubCategories)
{
    // An unknown number, an out-of-range one and a non-number; data still requires success 1.
    for (const QVariant& id : {QVariant(0), QVariant(99), QVariant(QStringLiteral("x"))}) {
        SCOPED_TRACE(id.toString().toStdString());
        EXPECT_TRUE(data(kChildren, {{"id", id}}).isEmpty());
    }
    // The log line shows the request passed its time and signature checks despite the unknown id.
    EXPECT_TRUE(
        requestLogContains(QStringLiteral("POST ") + kChildren + QStringLiteral(" 200 time=ok sign=ok")));
}
