/*
 * Checks XYHRebatesCell: its fixed layout from the frame width, how it fills every subview from a
 * model, and how the marketplace badge sits against the title. The fixture pins the clock at kNow
 * seconds, so start times compare against a known now. goods maps a JSON object into an
 * XYRebatesModel through ModelMapper. textStart finds where the title's own drawing begins, and
 * shows compares an ImageView's image against a library image pixel for pixel.
 */
#include "catalogue/XYHRebatesCell.h"

#include "catalogue/XYRebatesModel.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LikeButton.h"
#include "platform/ui/OneLineLabel.h"
#include "service/ServerSettings.h"
#include "support/AppTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {
// Seconds; the fixture sets the clock in milliseconds.
constexpr qint64 kNow = 1700000000;

XYRebatesModel goods(const char* json)
{
    // Fields absent from the JSON keep the model's defaults, which the cases below rely on.
    return ModelMapper::fill<XYRebatesModel>(QJsonDocument::fromJson(json).object());
}

// The shop badge a case expects: Tmall for shop_id 2, JD for 3, none otherwise.
enum class Badge { None, Tmall, JD };

// The first column of the title's own text, drawn without the badge that lies over it.
int textStart(QWidget& title)
{
    QImage image(title.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // With no render flags, children are not drawn, so only the title's own text is measured.
    title.render(&image, QPoint(), QRegion(), {});
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // Columns are scanned left to right, so the first one with a pixel above alpha 64 is
            // where the text starts. If nothing is drawn, the result is -1.
            if (image.pixelColor(x, y).alpha() > 64)
                return x;
        }
    }
    return -1;
}

bool shows(const ImageView* view, const QString& name)
{
    // Compares pixels, not image identity.
    return view->image().toImage() == ImageLibrary::named(name).toImage();
}
} // namespace

class XYHRebatesCellTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        clock().setNow(kNow * 1000);
    }
};

TEST_F(XYHRebatesCellTest, LaysTheTileOutFromItsWidth)
{
    XYHRebatesCell cell(QRect(0, 0, 180, 250));
    EXPECT_EQ(cell.reuseIdentifier(), QStringLiteral("cell"));
    // The cell is 180 wide; the picture is inset one point on each side.
    EXPECT_EQ(cell.imgView()->geometry(), QRect(1, 1, 178, 190));
    // The coupon badge is pinned near the right edge: 128 + 50 = 178.
    EXPECT_EQ(cell.quanInfoImg()->geometry(), QRect(128, 2, 50, 26));
    EXPECT_EQ(cell.quanInfoLabel1()->text(), QStringLiteral("领券立减"));
    EXPECT_EQ(cell.goodsTitle()->geometry(), QRect(3, 195, 177, 20));
    EXPECT_EQ(cell.shopImgView()->geometry(), QRect(0, 5, 18, 10));
    EXPECT_EQ(cell.price()->geometry(), QRect(3, 215, 50, 20));
    EXPECT_EQ(cell.rebates()->geometry(), QRect(71, 215, 50, 21));
    EXPECT_EQ(cell.likeBtn()->geometry(), QRect(156, 218, 17, 15));
    EXPECT_EQ(cell.djsView()->geometry(), QRect(34, 40, 110, 110));
    EXPECT_EQ(cell.startTime()->geometry(), QRect(0, 55, 110, 23));
    // The start-time overlay stays hidden until a model says the good has not started.
    EXPECT_TRUE(cell.djsView()->isHidden());
}

// One cell filled again and again, as a grid reuses it: every row shows only its own good.
TEST_F(XYHRebatesCellTest, FillsEveryViewFromTheGoodItShows)
{
    struct Case
    {
        const char* json;
        const char* unit; // nullptr: no "CustomUnit" stored
        const char* title;
        Badge badge;
        const char* coupon; // nullptr: no badge
        const char* price;
        const char* rebate;
        const char* startText; // nullptr: no overlay
        bool liked;
    };
    // Start times one hour ahead, exactly now, and one second ago. The first two show the overlay
    // and the last does not.
    const QByteArray later = QByteArray::number(kNow + 3600);
    const QByteArray now = QByteArray::number(kNow);
    const QByteArray past = QByteArray::number(kNow - 1);
    const QList<QByteArray> jsons{
        R"({"id":"1","shop_id":"2","goods_title":"真丝衬衫","yhq_price":"20.00","goods_price":"9.9",
            "fcommission":"1.2","start_time":")" +
            later + R"(","djs_time":"明天10:00开抢","is_mylike":1})",
        R"({"id":"2","shop_id":"1","goods_title":"帆布鞋","yhq_price":"0.00","goods_price":"39",
            "fcommission":"1.256","start_time":")" +
            past + R"("})",
        R"({"id":"3","shop_id":"3","goods_title":"蓝牙耳机","yhq_price":"","goods_price":"abc",
            "start_time":")" +
            now + R"(","djs_time":"即将开抢"})",
        R"({"id":"4","shop_id":"9","goods_title":"保温杯","goods_price":"59.996","fcommission":"0"})",
        R"({"id":"5","goods_title":"毛巾","yhq_price":"12.5","goods_price":"5","fcommission":"2"})",
    };
    // Expected results: coupons "20.00" and "12.5" give 20元 and 12元, while "0.00", "" or a missing
    // coupon give no badge. Prices are shown with two decimals, so "abc" becomes ￥0.00 and 59.996
    // becomes ￥60.00. A rebate of 1.256 becomes 1.26, followed by the stored unit if there is one.
    // A badge adds five leading spaces to the title.
    const Case cases[] = {
        {jsons[0].constData(), "元", "     真丝衬衫", Badge::Tmall, "20元", "￥9.90", "1.20元",
         "明天10:00开抢", true},
        {jsons[1].constData(), nullptr, "帆布鞋", Badge::None, nullptr, "￥39.00", "1.26", nullptr, false},
        {jsons[2].constData(), "积分", "     蓝牙耳机", Badge::JD, nullptr, "￥0.00", "0.00积分", "即将开抢",
         false},
        {jsons[3].constData(), "元", "保温杯", Badge::None, nullptr, "￥60.00", "0.00元", nullptr, false},
        {jsons[4].constData(), nullptr, "毛巾", Badge::None, "12元", "￥5.00", "2.00", nullptr, false},
    };
    // One cell is reused for every case, so any field that one case fails to reset shows up in the
    // next.
    XYHRebatesCell cell(QRect(0, 0, 180, 250));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // UserDefaults keeps values between iterations, so each case either stores its unit or
        // removes it.
        if (c.unit)
            UserDefaults::standardUserDefaults().setObject(QString::fromUtf8(c.unit),
                                                           ServerSettings::kCustomUnit);
        else
            UserDefaults::standardUserDefaults().removeObjectForKey(ServerSettings::kCustomUnit);
        const XYRebatesModel model = goods(c.json);
        cell.setModel(model);

        EXPECT_EQ(cell.goodsTitle()->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(cell.shopImgView()->image().isNull(), c.badge == Badge::None);
        if (c.badge != Badge::None) {
            EXPECT_TRUE(shows(cell.shopImgView(),
                              c.badge == Badge::Tmall ? QStringLiteral("Tmall") : QStringLiteral("JD")));
        }
        EXPECT_EQ(cell.quanInfoImg()->isVisibleTo(&cell), c.coupon != nullptr);
        if (c.coupon) {
            EXPECT_EQ(cell.quanInfoLabel2()->text(), QString::fromUtf8(c.coupon));
        }
        EXPECT_EQ(cell.price()->text(), QString::fromUtf8(c.price));
        EXPECT_EQ(cell.rebates()->text(), QString::fromUtf8(c.rebate));
        EXPECT_EQ(cell.djsView()->isVisibleTo(&cell), c.startText != nullptr);
        if (c.startText) {
            EXPECT_EQ(cell.startTime()->text(), QString::fromUtf8(c.startText));
        }
        // The like button is enabled exactly when the overlay is hidden.
        EXPECT_EQ(cell.likeBtn()->isEnabled(), c.startText == nullptr)
            << "a good not yet started cannot be liked";
        EXPECT_EQ(cell.likeBtn()->isLiked(), c.liked);
        EXPECT_EQ(cell.likeBtn()->goodsId(), model.id);
        EXPECT_EQ(cell.imgView()->imageUrl(), QUrl(model.goods_img));
    }
}

// The tile widths of the three screens; the Tmall and JD badges lie over the title's leading spaces.
TEST_F(XYHRebatesCellTest, TheMarketplaceBadgeLeavesAGapBeforeTheTitleAndLongTitlesEndInAnEllipsis)
{
    constexpr int kGap = 2;
    for (int width : {152, 180, 199}) {
        SCOPED_TRACE(width);
        // The height follows the width as the grid sizes its cells.
        XYHRebatesCell cell(QRect(0, 0, width, width + 65));
        for (const char* shop : {"2", "3"}) {
            const QByteArray json = QByteArray(R"({"goods_title":"真丝衬衫","shop_id":")") + shop + R"("})";
            cell.setModel(goods(json.constData()));
            // right() + 1 is the first column past the badge, so the text must begin at least kGap
            // further on.
            const int badgeRight = cell.shopImgView()->geometry().right() + 1;
            EXPECT_GE(textStart(*cell.goodsTitle()), badgeRight + kGap) << shop;
        }
        cell.setModel(goods(R"({"goods_title":"真丝衬衫","shop_id":"1"})"));
        // Within two pixels of the edge when there is no badge.
        EXPECT_LE(textStart(*cell.goodsTitle()), 2) << "without a badge the title starts at the edge";

        cell.setModel(goods(R"({"goods_title":"夏季新款真丝衬衫女士长袖宽松百搭上衣","shop_id":"2"})"));
        const auto* title = qobject_cast<OneLineLabel*>(cell.goodsTitle());
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->shownText().endsWith(u'…'));
        // The drawn text, ellipsis included, must fit the label's contents rect.
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->shownText()), title->contentsRect().width());
    }
}
