#include "earnings/DisCenterViewController.h"
#include "earnings/FXDrawViewController.h"
#include "earnings/FXOrderNavViewController.h"
#include "earnings/FXQRCodeViewController.h"
#include "earnings/FxScreenTest.h"
#include "earnings/IncomeDetailCell.h"
#include "earnings/IncomeViewController.h"
#include "earnings/MyCommissionViewController.h"
#include "earnings/MyTeamViewController.h"
#include "kit/SharedScenes.h"
#include "kit/secondViewController.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/ServiceConfig.h"

#include <QLabel>
#include <functional>

namespace {
// Request keys the scripted server matches on; the same key scripts a reply and reads back what
// was sent.
const QString kCentre = QStringLiteral("act=fxapi&ctrl=fxzx");
const QString kCommissions = QStringLiteral("act=fxapi&ctrl=wdyj");
const QString kIncome = QStringLiteral("act=fxapi&ctrl=sytj");

// A screen another subsystem registers, standing in under its scene name.
class StandIn : public ViewController
{
public:
    // Only sets the title, which is all a test compares to tell that the scene was pushed.
    explicit StandIn(const QString& title) { setTitle(title); }
};
} // namespace

// The three screens of one reply: the distribution centre, the commission summary and the income.
class FxFigureScreensTest : public FxScreenTest
{
protected:
    void SetUp() override
    {
        FxScreenTest::SetUp();
        Storyboard::registerScene(SharedScenes::kCodeStoryboard, SharedScenes::kAlipayBindingScene,
                                  [] { return std::make_unique<StandIn>(QStringLiteral("绑定支付宝")); });
    }

    // The last controller in the navigation stack is the screen on top, the one the label lookups
    // search.
    ViewController* top() const { return nav->viewControllers().last(); }

    // An empty list means no label of that name; a list holding one empty string means the label
    // exists but shows nothing.
    QStringList texts(const QString& objectName) const
    {
        QStringList found;
        for (QLabel* label : top()->view()->findChildren<QLabel*>(objectName))
            found.append(label->text());
        return found;
    }

    // True once the top screen has a visible table named xy_TableView; after a refusal the centre
    // and the summary keep it hidden, so this marks a load that succeeded.
    bool waitForTable()
    {
        return waitFor([&] {
            auto* table = top()->view()->findChild<TableView*>(QStringLiteral("xy_TableView"));
            return table && table->isVisible();
        });
    }
};

// envelope(..., 1) marks the reply as refused, so each screen must show the refusal message, send
// token, time and sign, and leave its figures empty.
TEST_F(FxFigureScreensTest, EachRequestSendsTokenTimeAndSignAndRefusesTheNumberOne)
{
    struct Case
    {
        QString request;
        std::function<std::unique_ptr<ViewController>()> make;
    };
    for (const Case& c : {Case{kCentre, [] { return std::make_unique<DisCenterViewController>(); }},
                          Case{kCommissions, [] { return std::make_unique<MyCommissionViewController>(); }},
                          Case{kIncome, [] { return std::make_unique<IncomeViewController>(); }}}) {
        SCOPED_TRACE(c.request.toStdString());
        // money0 is the income screen's headline figure, so this also checks that a refused reply
        // never reaches IncomeLabel.
        server.setReply(c.request, Reply::json(envelope(
                                       QJsonObject{{QStringLiteral("money0"), QStringLiteral("9")}}, 1)));
        push(c.make());
        ASSERT_TRUE(waitFor([&] { return Hud::message().text() == QStringLiteral("服务说不"); }));
        const ScriptedServer::Request request = requestsOf(c.request).last();
        QStringList keys;
        // Sorting the form keys makes the check independent of field order; exactly these three
        // keys may be sent.
        for (const auto& field : request.formFields)
            keys.append(field.first);
        keys.sort();
        EXPECT_EQ(keys,
                  QStringList({QStringLiteral("sign"), QStringLiteral("time"), QStringLiteral("token")}));
        EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-fx"));
        auto* table = top()->view()->findChild<TableView*>(QStringLiteral("xy_TableView"));
        // The income table is not checked here; the other two screens must keep theirs hidden
        // after a refusal.
        if (c.request != kIncome) {
            EXPECT_FALSE(table->isVisible());
        }
        EXPECT_TRUE(texts(QStringLiteral("IncomeLabel")).join(QString()).isEmpty());
        // Dismissing and popping makes the next case start on the base screen with no message left
        // over.
        Hud::message().dismiss();
        nav->popViewController(false);
        processEvents();
    }
}

TEST_F(FxFigureScreensTest, CentreShowsItsFiguresFromNullsAndNumbers)
{
    // A null nickname, a double and an int test each conversion: null becomes empty, 12.5 becomes
    // "12.5", and 30 becomes "30".
    server.setReply(
        kCentre, Reply::json(envelope(QJsonObject{{QStringLiteral("nickname"), QJsonValue()},
                                                  {QStringLiteral("commission"), 12.5},
                                                  {QStringLiteral("lj_commission"), 30},
                                                  {QStringLiteral("time"), QStringLiteral("2026-11-02")}})));
    push(std::make_unique<DisCenterViewController>());
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(top()->title(), QStringLiteral("分销中心"));
    // lj_commission goes into the total label between a prefix and a suffix, while commission
    // shows bare in usedMoneyLabel.
    EXPECT_EQ(findLabelText(QStringLiteral("totalMoneyLabel")), QStringLiteral("累计佣金:30元"));
    EXPECT_EQ(findLabelText(QStringLiteral("usedMoneyLabel")), QStringLiteral("12.5"));
    EXPECT_EQ(findLabelText(QStringLiteral("registerTime")), QStringLiteral("加入时间:2026-11-02"));
    EXPECT_EQ(texts(QStringLiteral("nickName")), QStringList{QString()});
    // The centre sets light status bar content over its coloured header.
    EXPECT_EQ(Window::keyWindow()->statusBarStyle(), StatusBarStyle::LightContent);
}

TEST_F(FxFigureScreensTest, CentreTilesAndButtonsOpenTheirScreensAndTheBarComesBackPlain)
{
    // Every screen a tile opens has its request held, so only the push and its title are tested,
    // and no reply changes the stack meanwhile.
    server.setReply(kCentre, Reply::json(envelope(QJsonObject{})));
    server.setReply(kCommissions, Reply::never());
    server.setReply(kIncome, Reply::never());
    server.setReply(QStringLiteral("act=fxapi&ctrl=qdcy"), Reply::never());
    server.setReply(QStringLiteral("act=fxapi&ctrl=order"), Reply::never());
    server.setReply(QStringLiteral("act=fxapi&ctrl=yjly"), Reply::never());
    // The bar's look before the centre is pushed is saved to compare with once the centre is
    // popped.
    const NavigationBarLook below = nav->navigationBar()->look();
    auto* centre = push(std::make_unique<DisCenterViewController>());
    ASSERT_TRUE(waitForTable());
    struct Case
    {
        const char* tap;
        QString title;
    };
    // The first four cases are found by their visible text and the last two by object name; the
    // more and draw buttons both open the commission summary.
    for (const Case& c :
         {Case{"收益统计", QStringLiteral("收益统计")}, Case{"我的团队", QStringLiteral("团队成员")},
          Case{"分销订单", QStringLiteral("分销订单")}, Case{"二维码", QStringLiteral("我的二维码")},
          Case{"moreBtn", QStringLiteral("我的佣金")}, Case{"drawBtn", QStringLiteral("我的佣金")}}) {
        SCOPED_TRACE(c.tap);
        const QString tapped = QString::fromUtf8(c.tap);
        QWidget* target = findVisible(tapped);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(tap(target));
        // Waiting for the top to change allows for a push that happens after the tap returns.
        ASSERT_TRUE(waitFor([&] { return top() != centre; }));
        EXPECT_EQ(top()->title(), c.title);
        nav->popViewController(false);
        processEvents();
        // A screen whose request is held may have left a progress HUD up, so it is dismissed
        // before the next tap.
        Hud::progress().dismiss();
    }
    // Returning to the centre six times must not reload it: there is one centre request in all.
    EXPECT_EQ(requestsOf(kCentre).size(), 1);
    nav->popViewController(false);
    processEvents();
    // The screen below has the bar back as it left it.
    EXPECT_TRUE(nav->navigationBar()->backgroundImage().isNull());
    EXPECT_EQ(nav->navigationBar()->tintColor(), below.tintColor);
    // An unset title colour in the saved look is compared as black.
    EXPECT_EQ(nav->navigationBar()->titleColor(), below.titleColor.isValid() ? below.titleColor : Qt::black);
    EXPECT_EQ(Window::keyWindow()->statusBarStyle(), StatusBarStyle::Default);
}

TEST_F(FxFigureScreensTest, CommissionSummaryFillsWhatCameAndItsRowsOpenAlipayAndTheRules)
{
    // A double, a string kept as written ("1.00" stays "1.00") and a null that leaves its label
    // empty; wjsLabel gets no field at all and stays empty too.
    server.setReply(kCommissions, Reply::json(envelope(
                                      QJsonObject{{QStringLiteral("ky_commission"), 8.8},
                                                  {QStringLiteral("ddz_commission"), QStringLiteral("1.00")},
                                                  {QStringLiteral("success_commission"), QJsonValue()}})));
    auto* summary = push(std::make_unique<MyCommissionViewController>());
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(findLabelText(QStringLiteral("tyLabel")), QStringLiteral("8.8"));
    EXPECT_EQ(findLabelText(QStringLiteral("ddzLabel")), QStringLiteral("1.00"));
    EXPECT_EQ(texts(QStringLiteral("successedLabel")), QStringList{QString()});
    EXPECT_EQ(texts(QStringLiteral("wjsLabel")), QStringList{QString()});

    // Selecting row 0 of section 0 leaves the summary on top, so the binding scene is opened by
    // tapping the visible row text instead.
    summary->tableViewDidSelectRow(0, 0);
    processEvents();
    EXPECT_EQ(top(), summary);
    ASSERT_TRUE(tap(findVisible(QStringLiteral("我的支付宝"))));
    ASSERT_TRUE(waitFor([&] { return top()->title() == QStringLiteral("绑定支付宝"); }));
    nav->popViewController(false);
    processEvents();
    // Row 1 of section 1 pushes at once a secondViewController whose url joins the service base
    // URL and the help path.
    summary->tableViewDidSelectRow(1, 1);
    auto* rules = qobject_cast<secondViewController*>(top());
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->url(), kServiceBaseURL() + QStringLiteral("mod=wap&act=help&ctrl=fenxiao"));
}

TEST_F(FxFigureScreensTest, IncomeShowsLevelTitlesBeforeTheReplyAndLeavesAMissingAmountEmpty)
{
    // With the reply held, the screen is seen before any data: level titles set, three amounts
    // empty.
    server.setReply(kIncome, Reply::never());
    push(std::make_unique<IncomeViewController>());
    EXPECT_EQ(
        texts(QStringLiteral("leftTitleLabel")),
        QStringList({QStringLiteral("一级佣金"), QStringLiteral("二级佣金"), QStringLiteral("三级佣金")}));
    EXPECT_EQ(texts(QStringLiteral("rightLabel")), QStringList({QString(), QString(), QString()}));
    const QList<IncomeDetailCell*> rows = top()->view()->findChildren<IncomeDetailCell*>();
    ASSERT_EQ(rows.size(), 3);
    // The first and third rows colour their amounts with the two RGB values given.
    EXPECT_EQ(rows.at(0)->rightLabel()->palette().color(QPalette::WindowText), QColor(249, 93, 104));
    EXPECT_EQ(rows.at(2)->rightLabel()->palette().color(QPalette::WindowText), QColor(125, 198, 253));

    ASSERT_TRUE(waitForRequests(kIncome, 1));
    // money0 fills IncomeLabel and money1 to money3 fill the three rows in order; the null money2
    // leaves the middle row empty.
    server.answerHeld(kIncome,
                      Reply::json(envelope(QJsonObject{{QStringLiteral("money0"), 100},
                                                       {QStringLiteral("money1"), QStringLiteral("60.00")},
                                                       {QStringLiteral("money2"), QJsonValue()},
                                                       {QStringLiteral("money3"), 5.5}})));
    ASSERT_TRUE(
        waitFor([&] { return findLabelText(QStringLiteral("IncomeLabel")) == QStringLiteral("100"); }));
    EXPECT_EQ(texts(QStringLiteral("rightLabel")),
              QStringList({QStringLiteral("60.00"), QString(), QStringLiteral("5.5")}));
}

// Each screen of the centre colours the bar each time it shows, whatever the screen before it left.
TEST_F(FxFigureScreensTest, EveryFigureScreenHasItsClearBarWhicheverScreenCameBefore)
{
    // Only the centre answers, so the bar each figure screen shows comes from its own setup, not
    // from its data.
    server.setReply(kCentre, Reply::json(envelope(QJsonObject{})));
    server.setReply(kCommissions, Reply::never());
    server.setReply(kIncome, Reply::never());
    auto* centre = push(std::make_unique<DisCenterViewController>());
    ASSERT_TRUE(waitForTable());
    NavigationBar* bar = nav->navigationBar();
    // The summary and the income screen are pushed in turn twice, so each one shows again after
    // the other has set the bar and been popped.
    for (const char* tapped : {"moreBtn", "收益统计", "moreBtn", "收益统计"}) {
        SCOPED_TRACE(tapped);
        ASSERT_TRUE(tap(findVisible(QString::fromUtf8(tapped))));
        ASSERT_TRUE(waitFor([&] { return top() != centre; }));
        // Each figure screen sets a white title, a background image and light status bar content
        // when shown.
        EXPECT_EQ(bar->titleColor(), QColor(Qt::white));
        EXPECT_FALSE(bar->backgroundImage().isNull()) << "the header shows through";
        EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::LightContent);
        nav->popViewController(false);
        processEvents();
        Hud::progress().dismiss();
        // After the pop, the centre has set its white title again.
        EXPECT_EQ(bar->titleColor(), QColor(Qt::white)) << "back on the centre";
    }
}

// Until the figures come (or when they never do), the white title and back button sit on the
// header's colour, not on a white page.
TEST_F(FxFigureScreensTest, WithoutItsFiguresTheBarStillShowsOnTheHeadersColour)
{
    // A 500 status with a body that is not JSON is a failed load, so no figures ever arrive.
    server.setReply(kCommissions, Reply::json("oops", 500));
    push(std::make_unique<MyCommissionViewController>());
    ASSERT_TRUE(waitFor([&] { return !requestsOf(kCommissions).isEmpty(); }));
    processEvents();
    // barBackdrop paints the header colour under the bar while the figures are missing, so a white
    // title never sits on white.
    QWidget* backdrop = top()->view()->findChild<QWidget*>(QStringLiteral("barBackdrop"));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->isVisible());
    // A corner of the bar, clear of its title and buttons.
    const QImage shot = window().grab(QRect(window().width() - 4, 60, 1, 1)).toImage();
    EXPECT_EQ(shot.pixelColor(0, 0).rgb(), QColor(233, 0, 56).rgb());
}
