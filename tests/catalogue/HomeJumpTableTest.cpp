/*
 * Checks how HomeJumpTable turns a home-menu entry into the screen it opens. describe flattens
 * each Jump into one line: the target's class, the arguments the tests can read back, its title,
 * and the animation, tab-bar and login flags. That lets a whole table of cases compare as strings.
 * jumpForCode, jumpForEntry and findGoodsPager are checked only through that line.
 * SmartJumpVCMethod and OnTapMenuView are checked by what lands on a real navigation stack. SetUp
 * registers the catalogue and promotions scenes before each test.
 */
#include "catalogue/HomeJumpTable.h"

#include "catalogue/BrandListTBViewController.h"
#include "catalogue/CatalogueScenes.h"
#include "catalogue/HightRebatesViewController.h"
#include "catalogue/ShopRebatesViewController.h"
#include "kit/MyWebViewController.h"
#include "kit/SuperViewController.h"
#include "kit/secondViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "promotions/PromotionsScenes.h"
#include "promotions/ShakeViewController.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "support/UiTest.h"

namespace {
const QString kName = QStringLiteral("入口");
const QString kCourse = QStringLiteral("http://127.0.0.1:1/?mod=wap&act=help&ctrl=course");
const QString kOneYuan = QStringLiteral("http://127.0.0.1:1/?mod=wap&act=yiyuanindex&ctrl=home&from=app");

// What a jump opens, as a line: the screen's class and what it was given.
QString describe(const HomeJumpTable::Jump& jump)
{
    // A jump with no target describes as "nothing", which is how unknown codes show up in the
    // tables.
    const ViewController* target = jump.target.get();
    if (!target)
        return QStringLiteral("nothing");
    QString line = QString::fromLatin1(target->metaObject()->className());
    // Each subclass appends only its own readable fields, for example "HightRebatesViewController
    // type=3 fromHome=1 title=入口". toIndex is left out when it is 0, so only the findGoodsPager
    // case shows it.
    if (const auto* pager = qobject_cast<const HightRebatesViewController*>(target)) {
        line += QStringLiteral(" type=%1 fromHome=%2").arg(pager->type()).arg(pager->fromHome());
        if (pager->toIndex() != 0)
            line += QStringLiteral(" toIndex=%1").arg(pager->toIndex());
    }
    if (const auto* shop = qobject_cast<const ShopRebatesViewController*>(target))
        line += QStringLiteral(" type=%1").arg(shop->type());
    if (const auto* trade = qobject_cast<const MyWebViewController*>(target))
        line += QStringLiteral(" openUrl=") + trade->openUrl();
    if (const auto* web = qobject_cast<const secondViewController*>(target))
        line += QStringLiteral(" url=") + web->url();
    // Flags appear only when they differ from a plain push: a visible tab bar, no animation, or a
    // login requirement.
    if (!target->title().isEmpty())
        line += QStringLiteral(" title=") + target->title();
    if (!target->hidesBottomBarWhenPushed())
        line += QStringLiteral(" keepsTabBar");
    if (!jump.animated)
        line += QStringLiteral(" unanimated");
    if (jump.needsLogin)
        line += QStringLiteral(" login");
    return line;
}

// Fills only name, url and UIIdentifier; every other member keeps MenuModel's defaults.
MenuModel entry(const QString& name, const QString& url, const QString& code)
{
    MenuModel menu;
    menu.name = name;
    menu.url = url;
    menu.UIIdentifier = code;
    return menu;
}
} // namespace

class HomeJumpTableTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        registerCatalogueScenes();
        registerPromotionsScenes();
    }

    // The interface mode comes from two stored values. kExtendreg is always set to "1".
    // kCheckVersion is set to the running version when reduced, or to "0.0.1" when not.
    static void setReducedInterface(bool reduced)
    {
        UserDefaults& defaults = UserDefaults::standardUserDefaults();
        defaults.setObject(QStringLiteral("1"), ServerSettings::kExtendreg);
        defaults.setObject(reduced ? ServerSettings::runningVersion() : QStringLiteral("0.0.1"),
                           ServerSettings::kCheckVersion);
    }

    // A home stand-in at the root of a navigation stack on the window.
    SuperViewController* showHome()
    {
        auto home = std::make_unique<SuperViewController>();
        SuperViewController* screen = home.get();
        // setRoot owns the navigation controller; navigation_ keeps a raw pointer so tests can
        // inspect the stack. Each call replaces the previous root, so every loop pass starts with
        // exactly one screen.
        navigation_ = setRoot(std::make_unique<NavigationController>(std::move(home)));
        return screen;
    }

    NavigationController* navigation_ = nullptr;
};

TEST_F(HomeJumpTableTest, EveryJumpCodeOpensItsScreen)
{
    // Pinned to the full interface so that code "0" stays a web page; the reduced interface turns
    // some URLs native, as the next test shows.
    setReducedInterface(false);
    struct Case
    {
        const char* code;
        QString opens;
    };
    // The last five codes show that matching is exact on the string. There is no trimming (" 1",
    // "16 ") and no numeric parsing ("01"), and "8" falls in a gap of the table.
    const QList<Case> cases{
        {"0", "MyWebViewController openUrl=" + kCourse + " title=入口"},
        {"1", "HightRebatesViewController type=10 fromHome=1 title=入口"},
        {"2", "BrandListTBViewController"},
        {"3", "HightRebatesViewController type=1 fromHome=1 title=入口"},
        {"4", "ShopRebatesViewController type=1 title=入口"},
        {"5", "ShakeViewController title=入口 login"},
        {"6", "HightRebatesViewController type=3 fromHome=1 title=入口"},
        {"7", "HightRebatesViewController type=9 fromHome=1 title=入口"},
        // Not marked by the table; as a base screen it hides the tab bar all the same.
        {"16", "KLHomeSecKillViewController"},
        {"8", "nothing"},
        {"01", "nothing"},
        {" 1", "nothing"},
        {"16 ", "nothing"},
        {"a", "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Every code gets the same name and URL. Only the web target shows the URL, and the native
        // screens take the name as their title.
        EXPECT_EQ(describe(HomeJumpTable::jumpForCode(kName, kCourse, QString::fromLatin1(c.code))), c.opens);
    }
}

TEST_F(HomeJumpTableTest, TheOneYuanPageIsTheNativeDailyDealsUnderTheReducedInterface)
{
    struct Case
    {
        bool reduced;
        QString url;
        QString opens;
    };
    // Under the reduced interface, the one-yuan address becomes the native pager of type 10 with
    // its own fixed title instead of the entry's name. Any other URL still opens as a web page.
    const QList<Case> cases{
        {true, kOneYuan, "HightRebatesViewController type=10 fromHome=1 title=每日优惠"},
        {false, kOneYuan, "secondViewController url=" + kOneYuan + " title=入口"},
        {true, kCourse, "MyWebViewController openUrl=" + kCourse + " title=入口"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString() + (c.reduced ? " reduced" : ""));
        // Set on every pass because the cases differ in interface mode.
        setReducedInterface(c.reduced);
        EXPECT_EQ(describe(HomeJumpTable::jumpForCode(kName, c.url, QStringLiteral("0"))), c.opens);
    }
}

TEST_F(HomeJumpTableTest, EntriesWithoutACodeOpenByTheirPosition)
{
    QList<MenuModel> menu;
    // Odd positions get the code " " and even positions an empty code. The table below shows both
    // count as no code, unlike " 1" in jumpForCode, which opens nothing.
    for (int i = 0; i < 8; ++i)
        menu.append(entry(QStringLiteral("入口%1").arg(i), kCourse, i % 2 ? QStringLiteral(" ") : QString()));
    // Position 6 carries code "6" and opens the type 3 pager, as code "6" does in the code table.
    menu[6].UIIdentifier = QStringLiteral("6");
    struct Case
    {
        int position;
        QString opens;
    };
    // Positions 0 to 4 map to fixed screens. Positions 5 and 7 open the entry's URL as an
    // unanimated web page. A position past the end (30 in a list of 8) still yields an unanimated
    // web page, with an empty address and no title.
    const QList<Case> cases{
        {0, "HightRebatesViewController type=10 fromHome=1 title=入口0"},
        {1, "BrandListTBViewController"},
        {2, "HightRebatesViewController type=1 fromHome=1 title=入口2"},
        {3, "ShopRebatesViewController type=1 title=入口3"},
        {4, "ShakeViewController title=入口4 login"},
        {5, "MyWebViewController openUrl=" + kCourse + " title=入口5 unanimated"},
        {6, "HightRebatesViewController type=3 fromHome=1 title=入口6"},
        {7, "MyWebViewController openUrl=" + kCourse + " title=入口7 unanimated"},
        {30, "MyWebViewController openUrl= unanimated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(describe(HomeJumpTable::jumpForEntry(menu, c.position)), c.opens);
    }
}

TEST_F(HomeJumpTableTest, AFindGoodsTileOpensTheHighRebatePagerOnItsPage)
{
    // findGoodsPager returns only a screen; the braces wrap it in a Jump whose other members keep
    // their defaults. The fixed title and toIndex 4 come from the pager itself.
    EXPECT_EQ(describe({HomeJumpTable::findGoodsPager(4)}),
              QStringLiteral("HightRebatesViewController type=3 fromHome=1 toIndex=4 title=超高返利"));
}

TEST_F(HomeJumpTableTest, TheShakeOpensOnlyWithATokenThatIsNotExactlyEmpty)
{
    struct Case
    {
        std::optional<QString> token;
        bool opens;
    };
    // Only an absent or empty token blocks. A single space passes, so the check is for emptiness,
    // not for blank text.
    for (const Case& c : {Case{std::nullopt, false}, Case{QString(), false}, Case{QStringLiteral(" "), true},
                          Case{QStringLiteral("3f2a9c"), true}}) {
        SCOPED_TRACE(c.token.value_or(QStringLiteral("(none)")).toStdString());
        // nullopt removes the token entirely, which differs from storing an empty one; both cases
        // must block.
        if (c.token)
            LoginToken::store(*c.token);
        else
            LoginToken::remove();
        // Dismissed first so that a message left by the previous pass cannot satisfy the
        // blocked-case checks.
        Hud::progress().dismiss();
        SuperViewController* home = showHome();

        HomeJumpTable::SmartJumpVCMethod(home, QStringLiteral("摇一摇赢好礼"), QString(),
                                         QStringLiteral("5"));

        if (c.opens) {
            ASSERT_EQ(navigation_->viewControllers().size(), 2);
            auto* shake = qobject_cast<ShakeViewController*>(navigation_->topViewController());
            ASSERT_NE(shake, nullptr);
            // The entry's name is not kept as the title; the shake screen replaces it while
            // loading.
            EXPECT_EQ(shake->title(), QStringLiteral("摇一摇")) << "the screen titles itself as it loads";
        } else {
            // When blocked, nothing is pushed and an info-kind message appears in the progress HUD
            // instead.
            EXPECT_EQ(navigation_->viewControllers().size(), 1);
            EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
            EXPECT_EQ(Hud::progress().text(), QStringLiteral("请先登录~"));
        }
    }
}

TEST_F(HomeJumpTableTest, ATapPushesANewScreenOntoTheHomeStack)
{
    // With no token stored, the shake at position 4 further down must be refused.
    LoginToken::remove();
    SuperViewController* home = showHome();
    const QList<MenuModel> menu{
        entry(QStringLiteral("超高返"), QString(), QStringLiteral("6")),
        entry(QString(), QString(), QString()), entry(QString(), QString(), QString()),
        entry(QString(), QString(), QString()), entry(QStringLiteral("摇一摇"), QString(), QString())};

    // Index 0 carries code "6", so it opens the pager titled with the entry's name even though its
    // URL is empty.
    HomeJumpTable::OnTapMenuView(home, menu, 0);
    ASSERT_EQ(navigation_->viewControllers().size(), 2);
    auto* pager = qobject_cast<HightRebatesViewController*>(navigation_->topViewController());
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->title(), QStringLiteral("超高返"));
    EXPECT_TRUE(logContains(QStringLiteral("URL is 0")));

    // Popped without animation so the stack is back to one screen at once, before the next tap.
    navigation_->popViewController(false);
    // Entry 4 has no code and opens by position, which is the shake, so it is gated by login like
    // code "5".
    HomeJumpTable::OnTapMenuView(home, menu, 4);
    EXPECT_EQ(navigation_->viewControllers().size(), 1) << "the shake by position is gated too";
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("请先登录~"));
}
