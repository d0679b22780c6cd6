/*
 * Checks a text HUD that covers the whole window. It fades in over kFadeMs, holds for the delay
 * given to hideAnimated, fades out and then leaves visibleHuds. A long text is cut to one line
 * ending in an ellipsis, while text() still returns the whole string. Taps pass through it to the
 * widgets beneath. Each test builds the HUD over window() and moves time on with advance().
 */
#include "platform/ui/TextHud.h"

#include "platform/ui/Font.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QPushButton>

class TextHudTest : public UiTest
{
};

TEST_F(TextHudTest, FadesInHoldsFadesOutAndRemovesItself)
{
    auto* hud = new TextHud(&window());
    hud->setText(QStringLiteral("已加入购物车"));
    hud->showAnimated();
    EXPECT_EQ(TextHud::visibleHuds(), QList<TextHud*>({hud}));
    EXPECT_EQ(hud->geometry(), window().rect()) << "covers the window";
    EXPECT_DOUBLE_EQ(hud->alpha(), 0.0);
    advance(TextHud::kFadeMs / 2);
    EXPECT_GT(hud->alpha(), 0.0);
    advance(TextHud::kFadeMs / 2);
    EXPECT_DOUBLE_EQ(hud->alpha(), 1.0);

    // Alpha stays at 1.0 for the whole 700 ms hold. The fade then runs kFadeMs, so the HUD is
    // still listed at 700 + kFadeMs − 1 ms and gone at exactly 700 + kFadeMs.
    hud->hideAnimated(700);
    advance(700);
    EXPECT_DOUBLE_EQ(hud->alpha(), 1.0);
    advance(TextHud::kFadeMs - 1);
    EXPECT_EQ(TextHud::visibleHuds().size(), 1);
    EXPECT_LT(hud->alpha(), 0.1);
    advance(1);
    EXPECT_TRUE(TextHud::visibleHuds().isEmpty());
    EXPECT_FALSE(shows(QStringLiteral("已加入购物车")));
}

TEST_F(TextHudTest, OneLineCutShortToTheViewButTheWholeTextReadable)
{
    auto* hud = new TextHud(&window());
    hud->setLabelFont(Font::systemFontOfSize(18));
    hud->setMargin(10);
    const QString longText = QString(60, u'长');
    hud->setText(longText);
    hud->showAnimated();
    EXPECT_EQ(hud->text(), longText);
    const auto* label = hud->findChild<QLabel*>(QStringLiteral("textHudLabel"));
    // U+2026 is the ellipsis, so the label shows a shortened copy of the 60 characters.
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    // With a margin of 10 the bound works out to the window width minus 20.
    EXPECT_LE(hud->boxRect().width(), window().width() - 4 * 10 + 2 * 10);
    // One font line high, so the text never wraps onto a second line.
    EXPECT_EQ(label->height(), label->fontMetrics().height());
}

TEST_F(TextHudTest, LetsTapsThroughToTheScreen)
{
    auto screen = std::make_unique<ViewController>();
    auto* button = new QPushButton(QStringLiteral("领券"), screen->view());
    button->setGeometry(window().rect().center().x() - 50, window().rect().center().y() - 20, 100, 40);
    int taps = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++taps; });
    setRoot(std::move(screen));

    auto* hud = new TextHud(&window());
    hud->setText(QStringLiteral("领取成功"));
    hud->showAnimated();
    advance(TextHud::kFadeMs);
    EXPECT_TRUE(tap(button));
    EXPECT_EQ(taps, 1);
}
