/*
 * Grabs the home header built from live sandbox data and checks a few of its pixels. titleBarNames
 * fetches the category names through the network API and waits until they arrive. The test builds
 * the slide bar from those names and places the quick menu and the find-goods block under it. It
 * then waits for their data and for every image download, chooses the fourth name, and grabs the
 * window. The grab is saved before any pixel check, so it is still on disk when a check fails.
 */
#include "catalogue/QJSlideButtonView.h"
#include "catalogue/XYFindGoodsView.h"
#include "catalogue/XYMenuView.h"
#include "catalogue/XYQuickMenuView.h"
#include "catalogue/XYTitleModel.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/net/ImageCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/SandboxUiTest.h"

#include <QImage>

namespace {
const QColor kAccent(244, 62, 121);

void paintWhite(QWidget* view)
{
    // Filling with a white palette gives the grab a known background instead of the style's
    // default one.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
}
} // namespace

// The home screen's quick menu, find-goods block and title bar with the real sandbox's data.
class HomeHeaderScreenshotTest : public SandboxUiTest
{
protected:
    QStringList titleBarNames()
    {
        QStringList names;
        // signedFields adds the signing fields to the single type=3 parameter. The failure block
        // does nothing, so a failed request shows only as the waitFor below timing out.
        XYNetworkAPI::sharedManager().postResultWithParameter(
            Times::signedFields({{QStringLiteral("type"), 3}}), QStringLiteral("act=api&ctrl=getCates"),
            [&](const JsonValue& reply) {
                for (const XYTitleModel& category :
                     ModelMapper::listFrom<XYTitleModel>(reply[QStringLiteral("data")].raw()))
                    names.append(category.category_name);
            },
            [](const QString&) {});
        EXPECT_TRUE(waitFor([&] { return !names.isEmpty(); }));
        return names;
    }
};

// Keeps the picture in /tmp/home-header.png for a person to look at.
TEST_F(HomeHeaderScreenshotTest, MenuBlockAndTitleBarDrawSensibly)
{
    ViewController* screen = setRoot(std::make_unique<ViewController>());
    paintWhite(screen->view());
    auto* bar = new QJSlideButtonView(screen, titleBarNames());
    bar->setGeometry(QRect(QPoint(0, 20), bar->size()));
    auto* menu = new XYQuickMenuView(QRect(0, 60, 375, 180), screen->view());
    auto* block = new XYFindGoodsView(QRect(0, 250, 375, 390), screen->view());
    menu->show();
    block->show();
    ASSERT_TRUE(waitFor([&] { return !menu->tapArray().isEmpty() && !block->tiles().isEmpty(); }));
    // The wait allows up to 10 s. Icons still downloading would be grabbed as placeholders and
    // fail the saturation check.
    ASSERT_TRUE(waitFor([] { return ImageCache::shared().downloadsInFlight() == 0; }, 10000));
    advance(1000);
    // button(3) is the fourth name, so the sandbox must return at least four categories.
    bar->button(3)->click();
    advance(500);

    const QImage shot = window().grabScreenshot();
    ASSERT_TRUE(shot.save(QStringLiteral("/tmp/home-header.png")));
    const QRect line(bar->lineView()->mapTo(&window(), QPoint()), bar->lineView()->size());
    EXPECT_EQ(shot.pixelColor(line.center()), kAccent) << "the underline under the chosen name";
    EXPECT_EQ(shot.pixelColor(bar->button(3)->mapTo(&window(), QPoint(1, 1))), Qt::white);
    const QWidget* firstTile = menu->firstVC()->findChildren<XYMenuView*>().first();
    // This point is 15 px left of the tile's horizontal centre and 34 px below its top, where the
    // icon is sampled.
    const QPoint iconLeft = firstTile->mapTo(&window(), QPoint(firstTile->width() / 2 - 15, 15 + 19));
    EXPECT_GT(shot.pixelColor(iconLeft).hsvSaturation(), 80) << "a downloaded icon, not the grey placeholder";
}
