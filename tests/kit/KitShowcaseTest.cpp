/*
 * Builds one product screen from the kit's helpers inside a navigation controller with a coloured
 * bar, then takes a screenshot and checks pixels in it. The helpers are hex colours, label and
 * button factories, relative layout calls, rounded corners, a remote picture and a round header.
 * The picture is a PNG drawn in the test and served by a scripted server. Both image caches are
 * emptied first, so the picture must be downloaded. The test waits until the picture is decoded at
 * its frame size, then lets the fade-in finish before the shot.
 */
#include "kit/UIBarButtonItemExtension.h"
#include "kit/UIButtonExtension.h"
#include "kit/UIColorHex.h"
#include "kit/UIFontExtension.h"
#include "kit/UIImageScreenShot.h"
#include "kit/UIImageViewBXExtension.h"
#include "kit/UILabelExtension.h"
#include "kit/UINavigationBarBackground.h"
#include "kit/UIViewKRLayout.h"
#include "platform/net/ImageCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QBuffer>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {
const QColor kAccent(244, 62, 121);

// A goods picture: a warm gradient with a white ring, drawn here.
QByteArray goodsPicture()
{
    // The 300 by 200 image is scaled to fill the 345 by 230 frame.
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 300, 200);
    gradient.setColorAt(0, QColor(255, 180, 60));
    // The red channel runs from 255 to 244 across the gradient, and the ring is white, so every
    // pixel has red above 200.
    gradient.setColorAt(1, kAccent);
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawEllipse(QPointF(150, 100), 60, 60);
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

class ShowcaseScreen : public ViewController
{
public:
    // The address is kept for viewDidLoad, which runs only when the view is loaded.
    ShowcaseScreen(const QString& pictureAddress) : pictureAddress_(pictureAddress) {}

    // These are public so the test can inspect the image views after loading.
    ImageView* picture = nullptr;
    ImageView* header = nullptr;

protected:
    void viewDidLoad() override
    {
        QWidget* page = view();
        // The filled 0xEE grey background is what the round-header check reads at the header's
        // corner.
        page->setAutoFillBackground(true);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, UIColor::colorWithHexString(QStringLiteral("#eeeeee")));
        page->setPalette(palette);

        picture = new ImageView(page);
        picture->setObjectName(QStringLiteral("goodsPicture"));
        picture->setGeometry(15, 15, 345, 230);
        picture->setContentMode(ImageView::ContentMode::ScaleAspectFill);
        UIView::setCornerRadius(picture, 8);
        UIImageView::setUrlImg(picture, pictureAddress_);

        header = new ImageView(page);
        header->setGeometry(15, 260, 60, 60);
        UIImageView::setHeader(header, pictureAddress_);

        QLabel* name = UILabel::labelWithTitle(QStringLiteral("夏季新款纯棉T恤"), Qt::black,
                                               UIFont::fontWithDevice(14), Qt::AlignLeft, page);
        UIView::setOrigin(name, {90, 268});
        QLabel* price =
            UILabel::labelWithTitle(QStringLiteral("券后价 ¥39.9"), kAccent, 16, Qt::AlignLeft, page);
        // The price is placed 6 points below the name, then aligned to the name's left edge at 90.
        UIView::kr_top(price, 6, name);
        UIView::setLeft(price, 90);

        Button* coupon = UIButton::buttonWithTitle(
            QStringLiteral("领券购买"), Qt::white, UIFont::fontWithDevice(15), this, [] {}, page);
        coupon->setObjectName(QStringLiteral("couponButton"));
        coupon->setBackgroundColor(kAccent);
        coupon->setGeometry(15, 345, 165, 44);
        UIView::setCornerRadius(coupon, 6);
        Button* share = UIButton::buttonWithTitle(
            QStringLiteral("分享赚"), kAccent, UIFont::fontWithDevice(15), this, [] {}, page);
        share->setBackgroundColor(Qt::white);
        share->setBorderColor(kAccent);
        share->setBorderWidth(1);
        share->setCornerRadius(6);
        share->setGeometry(0, 345, 165, 44);
        // The share button is placed relative to the coupon button with a 15-point spacing.
        UIView::kr_right(share, 15, coupon);

        QLabel* hint =
            UILabel::labelWithTitle(QStringLiteral("下单后返利自动到账\n可在“我的订单”中查看"),
                                    UIColor::colorWithHexString(QStringLiteral("999999")), 13, page);
        UIView::kr_top(hint, 20, coupon);
        // The hint is centred at 187.5, half the 375-point width the screenshot is expected to
        // have.
        UIView::setCenterX(hint, 375 / 2.0);

        navigationItem()->setTitle(QStringLiteral("商品详情"));
        navigationItem()->setRightBarButtonItems(UIBarButtonItem::itemsWithName(
            QStringLiteral("收藏"), 15, this, [] {}, page));
    }

private:
    QString pictureAddress_;
};
} // namespace

class KitShowcaseTest : public UiTest
{
};

// Puts the kit's pieces on one screen and keeps the picture in /tmp/kit-119.png for a person to see.
TEST_F(KitShowcaseTest, AColouredBarFactoryViewsAndARemotePictureDrawTogether)
{
    // Both cache levels are cleared so the picture must come from the scripted server.
    ImageCache::shared().clearMemory();
    ImageCache::shared().clearDisk();
    ScriptedServer server;
    server.setReply(QStringLiteral("goods.png"), ScriptedServer::Reply::with("image/png", goodsPicture()));

    auto screen = std::make_unique<ShowcaseScreen>(server.baseUrl() + QStringLiteral("goods.png"));
    ShowcaseScreen* shown = screen.get();
    auto* navigation = setRoot(std::make_unique<NavigationController>(std::move(screen)));
    NavigationBar* bar = navigation->navigationBar();
    bar->setTintColor(Qt::white);
    bar->setTitleColor(Qt::white);
    UINavigationBar::cnSetBackgroundColor(bar, kAccent, QString());
    window().setStatusBarStyle(StatusBarStyle::LightContent);

    // Decoded at the size of its frame.
    ASSERT_TRUE(waitFor([&] { return shown->picture->image().deviceIndependentSize() == QSizeF(345, 230); }));
    // waitFor only sees the decode finish, and the fade-in runs for kFadeInMs after that.
    advance(UIImageView::kFadeInMs);
    const QImage shot = UIImage::screenShot();
    shot.save(QStringLiteral("/tmp/kit-119.png"));

    EXPECT_EQ(shot.size(), QSize(375, 667));
    // y 5 lies under the status bar and y 40 in the navigation bar, and both must show the bar
    // colour.
    EXPECT_EQ(shot.pixelColor(5, 5), kAccent) << "the overlay under the status bar";
    EXPECT_EQ(shot.pixelColor(5, 40), kAccent);
    EXPECT_TRUE(shows(QStringLiteral("商品详情")));
    EXPECT_TRUE(shows(QStringLiteral("收藏")));
    EXPECT_TRUE(shows(QStringLiteral("领券购买")));
    EXPECT_EQ(shown->picture->alpha(), 1.0);
    // The point 30,30 lies inside the picture, well clear of its 8-point corner radius.
    const QPoint picture = shown->picture->mapTo(&window(), QPoint(30, 30));
    EXPECT_GT(shot.pixelColor(picture).red(), 200) << "the downloaded picture, faded in";
    const QPoint headerCorner = shown->header->mapTo(&window(), QPoint(1, 1));
    // Pixel 1,1 of the 60-point square lies outside the inscribed circle, so the page background
    // shows there.
    EXPECT_EQ(shot.pixelColor(headerCorner), QColor(0xEE, 0xEE, 0xEE)) << "the header is round";
}
