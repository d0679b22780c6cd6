/*
 * Checks where and for how long the error of a refused or failed first load shows when the reply
 * comes while the screen is still sliding in. Each case pushes a screen below without animation
 * and the figure screen with animation. It then advances the clock so that the reply lands
 * mid-slide. The message must sit centred in the window during and after the slide and stay for
 * exactly its display time. TearDown turns animations off again so that later tests push at once.
 */
#include "earnings/DisCenterViewController.h"
#include "earnings/FxScreenTest.h"
#include "earnings/IncomeViewController.h"
#include "earnings/MyCommissionViewController.h"
#include "kit/SuperViewController.h"
#include "platform/ui/Hud.h"
#include "platform/ui/HudView.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/Window.h"

#include <functional>

namespace {
const QString kCentre = QStringLiteral("act=fxapi&ctrl=fxzx");
const QString kCommissions = QStringLiteral("act=fxapi&ctrl=wdyj");
const QString kIncome = QStringLiteral("act=fxapi&ctrl=sytj");
// Clock time advanced after the animated push, so that the reply is handled before the slide ends.
constexpr qint64 kSlidTillTheReplyMs = 48;
} // namespace

// A refused or failed reply of a screen that is still sliding in: its message sits in the middle of
// the window and stays its whole time, whatever the screen it covers does as it goes.
class FxMessagesWhileSlidingTest : public FxScreenTest
{
protected:
    void TearDown() override
    {
        ViewController::setAnimationsEnabled(false);
        FxScreenTest::TearDown();
    }

    // Centred means the box's centre, mapped into window coordinates, lies within one pixel of the
    // window's centre on each axis.
    bool isCentred(const Hud& hud)
    {
        const HudView* view = hud.view();
        const QPoint centre = view->mapTo(&window(), view->boxRect().center());
        const QPoint off = centre - window().rect().center();
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    }
};

TEST_F(FxMessagesWhileSlidingTest, AMessageThatComesMidSlideIsCentredAndKeepsItsTime)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<ViewController>()> below;
        QString request;
        std::function<std::unique_ptr<ViewController>()> screen;
        bool refused;
    };
    const auto centre = [] { return std::make_unique<DisCenterViewController>(); };
    const auto base = [] { return std::make_unique<SuperViewController>(); };
    const auto commission = [] { return std::make_unique<MyCommissionViewController>(); };
    const auto income = [] { return std::make_unique<IncomeViewController>(); };
    server.setReply(kCentre, Reply::json(envelope(QJsonObject{})));
    for (const Case& c : {Case{"分销中心 → 我的佣金, refused", centre, kCommissions, commission, true},
                          Case{"分销中心 → 我的佣金, failed", centre, kCommissions, commission, false},
                          Case{"分销中心 → 收益统计, refused", centre, kIncome, income, true},
                          Case{"分销中心 → 收益统计, failed", centre, kIncome, income, false},
                          Case{"from a base screen, failed", base, kCommissions, commission, false}}) {
        SCOPED_TRACE(c.name);
        ViewController::setAnimationsEnabled(false);
        nav->pushViewController(c.below(), false);
        // A refusal is an envelope with status "0" and shows in the message HUD; a failure is an
        // HTTP 500 and shows as an error in the progress HUD.
        server.setReply(c.request, c.refused ? Reply::json(envelope(QJsonObject{}, QStringLiteral("0")))
                                             : Reply::json(QByteArray("{}"), 500));
        ViewController::setAnimationsEnabled(true);
        nav->pushViewController(c.screen(), true);
        advance(kSlidTillTheReplyMs);
        Hud& hud = c.refused ? Hud::message() : Hud::progress();
        ASSERT_TRUE(waitFor([&] { return hud.kind() == Hud::Kind::Error; }));
        const QString text = hud.text();
        EXPECT_TRUE(isCentred(hud));

        // Once the slide has ended, the message must still be an error and still centred, whatever
        // the screen below did meanwhile.
        advance(SlideTransition::kDurationMs);
        EXPECT_EQ(hud.kind(), Hud::Kind::Error) << "the slide has ended";
        EXPECT_TRUE(isCentred(hud));
        // The message's time counts from when it appeared, about 48 ms in: with display time T it
        // must still show at 48 + T - 1 ms and be gone at 48 + T ms.
        advance(Hud::displayDurationMs(text) - SlideTransition::kDurationMs - 1);
        EXPECT_EQ(hud.text(), text);
        advance(1);
        EXPECT_FALSE(hud.isVisible());
        nav->popToRootViewController(false);
        processEvents();
    }
}
