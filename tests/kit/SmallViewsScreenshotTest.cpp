/*
 * Lays the kit's small views out on one white screen, pops a toast and a text HUD over it, saves a
 * screenshot for a person to look at, and checks a few pixels of it. The screen has a struck
 * price, a progress bar, three kinds of line, a placeholder text view, a two-line button, a
 * combined arrow button, three title labels and a gray panel. The three helpers give views a
 * filled background, draw an arrow picture and set a frame without losing the view's type. The
 * pixel checks use fixed coordinates that depend on the frames set in buildScreen.
 */
#include "kit/CustomProgress.h"
#include "kit/DiscountLabel.h"
#include "kit/JMDrawLine.h"
#include "kit/KLCmbDoubleTextButton.h"
#include "kit/KLCombinedButton.h"
#include "kit/KLCustomeTextView.h"
#include "kit/KLTipsView.h"
#include "kit/Tools.h"
#include "kit/XYTitleLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextHud.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QPainter>

namespace {
const QColor kAccent(244, 62, 121);
const QColor kGray(153, 153, 153);

// Auto-fill must be on, or the palette's Window colour is not painted behind the widget.
void setBackground(QWidget* view, const QColor& color)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

// Draws a 12 by 8 transparent picture holding a filled triangle whose tip is at (6, 8), centred
// under its top edge.
QPixmap arrowDown(const QColor& color)
{
    QPixmap pixmap(12, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(12, 0), QPointF(6, 8)}));
    return pixmap;
}

// Returns the pointer with the type it was given, so the caller can go on to the view's own
// setters.
template <typename View> View* place(View* view, const QRect& frame)
{
    view->setGeometry(frame);
    return view;
}
} // namespace

class SmallViewsScreenshotTest : public UiTest
{
protected:
    // Lays the kit's small views out as screens use them, top to bottom.
    QWidget* buildScreen()
    {
        auto screen = std::make_unique<ViewController>();
        QWidget* view = screen->view();
        setBackground(view, Qt::white);

        auto* price = place(new DiscountLabel(view), QRect(15, 30, 80, 20));
        price->setText(QStringLiteral("¥128.00"));
        price->setFont(Font::systemFontOfSize(13));
        price->setLineColor(kGray);
        price->setLineWidth(1);

        auto* progress = place(new CustomProgress(view), QRect(110, 30, 150, 20));
        progress->setBarColors(QColor(255, 200, 215), kAccent);
        progress->setMaxValue(100);
        // The bar spans x 110 to 260 and 45 of 100 fills about 67 of its 150 points, up to about x
        // 177. The pixel checks at x 112 and x 250 therefore land in the fill and in the track.
        progress->setPresent(45);

        // Each line is made by the static factory with the screen's view as its parent. The caller
        // keeps no pointer to it.
        JMDrawLine::createLineInRect(QRectF(15, 70, 150, 1), JMDrawLine::SolidHorizontal, kGray, view);
        JMDrawLine::createLineInRect(QRectF(190, 70, 170, 1), JMDrawLine::DottedHorizontal, kAccent, view);
        JMDrawLine::createLineInRect(QRectF(180, 60, 1, 20), JMDrawLine::SolidVertical, kGray, view);

        auto* feedback = place(new KLCustomeTextView(view), QRect(0, 90, 375, 110));
        setBackground(feedback, QColor(239, 239, 244));
        feedback->setPlaceholderColor(kGray);
        feedback->setPlaceholder(QStringLiteral("请输入您的宝贵意见，我们会尽快处理"));

        auto* earnings = place(new KLCmbDoubleTextButton(view), QRect(15, 215, 110, 50));
        earnings->topLable()->setText(QStringLiteral("128.50"));
        earnings->bottomLabel()->setText(QStringLiteral("累计收益(元)"));
        earnings->setNormalColor(QColor(51, 51, 51));
        earnings->setSelectedColor(kAccent);
        earnings->setSelected(true);

        // No pointer to the combined button is kept, so it is looked up among the view's children.
        // first() relies on it being the only KLCombinedButton there.
        new KLCombinedButton(
            arrowDown(QColor(51, 51, 51)), arrowDown(kAccent), QStringLiteral("销量"),
            Font::systemFontOfSize(14), QColor(51, 51, 51), kAccent, nullptr, [] {}, view);
        view->findChildren<KLCombinedButton*>().first()->setGeometry(140, 215, 100, 50);

        // The three labels are 40 wide and sit at x 250, 290 and 330. Only the first gets scale
        // 1.0.
        for (int i = 0; i < 3; ++i) {
            auto* title = place(new XYTitleLabel(view), QRect(250 + 40 * i, 225, 40, 30));
            title->setText(
                QStringList{QStringLiteral("推荐"), QStringLiteral("女装"), QStringLiteral("母婴")}.at(i));
            title->setScale(i == 0 ? 1.0 : 0.0);
        }

        // The panel is returned so the caller can put the text HUD on it instead of on the window.
        auto* panel = place(new QWidget(view), QRect(0, 430, 375, 180));
        setBackground(panel, QColor(239, 239, 244));
        // setRoot takes the controller by unique_ptr, so the fixture owns it from here on. The
        // views made above are children of its view.
        setRoot(std::move(screen));
        return panel;
    }
};

// Keeps the picture in /tmp/kit-small-views.png for a person to look at.
TEST_F(SmallViewsScreenshotTest, SmallViewsToastAndTextHudDrawSensibly)
{
    QWidget* panel = buildScreen();
    KLTipsView::showTips(QStringLiteral("请求失败，请重试"));
    Tools::showHUD(QStringLiteral("感谢您的反馈"), panel, 1.0F);
    // Waiting one fade time lets the HUD's fade-in finish before the grab.
    advance(TextHud::kFadeMs);

    const QImage shot = window().grabScreenshot();
    ASSERT_TRUE(shot.save(QStringLiteral("/tmp/kit-small-views.png")));
    // 375 by 667 is the window size the screenshot is expected to have.
    ASSERT_EQ(shot.size(), QSize(375, 667));

    const QRectF toast = KLTipsView::visibleTips().first()->frame();
    EXPECT_EQ(shot.pixelColor(toast.toRect().topLeft() + QPoint(3, 4)), QColor(Qt::black))
        << "drawn at its popped size";
    EXPECT_EQ(shot.pixelColor(QPoint(112, 40)), kAccent) << "the progress fill";
    EXPECT_EQ(shot.pixelColor(QPoint(250, 40)), QColor(255, 200, 215)) << "the track";
    // boxRect is in the panel's coordinates, so it is moved by the panel's position (0, 430)
    // before sampling the screenshot.
    const QRect hudBox = TextHud::visibleHuds(panel).first()->boxRect().translated(panel->pos());
    const QColor hud = shot.pixelColor(hudBox.topLeft() + QPoint(6, 6));
    EXPECT_LT(hud.lightness(), 80) << "the text HUD's dark box over the panel";
}
