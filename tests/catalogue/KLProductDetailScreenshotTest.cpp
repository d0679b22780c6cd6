/*
 * Opens the real detail page of a sample good through the catalogue scenes in the sandbox. It
 * waits for the model and the first carousel picture, then checks colours at fixed points of two
 * screenshots, one unscrolled and one with the table scrolled to its end. SetUp registers the
 * scenes before any navigation. TearDown resets the product detail route's factory to empty before
 * the UI teardown.
 */
#include "catalogue/CatalogueScenes.h"
#include "catalogue/KLProductDetailController.h"
#include "catalogue/KLProductDetailHeaderSubview.h"
#include "kit/ProductDetailRoute.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/net/ImageCache.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "support/SandboxUiTest.h"

#include <QImage>

namespace {
// The light grey expected both as the carousel's ground and as the price box's top line.
const QColor kLight(0xee, 0xee, 0xee);

// Whether two colours are the same but for rounding in the drawing.
bool near(const QColor& a, const QColor& b)
{
    // Alpha is ignored and each channel may differ by 3: red 241 against 244 passes, 240 does not.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}
} // namespace

// The detail page of a sample good of the real sandbox, pictures included.
class KLProductDetailScreenshotTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        registerCatalogueScenes();
    }

    void TearDown() override
    {
        ProductDetailRoute::setFactory({});
        UiTest::TearDown();
    }
};

// Keeps the pictures in /tmp/product-detail.png and /tmp/product-detail-scrolled.png for a person to
// look at.
TEST_F(KLProductDetailScreenshotTest, TheDetailOfASampleGoodDrawsSensibly)
{
    auto list = std::make_unique<SuperViewController>();
    SuperViewController* root = list.get();
    setRoot(std::make_unique<NavigationController>(std::move(list)));
    // Opens the detail the way the list would, by goods id; the detail controller must then be the
    // navigation's top controller.
    root->goToProductDetailsWithId(QStringLiteral("10003"), QString(), QString());
    auto* detail =
        qobject_cast<KLProductDetailController*>(root->navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(waitFor([&] { return detail->model().has_value(); }));
    const QPixmap placeholder = ImageLibrary::named(UIImageView::kPlaceholderImageName);
    Carousel* carousel = detail->headerView()->cycleView();
    // Waits until the first carousel picture is no longer the placeholder, comparing cache keys,
    // so the screenshot shows the downloaded picture.
    ASSERT_TRUE(
        waitFor([&] { return carousel->imageViewAt(0)->image().cacheKey() != placeholder.cacheKey(); }));

    const QImage top = window().grabScreenshot();
    ASSERT_TRUE(top.save(QStringLiteral("/tmp/product-detail.png")));
    // The tool bar sits at the bottom of the 667-point-high window; the colour samples below are
    // taken 4 points inside its top.
    const int toolTop = 667 - KLProductDetailController::kToolViewHeight;
    EXPECT_TRUE(near(top.pixelColor(200, toolTop + 4), QColor(244, 129, 38))) << "the coupon button";
    EXPECT_TRUE(near(top.pixelColor(320, toolTop + 4), QColor(244, 62, 121))) << "the buy button";
    EXPECT_TRUE(near(top.pixelColor(4, toolTop + 4), Qt::white)) << "the service button";
    EXPECT_TRUE(near(top.pixelColor(4, 64 + 4), kLight)) << "the carousel's ground above the square picture";

    TableView* table = detail->tabelView();
    // Scrolls to the last offset, and the processEvents call lets the page repaint before the
    // second grab.
    table->setContentOffset(table->maximumContentOffset());
    processEvents();
    const QImage scrolled = window().grabScreenshot();
    ASSERT_TRUE(scrolled.save(QStringLiteral("/tmp/product-detail-scrolled.png")));
    KLProductDetailHeaderSubview* part = detail->headerView()->headerSubview();
    QWidget* row = part->couponView();
    // The coupon row's rectangle in window coordinates, so it compares with the tool bar's top.
    const QRect rowOnScreen(row->mapTo(&window(), QPoint(0, 0)), row->size());
    EXPECT_LE(rowOnScreen.bottom(), toolTop) << "the coupon row scrolls clear of the tool bar";
    // A point 200 across on the price box's top edge: the light line on that row, white one row
    // below.
    const QPoint boxTop = part->priceView()->mapTo(&window(), QPoint(200, 0));
    EXPECT_TRUE(near(scrolled.pixelColor(boxTop), kLight)) << "the price box's line";
    EXPECT_TRUE(near(scrolled.pixelColor(boxTop + QPoint(0, 1)), Qt::white));
}
