/*
 * Drives the sandbox service end to end. With the demo user's token stored, a GoodsLikeToggle
 * bound to a LikeButton likes good 10007, and the test waits for a success progress HUD carrying
 * the toggle's kAddedText. It then pushes a MyLikeViewController over a SuperViewController root
 * and waits until it holds exactly one row. That row must be good 10007, and its title and
 * ￥-prefixed price must be on screen with the progress HUD gone.
 */
#include "catalogue/GoodsLikeToggle.h"
#include "catalogue/MyLikeViewController.h"
#include "kit/SuperViewController.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Hud.h"
#include "platform/ui/LikeButton.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"
#include "support/SandboxUiTest.h"

#include <QNetworkReply>

namespace {
// The sandbox's demo user.
const QString kDemoToken = QStringLiteral("3f2a9c7b51e84d06a1c5b9e7d2f04a68");
} // namespace

class MyLikeEndToEndTest : public SandboxUiTest
{
};

// A good liked through the goods tiles' heart is in the favourites the next time they open.
TEST_F(MyLikeEndToEndTest, AGoodLikedThroughTheHeartShowsInTheFavourites)
{
    // The token must be stored before the toggle sends anything, so that the like is made for the
    // demo user.
    LoginToken::store(kDemoToken);
    LikeButton heart;
    GoodsLikeToggle toggle(&heart);
    toggle.show(QStringLiteral("10007"), true);
    toggle.addMyLikeMethod(QStringLiteral("10007"));
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Success; }, 10000));
    EXPECT_EQ(Hud::progress().text(), GoodsLikeToggle::kAddedText);

    auto* nav = setRoot(std::make_unique<NavigationController>(std::make_unique<SuperViewController>()));
    auto likes = std::make_unique<MyLikeViewController>();
    MyLikeViewController* list = likes.get();
    nav->pushViewController(std::move(likes), false);
    // The list is loaded from the same service the like went to, so one row here means the like
    // was kept and is read back.
    ASSERT_TRUE(waitFor([&] { return list->rowCount() == 1; }, 10000));

    const MyLikeListModel& liked = list->dataArray().first();
    EXPECT_EQ(liked.goodsid, QStringLiteral("10007"));
    ASSERT_FALSE(liked.goods_title.isEmpty());
    EXPECT_TRUE(shows(liked.goods_title));
    EXPECT_TRUE(shows(QStringLiteral("￥") + liked.goods_price));
    EXPECT_FALSE(Hud::progress().isVisible());
    // Lets every reply still open on the shared HttpClient finish before the fixture tears down;
    // its result is not asserted.
    waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
}
