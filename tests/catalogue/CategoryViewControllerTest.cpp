/*
 * Exercises the category tab against a ScriptedServer. SetUp points the shared Configuration base
 * URL at the server and scripts a top-category reply and a sub-category reply, which tests replace
 * per case with setReply. open() makes the tab the root of a navigation controller and waits until
 * its first requests are answered. choose() taps a label and runs the marker animation so the
 * sub-category request goes out. settle() follows each action that sends a request, because the
 * checks read the server's request log and the tab's state only once the HTTP client has no reply
 * in flight.
 */
#include "catalogue/CategoryViewController.h"

#include "catalogue/ProductListViewController.h"
#include "catalogue/SearchViewController.h"
#include "catalogue/XYCategoryLable.h"
#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace {
using Reply = ScriptedServer::Reply;

const QString kCates = CategoryViewController::kCategoriesRequest;
const QString kChildren = CategoryViewController::kChildrenRequest;

// Wraps data in the reply shape the tab reads: success, data and msg as compact JSON. success
// defaults to 1 and msg to empty.
QByteArray envelope(const QJsonValue& data, const QJsonValue& success = 1, const QString& msg = {})
{
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), success},
                                     {QStringLiteral("data"), data},
                                     {QStringLiteral("msg"), msg}})
        .toJson(QJsonDocument::Compact);
}

// Top categories get ids 11, 12, 13 and so on in order, so a sub-category request shows which
// category asked for it; index 2 sends "13".
QByteArray categories(const QStringList& names)
{
    QJsonArray data;
    for (int i = 0; i < names.size(); ++i)
        data.append(QJsonObject{{QStringLiteral("id"), QString::number(11 + i)},
                                {QStringLiteral("category_name"), names.at(i)}});
    return envelope(data);
}

// Sub-categories get ids counting from 100 and an img1 URL numbered by position, c0.png for the
// first.
QByteArray children(const QStringList& names)
{
    QJsonArray data;
    for (int i = 0; i < names.size(); ++i)
        data.append(
            QJsonObject{{QStringLiteral("id"), QString::number(100 + i)},
                        {QStringLiteral("category_name"), names.at(i)},
                        {QStringLiteral("img1"), QStringLiteral("http://127.0.0.1:9/c%1.png").arg(i)}});
    return envelope(data);
}
} // namespace

class CategoryViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        server.setReply(kCates, Reply::json(categories({"男装", "女装", "美妆"})));
        server.setReply(kChildren, Reply::json(children({"T恤", "衬衫", "卫衣", "休闲裤"})));
    }

    void TearDown() override
    {
        // Waits out any request still running so its reply cannot land in the next test.
        settle();
        UiTest::TearDown();
    }

    static void settle()
    {
        // Outstanding replies are children of the shared manager, so an empty list means nothing
        // is in flight.
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        processEvents();
    }

    CategoryViewController* open()
    {
        auto tab = std::make_unique<CategoryViewController>();
        CategoryViewController* screen = tab.get();
        nav = setRoot(std::make_unique<NavigationController>(std::move(tab)));
        // Either request is enough here, since the wait only needs the tab to have started talking
        // to the server; settle() then waits for all replies.
        waitFor([&] { return requestsOf(kChildren).size() == 1 || requestsOf(kCates).size() == 1; });
        settle();
        return screen;
    }

    QList<ScriptedServer::Request> requestsOf(const QString& requestString) const
    {
        QList<ScriptedServer::Request> found;
        for (const ScriptedServer::Request& request : server.requests()) {
            if (request.requestString == requestString)
                found.append(request);
        }
        return found;
    }

    // Taps the top category and lets the marker move there, which asks for its sub-categories.
    void choose(CategoryViewController* tab, int index)
    {
        ASSERT_TRUE(tap(tab->labels().value(index)));
        // Advances the test clock by the full marker animation. The interrupted-tap test relies on
        // half of this time not being enough to send the request.
        advance(CategoryViewController::kMarkerMoveMs);
        settle();
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

TEST_F(CategoryViewControllerTest, OpeningSelectsTheFirstCategoryAndShowsItsSubCategories)
{
    CategoryViewController* tab = open();
    ASSERT_TRUE(waitFor([&] { return tab->dataArray().size() == 4; }));

    const ScriptedServer::Request top = requestsOf(kCates).first();
    // The top-category request carries "Type" with a capital T and no token, but still carries
    // time and sign.
    EXPECT_EQ(top.field(QStringLiteral("Type")), QStringLiteral("4"));
    EXPECT_FALSE(top.hasField(QStringLiteral("type")));
    EXPECT_FALSE(top.hasField(QStringLiteral("token")));
    EXPECT_TRUE(top.hasField(QStringLiteral("time")) && top.hasField(QStringLiteral("sign")));
    const ScriptedServer::Request child = requestsOf(kChildren).first();
    // "11" is the first top category's id, so opening asks for the first category's children.
    EXPECT_EQ(child.field(QStringLiteral("id")), QStringLiteral("11"));
    EXPECT_FALSE(child.hasField(QStringLiteral("token")));

    EXPECT_EQ(tab->categoryName(), QStringLiteral("男装"));
    // 0.8 is the selected label's scale; the others sit at 0.0, as the next test checks.
    EXPECT_DOUBLE_EQ(tab->labels().first()->scale(), 0.8);
    EXPECT_EQ(tab->line()->geometry(), QRect(77, 26, 3, 22)) << "beside the first label";
    EXPECT_EQ(tab->collectionView()->visibleCells().size(), 4);
    for (const char* text : {"请输入商品关键字", "男装", "女装", "美妆", "T恤", "休闲裤"})
        EXPECT_TRUE(shows(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(Hud::progress().isVisible());
    EXPECT_EQ(ImageLibrary::named(QStringLiteral("goodbg")).deviceIndependentSize().toSize(), QSize(365, 28));
    EXPECT_EQ(ImageLibrary::named(QStringLiteral("cgf_search")).deviceIndependentSize().toSize(),
              QSize(21, 21));
}

TEST_F(CategoryViewControllerTest, ATileOpensTheProductListWithTheGenderOfItsTopCategory)
{
    struct Case
    {
        int category;
        const char* tile;
        const char* categoryId;
    };
    CategoryViewController* tab = open();
    // The first two top categories pass their names as categoryID, while the third is expected to
    // give an empty one.
    for (const Case& c : {Case{0, "T恤", "男装"}, Case{1, "T恤", "女装"}, Case{2, "T恤", ""}}) {
        SCOPED_TRACE(c.category);
        choose(tab, c.category);
        EXPECT_EQ(requestsOf(kChildren).last().field(QStringLiteral("id")), QString::number(11 + c.category));
        // The marker sits 70 points per label below y 28, so index 2 puts it at y 168.
        EXPECT_EQ(tab->line()->y(), 70 * c.category + 28);
        for (int i = 0; i < tab->labels().size(); ++i)
            EXPECT_DOUBLE_EQ(tab->labels().at(i)->scale(), i == c.category ? 0.8 : 0.0);

        tab->collectionViewDidSelectItemAtIndexPath(tab->collectionView(), 0);
        auto* list = qobject_cast<ProductListViewController*>(nav->topViewController());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->searchTitle(), QString::fromUtf8(c.tile));
        EXPECT_EQ(list->categoryID(), QString::fromUtf8(c.categoryId));
        EXPECT_TRUE(list->hidesBottomBarWhenPushed());
        // Pops without animation so the next case starts from the tab at once.
        nav->popToRootViewController(false);
    }
}

TEST_F(CategoryViewControllerTest, AnEmptySubCategoryReplyEmptiesTheGrid)
{
    CategoryViewController* tab = open();
    ASSERT_EQ(tab->dataArray().size(), 4);
    // Replaces only the sub-category reply; the grid already holds four tiles from opening.
    server.setReply(kChildren, Reply::json(envelope(QJsonArray())));
    choose(tab, 1);
    EXPECT_TRUE(tab->dataArray().isEmpty());
    EXPECT_TRUE(tab->collectionView()->visibleCells().isEmpty());
    EXPECT_FALSE(shows(QStringLiteral("T恤")));
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("没有更多数据了"));
}

TEST_F(CategoryViewControllerTest, TopCategoriesThatCannotBeShownBuildNoColumn)
{
    struct Case
    {
        const char* name;
        Reply reply;
        QString error;
    };
    const Case cases[] = {
        {"no categories", Reply::json(envelope(QJsonArray())), QStringLiteral("没有更多数据了")},
        {"refusal", Reply::json(envelope(QJsonArray(), 0, QStringLiteral("服务维护中"))),
         QStringLiteral("服务维护中")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(kCates, c.reply);
        // One server's request log spans both cases, so the count is taken before opening rather
        // than compared with zero.
        const qsizetype childrenBefore = requestsOf(kChildren).size();
        CategoryViewController* tab = open();
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);
        EXPECT_EQ(Hud::progress().text(), c.error);
        // A failed top-category reply leaves both the column and the grid unbuilt, and no
        // sub-category request follows it.
        EXPECT_EQ(tab->categoryScrollView(), nullptr);
        EXPECT_EQ(tab->collectionView(), nullptr);
        EXPECT_EQ(requestsOf(kChildren).size(), childrenBefore);
    }
}

TEST_F(CategoryViewControllerTest, TheColumnBringsTheTappedLabelToItsMiddleWithinItsRange)
{
    struct Case
    {
        const char* name;
        int index;
        int labels;
        int offset;
    };
    // Each label is 70 points tall, and the expected offsets are worked out for a 516-point
    // column.
    const int column = 516;
    for (const Case& c : {
             // Five labels take 350 points, under 516, so the offset stays 0. Index 12 of 30
             // centres at 12*70+35-258 = 617. Index 29 is clamped to the end at 2100-516 = 1584.
             Case{"five labels fit: never moves", 4, 5, 0},
             Case{"the first of thirty stays at the top", 0, 30, 0},
             Case{"a middle one is centred", 12, 30, 12 * 70 + 35 - column / 2},
             Case{"the last of thirty stops at the end", 29, 30, 30 * 70 - column},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CategoryViewController::columnOffsetFor(c.index, c.labels, column), c.offset);
    }
}

TEST_F(CategoryViewControllerTest, TheSearchFieldOpensTheSearchScreenForTheCategoryTab)
{
    open();
    ASSERT_TRUE(tap(findVisible(QStringLiteral("searchField"))));
    auto* search = qobject_cast<SearchViewController*>(nav->topViewController());
    ASSERT_NE(search, nullptr);
    // The category tab is expected to open search with type 2.
    EXPECT_EQ(search->type(), 2);
    EXPECT_TRUE(search->hidesBottomBarWhenPushed());
}

TEST_F(CategoryViewControllerTest, TappingAnotherCategoryBeforeTheMarkerArrivesLoadsOnlyThatOne)
{
    CategoryViewController* tab = open();
    const qsizetype before = requestsOf(kChildren).size();
    ASSERT_TRUE(tap(tab->labels().value(1)));
    // After half the animation the marker is still moving to label 1 when label 2 is tapped.
    advance(CategoryViewController::kMarkerMoveMs / 2);
    ASSERT_TRUE(tap(tab->labels().value(2)));
    advance(CategoryViewController::kMarkerMoveMs);
    settle();
    // Exactly one new request goes out, for id 13, the third category; the interrupted move to the
    // second sends nothing.
    ASSERT_EQ(requestsOf(kChildren).size(), before + 1);
    EXPECT_EQ(requestsOf(kChildren).last().field(QStringLiteral("id")), QStringLiteral("13"));
    EXPECT_EQ(tab->categoryName(), QStringLiteral("美妆"));
}

TEST(XYCategoryLable, ColourAndSizeFollowTheScale)
{
    struct Case
    {
        double scale;
        QColor colour;
    };
    // Colour scales up from black: red, green and blue are scale, 0.2 times scale and 0.4 times
    // scale, so 0.8 gives 0.8, 0.16 and 0.32.
    for (const Case& c : {Case{1, QColor::fromRgbF(1, 0.2f, 0.4f)}, Case{0, Qt::black},
                          Case{0.8, QColor::fromRgbF(0.8f, 0.16f, 0.32f)}}) {
        SCOPED_TRACE(c.scale);
        XYCategoryLable label;
        label.setScale(c.scale);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(XYCategoryLable::colorForScale(c.scale), c.colour);
    }
}
