/*
 * Checks the sift screen, which gathers a keyword, a price range and a sort order and posts them
 * as a notification, and GoodsQuery, which turns that posted map into query numbers. SetUp
 * subscribes observer to the sift notification, appends each posted userInfo map to posted, and
 * pushes a sift screen above the fixture's list. Tests check that finishing posts the fields
 * exactly as typed and returns to the list, that each field lies on its picture, and that reset
 * and back post nothing.
 */
#include "catalogue/SiftViewController.h"

#include "GoodsScreenTest.h"
#include "catalogue/GoodsQuery.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

#include <QLineEdit>
#include <algorithm>

class SiftViewControllerTest : public GoodsScreenTest
{
protected:
    void SetUp() override
    {
        GoodsScreenTest::SetUp();
        NotificationCenter::defaultCenter().addObserver(
            &observer, SiftViewController::kNotification,
            [this](const Notification& notification) { posted.append(notification.userInfo); });
        auto screen = std::make_unique<SiftViewController>();
        sift = screen.get();
        nav->pushViewController(std::move(screen), false);
    }
    QObject observer;
    QList<QVariantMap> posted;
    // Non-owning; the navigation stack owns the screen.
    SiftViewController* sift = nullptr;
};

TEST_F(SiftViewControllerTest, PostsTheFieldsAsTypedAndGoesBack)
{
    struct Case
    {
        const char* keyword;
        const char* min;
        const char* max;
        const char* sortButton;
        int sort;
    };
    // Blank fields with the default sort 1, a minimum above the maximum, and a non-numeric
    // minimum; texts are posted unchanged, the hottest button gives sort 2 and the newest gives 1.
    for (const Case& c : {Case{"", "", "", nullptr, 1}, Case{"鞋", "100", "50", "最热", 2},
                          Case{"包", "abc", "", "最新", 1}}) {
        SCOPED_TRACE(c.keyword);
        posted.clear();
        // Finishing pops the screen, so later cases push a new one.
        if (nav->topViewController() != sift) {
            auto screen = std::make_unique<SiftViewController>();
            sift = screen.get();
            nav->pushViewController(std::move(screen), false);
        }
        EXPECT_EQ(sift->title(), QStringLiteral("筛选宝贝"));
        sift->keywordTF()->setText(QString::fromUtf8(c.keyword));
        sift->minPrice()->setText(QString::fromUtf8(c.min));
        sift->maxPrice()->setText(QString::fromUtf8(c.max));
        if (c.sortButton) {
            ASSERT_TRUE(tapButton(QString::fromUtf8(c.sortButton)));
        }
        ASSERT_TRUE(tapButton(QStringLiteral("筛选完成")));
        ASSERT_EQ(posted.size(), 1);
        const QVariantMap expected{{"keyword", QString::fromUtf8(c.keyword)},
                                   {"minPrice", QString::fromUtf8(c.min)},
                                   {"maxPrice", QString::fromUtf8(c.max)},
                                   {"sort", c.sort}};
        EXPECT_EQ(posted.first(), expected);
        // Finishing returns to the list below.
        ASSERT_TRUE(waitFor([&] { return nav->topViewController() == list; }));
    }
}

// Each field lies on the "goodbg" picture, drawn over the field's whole frame; the fields draw no
// frame of their own.
TEST_F(SiftViewControllerTest, TheKeywordAndPriceFieldsLieOnTheFieldPicture)
{
    processEvents();
    const QPixmap goodbg = ImageLibrary::named(QStringLiteral("goodbg"));
    ASSERT_FALSE(goodbg.isNull());
    QList<ImageView*> backgrounds;
    for (ImageView* view : sift->view()->findChildren<ImageView*>()) {
        if (view->image().toImage() == goodbg.toImage())
            backgrounds.append(view);
    }
    // Exactly three views show the picture, one per field.
    ASSERT_EQ(backgrounds.size(), 3);
    for (QLineEdit* field : {sift->keywordTF(), sift->minPrice(), sift->maxPrice()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QRect frame(field->mapTo(sift->view(), QPoint()), field->size());
        const bool onPicture = std::any_of(backgrounds.cbegin(), backgrounds.cend(), [&](ImageView* view) {
            const QRect picture(view->mapTo(sift->view(), QPoint()), view->size());
            // Each field lies wholly inside a visible picture 40 high.
            return picture.contains(frame) && picture.height() == 40 && view->isVisible();
        });
        EXPECT_TRUE(onPicture);
    }
    // The keyword's picture spans the screen width less 30.
    EXPECT_EQ(backgrounds.first()->width(), Window::screenSize().width() - 30) << "the keyword's picture";
}

TEST_F(SiftViewControllerTest, ResetEmptiesTheFieldsAndChoosesNewestWithoutLeaving)
{
    sift->keywordTF()->setText(QStringLiteral("裙"));
    sift->minPrice()->setText(QStringLiteral("10"));
    ASSERT_TRUE(tapButton(QStringLiteral("最热")));
    EXPECT_EQ(sift->sort(), 2);
    // Reset sets sort back to 1 and turns the newest button's title white, empties the fields, and
    // neither leaves nor posts.
    ASSERT_TRUE(tapButton(QStringLiteral("重新选择")));
    EXPECT_EQ(sift->sort(), 1);
    EXPECT_TRUE(sift->keywordTF()->text().isEmpty());
    EXPECT_TRUE(sift->minPrice()->text().isEmpty());
    EXPECT_EQ(sift->latestBtn()->titleColor(), QColor(Qt::white));
    EXPECT_EQ(nav->topViewController(), sift);
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(SiftViewControllerTest, BackPostsNothing)
{
    sift->keywordTF()->setText(QStringLiteral("裙"));
    // Back leaves without posting, even with text typed.
    ASSERT_TRUE(tapButton(SuperViewController::backButtonName()));
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == list; }));
    EXPECT_TRUE(posted.isEmpty());
}

TEST(GoodsQuery, FilterTextsCountByTheirWholeYuanAndEmptyMeansZero)
{
    struct Case
    {
        const char* min;
        const char* max;
        QVariant sort;
        int price1;
        int price2;
        int sorted;
    };
    // Texts count by their leading whole yuan after trimming: " 30 " gives 30, "12.5" gives 12,
    // "99.99" gives 99 and "8元" gives 8, while empty or "x" gives 0; a null sort becomes 1, and a
    // minimum above the maximum stays as given.
    for (const Case& c : {Case{"", "", 1, 0, 0, 1}, Case{"100", "50", 2, 100, 50, 2},
                          Case{" 30 ", "x", 1, 30, 0, 1}, Case{"", "", QVariant(), 0, 0, 1},
                          Case{"12.5", "99.99", 1, 12, 99, 1}, Case{"8元", "20 ", 1, 8, 20, 1}}) {
        SCOPED_TRACE(c.min);
        const GoodsQuery query = GoodsQuery::fromSift({{"keyword", "k"},
                                                       {"minPrice", QString::fromUtf8(c.min)},
                                                       {"maxPrice", QString::fromUtf8(c.max)},
                                                       {"sort", c.sort}});
        EXPECT_EQ(query, (GoodsQuery{QStringLiteral("k"), c.price1, c.price2, c.sorted}));
    }
}
