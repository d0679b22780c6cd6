/*
 * Renders four XYHRebatesCell tiles in two columns, as a home grid would, with pictures served by
 * a ScriptedServer. It saves the window to PNGs under /tmp and spot-checks pixels in the coupon
 * badge and the start-time overlay. It then stores a login token, taps like on the second cell,
 * and checks that the heart is bursting 200 ms later. The test waits for the success HUD, so no
 * request is still pending when the next test begins.
 */
#include "catalogue/GoodsLikeToggle.h"
#include "catalogue/XYHRebatesCell.h"
#include "catalogue/XYRebatesModel.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LikeButton.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QImage>
#include <algorithm>

namespace {
// Seconds; the clock takes this value times 1000.
constexpr qint64 kNow = 1700000000;

// The id is set to the title, and start_time is kNow + startsIn. The default of -3600 makes the
// good start an hour ago; 3600 puts its start an hour ahead.
XYRebatesModel tile(const QString& picture, const QString& shop, const QString& title, const QString& coupon,
                    const QString& price, const QString& rebate, bool liked, qint64 startsIn = -3600)
{
    XYRebatesModel model;
    model.id = title;
    model.goods_img = picture;
    model.shop_id = shop;
    model.goods_title = title;
    model.yhq_price = coupon;
    model.goods_price = price;
    model.fcommission = rebate;
    model.is_mylike = liked ? 1 : 0;
    model.start_time = QString::number(kNow + startsIn);
    model.djs_time = QStringLiteral("明日10:00开抢");
    return model;
}
} // namespace

class XYHRebatesCellScreenshotTest : public UiTest
{
};

// Keeps the picture in /tmp/goods-tiles.png for a person to look at.
TEST_F(XYHRebatesCellScreenshotTest, TwoRowsOfTilesAsTheHomeGridShowsThem)
{
    clock().setNow(kNow * 1000);
    // Stores 元 as the custom unit that the cells append to rebates.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("元"), ServerSettings::kCustomUnit);
    ScriptedServer server;
    server.setReply(QStringLiteral("a.png"), ScriptedServer::Reply::png(QColor(250, 214, 165), {200, 200}));
    server.setReply(QStringLiteral("b.png"), ScriptedServer::Reply::png(QColor(176, 214, 236), {200, 200}));
    const QString a = server.baseUrl() + QStringLiteral("a.png");
    const QString b = server.baseUrl() + QStringLiteral("b.png");
    const QList<XYRebatesModel> goods{
        tile(a, QStringLiteral("2"), QStringLiteral("夏季新款真丝衬衫女长袖宽松"), QStringLiteral("20.00"),
             QStringLiteral("89.9"), QStringLiteral("6.3"), true),
        tile(b, QStringLiteral("1"), QStringLiteral("经典帆布鞋男女同款"), QStringLiteral("0.00"),
             QStringLiteral("39"), QStringLiteral("2.15"), false),
        tile(b, QStringLiteral("3"), QStringLiteral("无线蓝牙耳机降噪长续航"), QStringLiteral(""),
             QStringLiteral("12888.5"), QStringLiteral("1234.56"), false, 3600),
        tile(a, QStringLiteral("1"), QStringLiteral("不锈钢保温杯大容量"), QStringLiteral("5.00"),
             QStringLiteral("59"), QStringLiteral("3"), false),
    };

    auto screen = std::make_unique<ViewController>();
    QWidget* view = screen->view();
    // Two columns on a 375-wide screen with 5-point gaps: (375 - 15) / 2 = 180 wide, and (375 -
    // 20) / 2 + 60 = 237 tall.
    const int width = (375 - 15) / 2;
    const int height = (375 - 20) / 2 + 60;
    QList<XYHRebatesCell*> cells;
    for (int i = 0; i < goods.size(); ++i) {
        auto* cell = new XYHRebatesCell(
            QRect(5 + (i % 2) * (width + 5), 30 + (i / 2) * (height + 5), width, height), view);
        cell->setModel(goods.at(i));
        cells.append(cell);
    }
    // The root is set after the cells are added, so the window shows them from the start.
    setRoot(std::move(screen));
    // The pictures come over the network, then fade in on the clock.
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(cells.cbegin(), cells.cend(), [](XYHRebatesCell* cell) {
            const ImageView* picture = cell->imgView();
            // A picture counts as loaded once its image's size matches its frame.
            return picture->image().deviceIndependentSize() == QSizeF(picture->size());
        });
    }));
    // Moves the clock one second for the fade-in, then runs the repaints it causes.
    advance(1000);
    processEvents();

    const QImage shot = window().grabScreenshot();
    ASSERT_TRUE(shot.save(QStringLiteral("/tmp/goods-tiles.png")));
    // A point inside the first cell's coupon badge, whose model has a 20.00 coupon.
    const QPoint voucher = cells.first()->quanInfoImg()->mapTo(&window(), QPoint(25, 20));
    EXPECT_GT(shot.pixelColor(voucher).red(), 200) << "the pink coupon badge";
    // The third good starts in an hour, so its round overlay is shown; a point inside it must be
    // dark.
    const QPoint overlay = cells.at(2)->djsView()->mapTo(&window(), QPoint(55, 100));
    EXPECT_LT(shot.pixelColor(overlay).lightness(), 140) << "the round overlay dims the picture";

    // A logged-in user likes the second good: the heart bursts.
    LoginToken::store(QStringLiteral("tok-1"));
    Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    server.setReply(GoodsLikeToggle::kAddRequest, ScriptedServer::Reply::json(R"({"success":1})"));
    ASSERT_TRUE(tap(cells.at(1)->likeBtn()));
    // Takes the screenshot 200 ms into the heart animation.
    advance(200);
    // The heart's frame grows by 20 on each side and is moved into window coordinates, so the
    // burst fits in the crop.
    const QRect heart = cells.at(1)
                            ->likeBtn()
                            ->geometry()
                            .adjusted(-20, -20, 20, 20)
                            .translated(cells.at(1)->mapTo(&window(), QPoint()));
    // Enlarged four times for a person to look at.
    const QImage burst = window().grabScreenshot().copy(heart).scaled(heart.size() * 4);
    ASSERT_TRUE(burst.save(QStringLiteral("/tmp/goods-heart-burst.png")));
    EXPECT_TRUE(cells.at(1)->likeBtn()->isBursting());

    // Nothing of this test may still be on its way when the next one starts.
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Success; }));
}
