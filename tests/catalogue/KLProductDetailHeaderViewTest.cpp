/*
 * Checks the product detail header in a live window. It covers the texts its subview shows before
 * and after a model and a coupon description are set, and the stacked geometry of carousel, title,
 * price box and coupon row. It also checks that the three price rows stay apart inside the box on
 * three screen sizes, with long texts elided, and that a coupon tap reaches the delegate only
 * while the delegate exists. The fixture builds one header in the test window in SetUp. goods()
 * supplies a fixed model whose values the assertions read back, and baseline() compares labels by
 * where their text sits.
 */
#include "catalogue/KLProductDetailHeaderView.h"

#include "catalogue/KLProductDetailHeaderSubview.h"
#include "catalogue/KLProductDetailHeaderViewDelegate.h"
#include "kit/DiscountLabel.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>
#include <memory>

namespace {
// Counts each coupon tap it receives; the last test destroys it while the header still holds it as
// delegate.
class CouponListener : public QObject, public KLProductDetailHeaderViewDelegate
{
public:
    void couponViewOnClicked() override { ++taps; }
    int taps = 0;
};

// Each expected text traces back to one value here: 59.90 shows as the price and inside the pay
// text, 10.00 inside the rebate text, 3287 inside the sold text.
KLProductDetailModel goods(const QString& title)
{
    KLProductDetailModel model;
    model.goods_title = title;
    model.goods_price = QStringLiteral("59.90");
    model.goods_cost_price = QStringLiteral("129.00");
    model.yhq_price = QStringLiteral("10.00");
    model.goods_sales = QStringLiteral("3287");
    model.area = QStringLiteral("浙江杭州");
    model.goods_img = QStringLiteral("http://127.0.0.1:9/main.png");
    return model;
}

int baseline(const QLabel* label)
{
    // The label's top mapped into the window plus its font ascent gives the baseline's y, so
    // labels of different fonts on one row compare by where their text sits rather than by their
    // top edges.
    return label->mapTo(label->window(), QPoint(0, 0)).y() + label->fontMetrics().ascent();
}
} // namespace

// The header as the detail page places it: window wide, in the window.
class KLProductDetailHeaderViewTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        header_ = new KLProductDetailHeaderView(&window());
        header_->show();
    }

    KLProductDetailHeaderSubview* subview() const { return header_->headerSubview(); }

    KLProductDetailHeaderView* header_ = nullptr;
};

TEST_F(KLProductDetailHeaderViewTest, ReadsZeroBeforeAnyGoodsAndTheGoodsAfter)
{
    KLProductDetailHeaderSubview* part = subview();
    // Reads the labels afresh on each call, so one lambda serves the checks before and after the
    // model is set.
    const auto texts = [part] {
        return QStringList{part->priceLabel()->text(),      part->orgLabel()->text(),
                           part->payLabel()->text(),        part->rebateLabel()->text(),
                           part->soldLabel()->text(),       part->areaLabel()->text(),
                           part->couponTitleLabel()->text()};
    };
    // With no model yet, every price text reads zero, the area is empty and the coupon title falls
    // back to its placeholder.
    EXPECT_EQ(texts(), (QStringList{"￥0.00", "￥0.00", "支付0元", "券抵0元", "已抢0件", "", "暂无优惠券"}));

    header_->setModel(goods(QStringLiteral("纯棉短袖T恤")));
    // The coupon description is set apart from the model; setModel alone leaves the coupon title
    // to this call.
    header_->setCouponDes(QStringLiteral("满59元减10元"));
    EXPECT_EQ(texts(), (QStringList{"￥59.90", "￥129.00", "支付59.90元", "券抵10.00元", "已抢3287件",
                                    "浙江杭州", "满59元减10元"}));
    EXPECT_EQ(part->proTitleLabel()->text(), QStringLiteral("纯棉短袖T恤"));
    EXPECT_EQ(header_->cycleView()->imageURLStringsGroup(), QStringList{"http://127.0.0.1:9/main.png"});

    // An empty description brings the placeholder back instead of keeping the previous text.
    header_->setCouponDes(QString());
    EXPECT_EQ(part->couponTitleLabel()->text(), QStringLiteral("暂无优惠券"));
}

TEST_F(KLProductDetailHeaderViewTest, StacksPicturesTitlePriceBoxAndCouponRowAndFollowsTheTitlesLines)
{
    header_->setModel(goods(QStringLiteral("纯棉短袖T恤")));
    Carousel* carousel = header_->cycleView();
    EXPECT_EQ(carousel->geometry(), QRect(0, 0, 375, 400));
    EXPECT_FALSE(carousel->autoScroll());
    EXPECT_EQ(carousel->pageControl()->currentPageIndicatorTintColor(), QColor(244, 62, 121));
    EXPECT_EQ(carousel->pageControl()->pageIndicatorTintColor(), QColor(0xee, 0xee, 0xee));

    KLProductDetailHeaderSubview* part = subview();
    // The subview starts directly under the 400-point carousel.
    EXPECT_EQ(part->geometry().topLeft(), QPoint(0, 400));
    const QRect title = part->proTitleLabel()->geometry();
    EXPECT_EQ(title.topLeft(), QPoint(10, 15));
    EXPECT_EQ(title.width(), 355);
    // The screen's share of 100 points, and more where its three rows need it.
    const QRect box = part->priceView()->geometry();
    // QRect::bottom() is top + height - 1, so the + 1 gives the first row under the title, and 15
    // more is the gap above the box.
    EXPECT_EQ(box.topLeft(), QPoint(0, title.bottom() + 1 + 15));
    EXPECT_EQ(box.width(), 375);
    EXPECT_GE(box.height(), 100);
    // The coupon row is 49 points tall and starts on the first row under the price box.
    EXPECT_EQ(part->couponView()->geometry(), QRect(0, box.bottom() + 1, 375, 49));
    EXPECT_EQ(part->height(), part->couponView()->geometry().bottom() + 1);
    EXPECT_EQ(header_->height(), 400 + part->height());

    // The price columns meet in the middle, each text of a row on one baseline.
    EXPECT_EQ(part->priceLabel()->geometry().left(), 10);
    // (375 - 30) / 2 = 172 points per column once 30 points of margins and gap are taken from the
    // width.
    EXPECT_EQ(part->priceLabel()->width(), (375 - 30) / 2);
    // right() is left + width - 1, so 364 leaves a 10-point right margin.
    EXPECT_EQ(part->rebateLabel()->geometry().right(), 375 - 10 - 1);
    EXPECT_EQ(part->priceLabel()->y(), 10);
    EXPECT_EQ(baseline(part->orgLabel()), baseline(part->priceLabel()));
    EXPECT_EQ(baseline(part->rebateLabel()), baseline(part->payLabel()));
    EXPECT_EQ(baseline(part->areaLabel()), baseline(part->soldLabel()));
    // The sold row ends 10 points above the box's bottom, mirroring the price row's 10 points from
    // the top.
    EXPECT_EQ(part->soldLabel()->geometry().bottom() + 1, box.height() - 10);
    EXPECT_LT(part->orgLabel()->width(), part->priceLabel()->width()) << "struck through as far as its text";

    const int oneLine = header_->height();
    // 48 wide characters, more than one line of the 355-point title, so the header has to grow.
    header_->setModel(goods(QString(8, QChar(u'长')).repeated(6)));
    EXPECT_GT(header_->height(), oneLine);
    // After the relayout, the header's height again equals the carousel plus the subview.
    EXPECT_EQ(header_->height(), 400 + part->height());
}

// Each row of the price box keeps to its own lines, inside the box, on every screen; long texts end
// in an ellipsis.
TEST_F(KLProductDetailHeaderViewTest, PriceRowsStayApartInsideTheBoxOnEveryScreen)
{
    for (const QSize screen : {QSize(320, 568), QSize(375, 667), QSize(414, 736)}) {
        SCOPED_TRACE(screen.width());
        // Each size builds its own header after the window is resized, so the layout is computed
        // for that width.
        window().setScreenSize(screen);
        KLProductDetailHeaderView header(&window());
        KLProductDetailModel model = goods(QStringLiteral("纯棉短袖T恤"));
        model.area = QStringLiteral("浙江省杭州市余杭区仓前街道文一西路");
        header.setModel(model);
        header.setCouponDes(QStringLiteral("满59元减10元，每人限领一张，领完即止，先到先得"));
        KLProductDetailHeaderSubview* part = header.headerSubview();

        // Each row is the union of its two labels' rectangles.
        const QList<QRect> rows{part->priceLabel()->geometry().united(part->orgLabel()->geometry()),
                                part->payLabel()->geometry().united(part->rebateLabel()->geometry()),
                                part->soldLabel()->geometry().united(part->areaLabel()->geometry())};
        for (int i = 0; i < rows.size(); ++i) {
            // Label geometry is relative to the price box, so rows are checked against its rect()
            // rather than its geometry().
            EXPECT_TRUE(part->priceView()->rect().contains(rows.at(i))) << i;
            for (int j = i + 1; j < rows.size(); ++j)
                EXPECT_FALSE(rows.at(i).intersects(rows.at(j))) << i << " and " << j;
        }
        for (QLabel* label : {part->areaLabel(), part->couponTitleLabel()}) {
            const auto* line = qobject_cast<OneLineLabel*>(label);
            // Both labels must be OneLineLabel; if one is not, ASSERT ends the check for this
            // screen.
            ASSERT_NE(line, nullptr) << label->objectName().toStdString();
            EXPECT_TRUE(line->shownText().endsWith(u'…')) << line->shownText().toStdString();
        }
    }
}

TEST_F(KLProductDetailHeaderViewTest, ATapOnTheCouponRowReachesALivingDelegateOnly)
{
    auto listener = std::make_unique<CouponListener>();
    header_->setDelegate(listener.get());
    ASSERT_TRUE(tap(subview()->couponView()));
    EXPECT_EQ(listener->taps, 1);

    // The header is left holding a delegate that no longer exists; the tap must still land without
    // reaching it.
    listener.reset();
    EXPECT_TRUE(tap(subview()->couponView())) << "and nothing happens";
}
