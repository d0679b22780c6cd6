/*
 * Runs the tab. viewDidLoad() clears the bar, asks for the profile and builds the scene buttons,
 * the header and then the table, which takes the header and lays out the three rows in its content
 * view. Each profile answer lands in profileArrived(), which refreshes the cache, the header and
 * the rows. Scrolling drives the bar's accent overlay through animateOverlay(), whose last target
 * alpha, overlayAlpha_, also gives viewWillAppear() its starting colour. Every tap resolves its
 * screen through MineJumpTable and goes through leaveTab().
 */
#include "account/MineViewController.h"

#include "account/FunctionCell.h"
#include "account/MidCell.h"
#include "account/MineHeaderView.h"
#include "account/MineJumpTable.h"
#include "account/MineStyle.h"
#include "account/ProfileCache.h"
#include "account/ProfileRequest.h"
#include "account/RebatesFBCell.h"
#include "kit/UINavigationBarBackground.h"
#include "kit/UIViewClick.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

namespace {
// Scene buttons are made 8 points larger than this, 30 by 30.
constexpr int kSceneButtonSize = 22;
const QColor kSectionColour(240, 240, 240);

// Alpha 0 gives the clear bar, 1 the solid accent, and 0.5 the midpoint of a fade.
QColor overlayColour(qreal alpha)
{
    QColor colour = MineStyle::kAccent;
    colour.setAlphaF(float(alpha));
    return colour;
}

void setStatusBarStyle(StatusBarStyle style)
{
    if (Window* window = Window::keyWindow())
        window->setStatusBarStyle(style);
}
} // namespace

MineViewController::MineViewController() : barAnimation_(new ClockAnimation(this))
{
    setTitle(QStringLiteral("我的"));
    // The header's accent reaches up behind the clear bar.
    setExtendsUnderNavigationBar(true);
}

// Null before initHeadView() and, because headView_ is a QPointer, once the header is destroyed.
ImageView* MineViewController::userImg() const
{
    return headView_ ? headView_->userImg() : nullptr;
}

QLabel* MineViewController::userName() const
{
    return headView_ ? headView_->userName() : nullptr;
}

QLabel* MineViewController::userAlipay() const
{
    return headView_ ? headView_->userAlipay() : nullptr;
}

OneLineLabel* MineViewController::userLevel() const
{
    return headView_ ? headView_->userLevel() : nullptr;
}

NavigationBar* MineViewController::bar() const
{
    NavigationController* navigation = navigationController();
    // Null when the tab is not inside a navigation controller; every caller checks for this.
    return navigation ? navigation->navigationBar() : nullptr;
}

void MineViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setInteractivePopDisabled(true);
    setStatusBarStyle(StatusBarStyle::LightContent);
    // With a threshold of 0, any upward offset at all counts as pulled up.
    halfHeight_ = 0;
    if (NavigationBar* navigationBar = bar())
        UINavigationBar::cnSetBackgroundColor(navigationBar, Qt::transparent, QString());
    // The request goes out before any view exists, which is why profileArrived() and reloadData()
    // test their widgets first.
    loadDataMethod();
    initNavButtons();
    // initHeadView() must come before initTableView(), which installs headView_ as the table
    // header.
    initHeadView();
    initTableView();
}

void MineViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Each showing asks again, so the tab picks up changes made on the screens it pushed.
    loadDataMethod();
    NavigationBar* navigationBar = bar();
    if (navigationBar) {
        // The overlay's title goes, but its colour fades on from what 我的 showed as it left: coming back
        // from a screen that reset the bar, it shows no clear flash before turning accent again.
        UINavigationBar::cnSetBackgroundColor(navigationBar, overlayColour(overlayAlpha_), QString());
        navigationBar->setBarTintColor(Qt::white);
    }
    if (navigationBar) {
        navigationBar->setBarStyle(BarStyle::Black);
        // Re-runs the offset test, which fades from overlayAlpha_ to the alpha for where the list
        // now sits.
        scrollViewDidScroll();
        navigationBar->setTranslucent(true);
        navigationBar->setShadowHidden(true);
    }
    setStatusBarStyle(StatusBarStyle::LightContent);
    // Relies on viewDidLoad() having built the header; true gives the level its trailing space.
    headView_->fill(true);
}

void MineViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    // Stopped first, so no late frame tints the bar that another screen now shows.
    barAnimation_->stop();
    if (NavigationBar* navigationBar = bar()) {
        navigationBar->setTranslucent(false);
        navigationBar->setShadowHidden(false);
        navigationBar->setShadowImage(QPixmap());
        // The bar is handed back opaque, with its shadow, and with its overlay reset.
        UINavigationBar::cnReset(navigationBar);
    }
}

// ---------------------------------------------------------------- profile

void MineViewController::loadDataMethod()
{
    // Each call starts another request, whose answer goes to profileArrived().
    ProfileRequest::getUserInfo(this, [this](const ProfileModel& model) { profileArrived(model); });
}

// A login starts with the profile cleared, so the header was built before the user's own: their first
// profile decides the Alipay warning again, and later ones change only the texts.
void MineViewController::profileArrived(const ProfileModel& model)
{
    // model_ is empty only until the first answer: that one decides the Alipay warning again, and
    // a second one changes only the texts.
    const bool first = !model_.has_value();
    model_ = model;
    // The cache is refreshed before the header, because decideAlipayLine() and fill() read from
    // it.
    ProfileCache::fullRefresh(model);
    if (headView_) {
        if (first)
            headView_->decideAlipayLine();
        headView_->fill(false);
    }
    reloadData();
    Hud::progress().dismiss();
}

void MineViewController::reloadData()
{
    if (rebatesCell_)
        rebatesCell_->reload();
    if (midCell_)
        midCell_->reload();
}

// ---------------------------------------------------------------- views

Button* MineViewController::makeSceneButton(int tag, const QString& image, const QString& name)
{
    auto* button = new Button;
    button->setObjectName(name);
    button->setImage(ImageLibrary::named(image));
    button->resize(kSceneButtonSize + 8, kSceneButtonSize + 8);
    // Each button keeps its own tag, 1 for settings and 2 for messages, and hands it to
    // rightBtnClick().
    connect(button, &Button::clicked, this, [this, tag] { rightBtnClick(tag); });
    return button;
}

void MineViewController::initNavButtons()
{
    settingBtn_ = makeSceneButton(MineJumpTable::kSettingTag, QStringLiteral("mine_setting"),
                                  QStringLiteral("settingBtn"));
    megBtn_ = makeSceneButton(MineJumpTable::kMessageTag, QStringLiteral("new"), QStringLiteral("megBtn"));
    navigationItem()->setRightBarButtonItems({megBtn_, settingBtn_});
}

void MineViewController::initHeadView()
{
    headView_ = new MineHeaderView(Window::screenSize());
    headView_->setUserBgClick([this] { userBgClick(); });
    headView_->setUserLevelClick([this] { userLevelClick(); });
    // The first fill, from whatever the cache already holds; false leaves the level without a
    // trailing space.
    headView_->fill(false);
}

void MineViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    // The tab bar's 49 points are left out: a 667-point screen gives a 618-point table.
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kTabBarHeight);
    xy_TableView_->setSeparatorColor(Qt::transparent);
    xy_TableView_->setBackgroundColor(MineStyle::kTableBackground);
    auto* background = new ImageView(ImageLibrary::named(QStringLiteral("me_bg1")), xy_TableView_);
    background->setObjectName(QStringLiteral("tableBackground"));
    background->setGeometry(xy_TableView_->rect());
    background->lower();
    xy_TableView_->setTableHeaderView(headView_);

    rebatesCell_ = new RebatesFBCell(xy_TableView_->contentView());
    UIView::addJXTouch(rebatesCell_,
                       [this] { leaveTab(MineJumpTable::webPage(MineJumpTable::balancePage())); });
    midCell_ = new MidCell(xy_TableView_->contentView());
    midCell_->setDelegate(this);
    functionCell_ = new FunctionCell(xy_TableView_->contentView());
    functionCell_->setDelegate(this);
    layoutRows();
    connect(xy_TableView_, &TableView::didScroll, this, &MineViewController::scrollViewDidScroll);
}

// Two sections, each followed by its footer: the balance and commission rows, then the grid.
void MineViewController::layoutRows()
{
    const int width = xy_TableView_->width();
    int y = xy_TableView_->rowsTop();
    // place() sets each row at the running y, shows it and adds its height to y.
    const auto place = [&](QWidget* row, int height) {
        row->setGeometry(0, y, width, height);
        row->show();
        y += height;
    };
    const auto footer = [&] {
        auto* gap = new QWidget(xy_TableView_->contentView());
        MineStyle::setBackground(gap, kSectionColour);
        place(gap, kSectionFooterHeight);
    };
    place(rebatesCell_, RebatesFBCell::kHeight);
    place(midCell_, MidCell::kHeight);
    footer();
    place(functionCell_, FunctionCell::kHeight);
    footer();
    // Worked: rows of RebatesFBCell::kHeight, 91 and FunctionCell::kHeight, plus two 10-point
    // gaps, give those two heights + 111 as the rows' height.
    xy_TableView_->setRowsHeight(y - xy_TableView_->rowsTop());
}

// ---------------------------------------------------------------- taps

void MineViewController::leaveTab(std::unique_ptr<ViewController> screen)
{
    NavigationController* navigation = navigationController();
    // An unknown tag yields no screen, and a tab outside a navigation controller cannot push;
    // either way, any screen is freed here when it goes out of scope.
    if (!screen || !navigation)
        return;
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(screen), true);
}

void MineViewController::userBgClick()
{
    leaveTab(MineJumpTable::profile());
}

void MineViewController::userLevelClick()
{
    leaveTab(MineJumpTable::webPage(MineJumpTable::memberGradePage()));
}

void MineViewController::rightBtnClick(int tag)
{
    leaveTab(MineJumpTable::sceneButtonTarget(tag));
}

void MineViewController::OnClickMidCellBtn(int tag)
{
    leaveTab(MineJumpTable::midCellTarget(tag));
}

void MineViewController::OnClickBtn(int tag)
{
    // The distribution centre's light status bar and bar tint are set before its push, so it opens
    // with them.
    if (tag == MineJumpTable::kDisCenter) {
        setStatusBarStyle(StatusBarStyle::LightContent);
        if (NavigationBar* navigationBar = bar())
            navigationBar->setBarTintColor(kDisCenterBarTint);
    }
    leaveTab(MineJumpTable::gridTarget(tag));
}

// ---------------------------------------------------------------- the bar

void MineViewController::scrollViewDidScroll()
{
    if (!xy_TableView_)
        return;
    const qreal y = xy_TableView_->contentOffset().y();
    Log::write(QString::asprintf("---%f", y));
    // Worked: y = 1 fades the bar to solid with a black tint; y = 0, or a pull past the top
    // (negative y), fades it to clear and empties the title.
    if (y > halfHeight_) {
        animateOverlay(1.0);
        if (NavigationBar* navigationBar = bar())
            navigationBar->setBarTintColor(Qt::black);
    } else {
        animateOverlay(0.0);
        navigationItem()->setTitle(QString());
    }
}

void MineViewController::animateOverlay(qreal alpha)
{
    NavigationBar* navigationBar = bar();
    if (!navigationBar)
        return;
    // The fade starts from the last target, not from the colour on screen: if a fade from 0 to 1
    // is cut off midway, the next fade back to 0 starts at 1.
    const qreal from = overlayAlpha_;
    overlayAlpha_ = alpha;
    const QPointer<NavigationBar> target(navigationBar);
    barAnimation_->start(kBarAnimationMs, ClockAnimation::Curve::Linear,
                         [target, from, alpha](qreal progress) {
                             // Frames are skipped once the bar is destroyed, which the QPointer
                             // tracks, or while it has no overlay; at progress 0.5 of a fade from
                             // 0 to 1, the alpha is 0.5.
                             if (target && UINavigationBar::overlay(target))
                                 UINavigationBar::cnSetBackgroundColor(
                                     target, overlayColour(from + (alpha - from) * progress), QString());
                         });
}
