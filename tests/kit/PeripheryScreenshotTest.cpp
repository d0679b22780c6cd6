/*
 * Builds a screen with the pager, a title bar on index 1, and a pop-up slid in from the top, then
 * saves a screenshot of the window. Pixel checks then confirm the accent indicator under the
 * selected title, white pop-up content, dimming below it and none above it.
 */
#include "kit/JMTitleScrollView.h"
#include "kit/KLPopUpTool.h"
#include "kit/QJBigScrollView.h"
#include "platform/ui/Font.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>

namespace {
// The colour expected at the centre of the title bar's indicator.
const QColor kAccent(244, 62, 121);

// A white 335×200 panel at (20, 120) with a centred label; the checked point (25, 125) lies inside
// it.
QWidget* popUpContent()
{
    auto* content = new QWidget;
    content->setGeometry(20, 120, 335, 200);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);
    auto* label = new QLabel(QStringLiteral("分享给好友，一起省钱"), content);
    label->setFont(Font::systemFontOfSize(17));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, 0, 335, 200);
    return content;
}
} // namespace

class PeripheryScreenshotTest : public UiTest
{
};

// The pager under a text-length title bar, with a pop-up slid in from the top over them. Keeps the
// picture in /tmp/kit-periphery.png for a person to look at.
TEST_F(PeripheryScreenshotTest, ScrollersAndPopUpDrawSensibly)
{
    ViewController* root = setRoot(std::make_unique<ViewController>());
    const QStringList titles{QStringLiteral("推荐"),     QStringLiteral("女装"), QStringLiteral("男装"),
                             QStringLiteral("母婴用品"), QStringLiteral("美妆"), QStringLiteral("数码家电"),
                             QStringLiteral("食品")};
    auto* pager = new QJBigScrollView(root, titles);
    auto* bar = new JMTitleScrollView(QRect(0, 20, 375, 44), titles, 15, 0, 16, 1, root->view());
    bar->show();
    bar->setBottomViewAtIndex(1);
    pager->setBgScrollViewContentOffset(1);
    // The test clock is advanced so the bar and the pager have settled before the pop-up appears.
    advance(1000);

    KLPopUpTool::showViewWithContentView(popUpContent(), KLPopUpTool::Top, {});
    // Advancing by the pop-up's own animation time leaves it fully in place for the shot.
    advance(KLPopUpTool::kAnimationMs);

    const QImage shot = window().grabScreenshot();
    ASSERT_TRUE(shot.save(QStringLiteral("/tmp/kit-periphery.png")));
    // The indicator's rectangle is moved by the bar's position into window coordinates, which the
    // screenshot uses.
    const QRect indicator = bar->indicator()->geometry().translated(bar->pos());
    EXPECT_EQ(shot.pixelColor(indicator.center()), kAccent) << "the indicator under the selected title";
    EXPECT_EQ(shot.pixelColor(QPoint(25, 125)), QColor(Qt::white)) << "the pop-up's content";
    // The point at y 600 lies below the pop-up content, which ends at y 320.
    EXPECT_LT(shot.pixelColor(QPoint(5, 600)).lightness(), 140) << "the dimmed area below it";
    EXPECT_GT(shot.pixelColor(QPoint(5, 80)).lightness(), 200) << "no dimming above the content";
}
