/*
 * Runs the home tab. viewDidLoad reads the stored piece heights, works out the header height,
 * sends the menu, banner and category requests, and builds the grid with its header. The banner
 * reply and each goods page with rows call countSuccess, and the second such call makes
 * allRequestDone end the refresh and reload the grid. A category reply rebuilds the floating title
 * bar and reloads goodsList_, which asks sendGoodsRequest for pages and fills dataArray_, the
 * grid's data. Pulling down zeroes the count and sends the banner and category requests again;
 * scrolling shows the title bar and the to-top button.
 */
#include "catalogue/HomeViewController.h"

#include "catalogue/GoodsFootPrint.h"
#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsOpenRule.h"
#include "catalogue/HomeJumpTable.h"
#include "catalogue/HomeSectionBar.h"
#include "catalogue/HomeViewControllerRefreshDelegate.h"
#include "catalogue/QJSlideButtonView.h"
#include "catalogue/SearchViewController.h"
#include "catalogue/XYFindGoodsView.h"
#include "catalogue/XYHRebatesCell.h"
#include "catalogue/XYQuickMenuView.h"
#include "catalogue/XYTitleModel.h"
#include "catalogue/lhScanQCodeViewController.h"
#include "kit/ImageBarButton.h"
#include "kit/MyWebViewController.h"
#include "kit/PagedList.h"
#include "kit/SharedScenes.h"
#include "kit/UINavigationBarBackground.h"
#include "platform/foundation/Guarded.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/ToTopButton.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/ServerSettings.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLabel>

namespace {
const QColor kAccent(244, 62, 121);
constexpr int kTabBarHeight = 49;
constexpr int kGoodsCategoryType = 3;

XYNetworkAPI& api()
{
    return XYNetworkAPI::sharedManager();
}

CollectionViewFlowLayout gridLayout(int width, int headerHeight)
{
    CollectionViewFlowLayout layout;
    // The 15 is two 5-point insets and one 5-point gap. On a 375-wide screen each item is 180 wide
    // and (375 - 20) / 2 + 60 = 237.5 high, and 5 + 180 + 5 + 180 + 5 = 375.
    layout.itemSize = QSizeF((width - 15) / 2.0, (width - 20) / 2.0 + 60);
    layout.sectionInset = QMarginsF(5, 0, 5, 5);
    layout.minimumLineSpacing = 5;
    layout.minimumInteritemSpacing = 0;
    layout.headerReferenceSize = QSizeF(width, headerHeight);
    return layout;
}
} // namespace

HomeViewController::HomeViewController()
{
    setTitle(QStringLiteral("首页"));
}

int HomeViewController::collectHeaderHeight(int iconHeight, int findGoodsHeight)
{
    // With the defaults this is 90 + 232 + 390 = 712.
    return iconHeight + kFixedHeaderHeight + findGoodsHeight;
}

int HomeViewController::storedHeight(const QString& key, int fallback)
{
    const QString stored = UserDefaults::standardUserDefaults().stringForKey(key);
    // A null text takes the fallback. A stored "95.6" gives 96, and text that is not a number
    // gives 0.
    return stored.isNull() ? fallback : qRound(stored.toDouble());
}

void HomeViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    if (Window* window = Window::keyWindow())
        window->setStatusBarStyle(StatusBarStyle::LightContent);
    // Both heights are read before the header height is worked out and before the menu request,
    // whose reply adds findGoodsHeight_ to addHeight_.
    iconHeight_ = storedHeight(ServerSettings::kMenuHeight, kDefaultIconHeight);
    findGoodsHeight_ = storedHeight(ServerSettings::kFindGoodsHeight, kDefaultFindGoodsHeight);
    collectHeaderViewH_ = collectHeaderHeight(iconHeight_, findGoodsHeight_);
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBarTintColor(kAccent);

    setupNav();
    loadQuickStartDataMethod();
    // The grid must exist before the header is built, because initCollectioViewHeadViewMethod
    // hands the header to collectionView_ without checking it.
    addCollectionView();
    loadBannerData();
    loadCategoryNameMethod();
    // Built after the screen's own requests, as the grid first asks for its header: the menu and the
    // find-goods block send theirs as they are made.
    initCollectioViewHeadViewMethod();
    // Attached last, over the finished grid; a pull runs pullDown.
    refreshHeader_ = RefreshHeader::attach(collectionView_, [this] { pullDown(); });
}

// ---------------------------------------------------------------- navigation bar

void HomeViewController::setupNav()
{
    NavigationItem* item = navigationItem();
    Button* scanner = makeImageBarButton(item, QStringLiteral("sys"), 21, QStringLiteral("scannerButton"));
    connect(scanner, &Button::clicked, this, &HomeViewController::LeftBtnMethod);
    item->setLeftBarButtonItem(scanner);
    Button* messages = makeImageBarButton(item, QStringLiteral("new"), 22, QStringLiteral("messagesButton"));
    connect(messages, &Button::clicked, this, &HomeViewController::RightBtnMethod);
    item->setRightBarButtonItem(messages);
    item->setTitleView(makeSearchField());
}

QWidget* HomeViewController::makeSearchField()
{
    // On a 375-wide screen the field is 235 wide. The icon's right() is 32, so the prompt starts
    // at 33 and is 200 wide. Icon and prompt let taps through, so the whole field acts as the
    // button.
    const int width = Window::screenSize().width() - 140;
    auto* field = new Button;
    field->setObjectName(QStringLiteral("searchField"));
    field->setGeometry(50, 0, width, 28);
    field->setBackgroundImage(ImageLibrary::named(QStringLiteral("homeNavbg")));
    auto* icon = new ImageView(field);
    icon->setImage(ImageLibrary::named(QStringLiteral("search")));
    icon->setGeometry(12, 5, 21, 21);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* prompt = new QLabel(kSearchPrompt, field);
    prompt->setGeometry(icon->geometry().right() + 1, 0, width - 35, 28);
    QFont font = prompt->font();
    font.setPixelSize(15);
    prompt->setFont(font);
    prompt->setStyleSheet(QStringLiteral("color: white;"));
    prompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(field, &Button::clicked, this, &HomeViewController::OnTapTitleView);
    return field;
}

void HomeViewController::LeftBtnMethod()
{
    pushHidingTabBar(std::make_unique<lhScanQCodeViewController>());
}

void HomeViewController::RightBtnMethod()
{
    // Any non-empty token opens the message center; an empty one only shows the login hint.
    if (LoginToken::read().isEmpty()) {
        Hud::progress().showInfo(QStringLiteral("请先登录~"));
        return;
    }
    pushHidingTabBar(Storyboard::instantiate(SharedScenes::kCodeStoryboard, SharedScenes::kMsgCenterScene));
}

void HomeViewController::OnTapTitleView()
{
    pushHidingTabBar(std::make_unique<SearchViewController>());
}

void HomeViewController::pushHidingTabBar(std::unique_ptr<ViewController> screen)
{
    NavigationController* navigation = navigationController();
    // A null screen or a missing navigation controller drops the screen, which is destroyed on
    // return.
    if (!screen || !navigation)
        return;
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(screen), true);
}

void HomeViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The accent bar is set on every appearance because viewWillDisappear puts back a white
    // default bar. addToTopButton does nothing once the button exists.
    if (NavigationController* navigation = navigationController()) {
        NavigationBar* bar = navigation->navigationBar();
        bar->setBackgroundImage(QPixmap());
        bar->setBarTintColor(kAccent);
        bar->setShadowHidden(true);
        bar->setBarStyle(BarStyle::Black);
    }
    if (Window* window = Window::keyWindow())
        window->setStatusBarStyle(StatusBarStyle::LightContent);
    addToTopButton();
}

void HomeViewController::viewWillDisappear(bool animated)
{
    SuperViewController::viewWillDisappear(animated);
    if (NavigationController* navigation = navigationController()) {
        NavigationBar* bar = navigation->navigationBar();
        bar->setBackgroundImage(QPixmap());
        bar->setShadowHidden(false);
        bar->setShadowImage(QPixmap());
        bar->setBarTintColor(Qt::white);
        bar->setBarStyle(BarStyle::Default);
        UINavigationBar::cnReset(bar);
    }
    if (Window* window = Window::keyWindow())
        window->setStatusBarStyle(StatusBarStyle::Default);
    Hud::message().dismiss();
    if (toTopImage_)
        toTopImage_->hide();
}

// ---------------------------------------------------------------- requests

void HomeViewController::loadQuickStartDataMethod()
{
    MenuModel::loadMenu(this, [this](const QList<MenuModel>& entries) {
        menuModelArray_ = entries;
        // addHeight_ only grows, and the menu is loaded once per viewDidLoad, not on pull-down. A
        // non-empty menu adds findGoodsHeight_ (390 by default), and one with more entries than a
        // row's columns adds 90 more, raising the to-top threshold.
        if (!entries.isEmpty())
            addHeight_ += findGoodsHeight_;
        if (entries.size() > XYQuickMenuView::kColumns)
            addHeight_ += kMoreMenuHeight;
    });
}

void HomeViewController::loadBannerData()
{
    api().postResultWithParameter(
        Times::GetParamDic(), QStringLiteral("act=api&ctrl=getSlides"),
        [this](const JsonValue& reply) { bannerArrived(reply); },
        [this](const QString&) {
            // A failed banner request ends the refresh, zeroes the count and calls
            // cancelAllRequest.
            endHeaderRefreshing();
            requestCount_ = 0;
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}

void HomeViewController::bannerArrived(const JsonValue& reply)
{
    // Only a success field equal to number one counts. A refusal shows the server's tip and ends
    // the round the same way a failure does.
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        requestCount_ = 0;
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        endHeaderRefreshing();
        return;
    }
    BannerDataArray_ = ModelMapper::listFrom<BannerModel>(reply[QStringLiteral("data")].raw());
    imageArray_.clear();
    for (const BannerModel& slide : std::as_const(BannerDataArray_))
        imageArray_.append(slide.img);
    // Counted before the carousel is filled, so if this is the second success, allRequestDone runs
    // first.
    countSuccess();
    if (headView_)
        headView_->setImageURLStringsGroup(imageArray_);
    endHeaderRefreshing();
}

void HomeViewController::loadCategoryNameMethod()
{
    categoryNameArray_.clear();
    categoryIdArray_.clear();
    const QString time = Times::GetNowTimes();
    // Each signed piece is a key followed by its value, such as "time" + time and "type3".
    const QVariantMap body{
        {QStringLiteral("type"), kGoodsCategoryType},
        {QStringLiteral("time"), time},
        {QStringLiteral("sign"), Times::GetSignString({QStringLiteral("time") + time,
                                                       QStringLiteral("type%1").arg(kGoodsCategoryType)})}};
    // A failed category request neither ends the refresh nor zeroes the count.
    api().postResultWithParameter(
        body, QStringLiteral("act=api&ctrl=getCates"),
        [this](const JsonValue& reply) { categoriesArrived(reply); },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

void HomeViewController::categoriesArrived(const JsonValue& reply)
{
    // A refusal is dropped silently: the bar, the selection and the goods stay as they are.
    if (!isNumberOne(reply[QStringLiteral("success")]))
        return;
    categoryNameArray_.clear();
    categoryIdArray_.clear();
    for (const XYTitleModel& category :
         ModelMapper::listFrom<XYTitleModel>(reply[QStringLiteral("data")].raw())) {
        categoryIdArray_.append(category.id);
        categoryNameArray_.append(category.category_name);
    }
    // With no categories, the old bar and categoryId_ stay, but both arrays are now empty, so a
    // page request with an empty categoryId_ sends an empty cid.
    if (categoryNameArray_.isEmpty()) {
        Hud::progress().showError(QStringLiteral("没有更多数据了"));
        return;
    }
    setUpTitle(categoryNameArray_, categoryIdArray_);
}

void HomeViewController::setUpTitle(const QStringList& names, const QStringList& ids)
{
    // The old bar is freed later by the event loop, while title_ points at the new one at once.
    if (title_)
        title_->deleteLater();
    title_ = new QJSlideButtonView(this, names);
    // Hidden until scrollViewDidScroll finds the grid scrolled past its header.
    title_->hide();
    if (collectionView_)
        collectionView_->floatOverContent(title_, title_->pos());
    // The first category is chosen and its goods are loaded at once, before any tap.
    categoryId_ = ids.value(0);
    loadProductListMethod();
    // ids is copied into the callback, so a later reply does not change this bar's ids. An index
    // past them gives an empty id, and sendGoodsRequest then uses the first id of
    // categoryIdArray_.
    title_->setSbBlock([this, ids](int index) {
        categoryId_ = ids.value(index);
        loadProductListMethod();
        // Just past the header, where the bar the user chose from still shows, whatever the header's
        // height.
        if (collectionView_)
            collectionView_->setContentOffset(QPoint(0, collectHeaderViewH_ + 1), true);
    });
}

void HomeViewController::loadProductListMethod()
{
    goodsList_->reload();
}

void HomeViewController::sendGoodsRequest(int page, const XYNetworkAPI::SuccessBlock& onReply,
                                          const XYNetworkAPI::FailureBlock& onFailure)
{
    const QString time = Times::GetNowTimes();
    const QString token = LoginToken::read();
    // An empty categoryId_ falls back to the first category, and to empty text when there is none.
    const QString cid = categoryId_.isEmpty() ? categoryIdArray_.value(0) : categoryId_;
    // Page 2 signs "p2". The token and cid are signed even when they are empty.
    const QVariantMap body{
        {QStringLiteral("sort"), 1},
        {QStringLiteral("type"), 1},
        {QStringLiteral("p"), page},
        {QStringLiteral("token"), token},
        {QStringLiteral("cid"), cid},
        {QStringLiteral("time"), time},
        {QStringLiteral("sign"),
         Times::GetSignString({QStringLiteral("time") + time, QStringLiteral("p%1").arg(page),
                               QStringLiteral("sort1"), QStringLiteral("type1"),
                               QStringLiteral("token") + token, QStringLiteral("cid") + cid})}};
    api().postResultWithParameter(body, QStringLiteral("act=api&ctrl=getgoods"), onReply, onFailure, this);
}

void HomeViewController::goodsPageArrived(int rowCount)
{
    // An empty page never counts, so a category without goods cannot complete the pair.
    if (rowCount > 0)
        countSuccess();
}

void HomeViewController::countSuccess()
{
    // This fires only on the step to exactly 2. A banner reply and a first page with rows give 1,
    // then 2 and the reload; a later page makes 3 and does nothing until the count is zeroed.
    if (++requestCount_ == 2)
        allRequestDone();
}

void HomeViewController::requestFailed()
{
    // After zeroing, two more successes, not one, are needed to complete a round.
    requestCount_ = 0;
}

void HomeViewController::allRequestDone()
{
    Hud::message().dismiss(guarded(this, [this] {
        endHeaderRefreshing();
        Hud::progress().dismiss();
        if (collectionView_)
            collectionView_->reloadData();
    }));
}

void HomeViewController::pullDown()
{
    // Zeroed first, so this refresh's banner and first goods page make a fresh pair. The menu is
    // not reloaded.
    requestCount_ = 0;
    loadBannerData();
    loadCategoryNameMethod();
    if (delegate_)
        delegate_->Refresh(1);
}

void HomeViewController::endHeaderRefreshing()
{
    if (refreshHeader_)
        refreshHeader_->endRefreshing();
}

// ---------------------------------------------------------------- the grid

void HomeViewController::addCollectionView()
{
    const QSize screen = Window::screenSize();
    // The grid fills the screen between the navigation bar and the 49-point tab bar.
    const QRect frame(0, 0, screen.width(), screen.height() - NavigationBar::kHeight - kTabBarHeight);
    collectionView_ = new CollectionView(frame, gridLayout(screen.width(), collectHeaderViewH_), view());
    collectionView_->setObjectName(QStringLiteral("goodsGrid"));
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->registerClass<XYHRebatesCell>(XYHRebatesCell::kReuseIdentifier);
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
    connect(collectionView_, &ScrollView::willBeginDragging, this,
            &HomeViewController::scrollViewWillBeginDragging);
    connect(collectionView_, &ScrollView::didScroll, this, &HomeViewController::scrollViewDidScroll);

    // PagedList asks for each page through sendGoodsRequest and hands the rows back. replace
    // clears dataArray_ before the new rows are appended.
    goodsList_ = new PagedList(
        collectionView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendGoodsRequest(page, onReply, onFailure);
        },
        [this](const QList<JsonValue>& rows, bool replace) {
            if (replace)
                dataArray_.clear();
            for (const JsonValue& row : rows)
                dataArray_.append(ModelMapper::fill<XYRebatesModel>(row.raw().toObject()));
            collectionView_->reloadData();
        },
        this);
    goodsList_->setEmptyText(QStringLiteral("很抱歉，没有找到该类产品~"));
    // Only the row count of an arrived page is used, and only for the request count.
    connect(goodsList_, &PagedList::pageArrived, this,
            [this](int, int rowCount) { goodsPageArrived(rowCount); });
    connect(goodsList_, &PagedList::failed, this, &HomeViewController::requestFailed);
    addToTopButton();
}

void HomeViewController::addToTopButton()
{
    // Called from both addCollectionView and every viewWillAppear; only the first call that finds
    // a grid makes the button.
    if (toTopImage_ || !collectionView_)
        return;
    // 65 points from the right and 60 above the tab bar, where the grid ends.
    const QRect frame = collectionView_->geometry();
    toTopImage_ = ToTopButton::addOver(collectionView_, ImageLibrary::named(QStringLiteral("hddb")),
                                       QRect(frame.width() - 65, frame.height() - 60, 47, 47));
}

void HomeViewController::initCollectioViewHeadViewMethod()
{
    // Built once; a second call keeps the first header.
    if (collectionHeadView_)
        return;
    const int width = Window::screenSize().width();
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("collectionHeadView"));
    header->resize(width, collectHeaderViewH_);
    // y runs down the pieces. With the defaults the banner takes 0 to 160, the menu 160 to 250,
    // the first bar 250 to 286, the find-goods block 286 to 676 and the second bar 676 to 712,
    // matching collectHeaderHeight.
    int y = 0;

    headView_ = new Carousel(header);
    headView_->setGeometry(0, y, width, kBannerHeight);
    headView_->setPlaceholderImage(ImageLibrary::named(QStringLiteral("home_ carousel")));
    headView_->setImageURLStringsGroup(imageArray_);
    connect(headView_, &Carousel::didSelectItemAtIndex, this,
            &HomeViewController::cycleScrollViewDidSelectItemAtIndex);
    y += kBannerHeight;

    menuView_ = new XYQuickMenuView(QRect(0, y, width, iconHeight_), header);
    menuView_->setDelegate(this);
    y += iconHeight_;

    auto* found = new HomeSectionBar(QStringLiteral("发现好货"), width, header);
    found->move(0, y);
    y += HomeSectionBar::kHeight;

    findView_ = new XYFindGoodsView(QRect(0, y, width, findGoodsHeight_), header);
    findView_->setDelegate(this);
    y += findGoodsHeight_;

    auto* chosen = new HomeSectionBar(QStringLiteral("超高返精选"), width, header);
    chosen->move(0, y);
    // The menu's page scroller reaches below its own height; the pieces after it cover that.
    found->raise();
    findView_->raise();
    chosen->raise();

    collectionHeadView_ = header;
    collectionView_->setHeaderView(header);
}

int HomeViewController::collectionViewNumberOfItemsInSection(CollectionView*, int)
{
    return static_cast<int>(dataArray_.size());
}

CollectionViewCell* HomeViewController::collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                                             int item)
{
    // The cast relies on the identifier being registered for XYHRebatesCell in addCollectionView.
    auto* cell = static_cast<XYHRebatesCell*>(
        collectionView->dequeueReusableCellWithReuseIdentifier(XYHRebatesCell::kReuseIdentifier, item));
    // The cell is filled only while item is inside dataArray_; otherwise it is returned as it
    // came.
    if (cell && item < dataArray_.size())
        cell->setModel(dataArray_.at(item));
    return cell;
}

void HomeViewController::collectionViewDidSelectItemAtIndexPath(CollectionView*, int item)
{
    // Taps outside dataArray_ open nothing.
    if (item < 0 || item >= dataArray_.size())
        return;
    GoodsOpenRule::openGoodsItem(*this, GoodsItem::of(dataArray_.at(item)));
}

// ---------------------------------------------------------------- taps in the header

void HomeViewController::cycleScrollViewDidSelectItemAtIndex(int index)
{
    // Opens the slide's URL in a web page; taps outside BannerDataArray_ open nothing.
    if (index < 0 || index >= BannerDataArray_.size())
        return;
    auto page = std::make_unique<MyWebViewController>();
    page->setOpenUrl(BannerDataArray_.at(index).url);
    pushHidingTabBar(std::move(page));
}

void HomeViewController::OnTapMenuView(int index)
{
    HomeJumpTable::OnTapMenuView(this, menuModelArray_, index);
}

void HomeViewController::SmartJumpVCMethod(const QString& name, const QString& url,
                                           const QString& UIIdentifier)
{
    HomeJumpTable::SmartJumpVCMethod(this, name, url, UIIdentifier);
}

void HomeViewController::OnTapGoodsView(int index)
{
    // The page index is passed on exactly as the find-goods view gives it.
    pushHidingTabBar(HomeJumpTable::findGoodsPager(index));
}

// ---------------------------------------------------------------- scrolling

void HomeViewController::scrollViewWillBeginDragging()
{
    // The offset at the start of a drag is the reference for telling an upward move from a
    // downward one.
    lastContentOffset_ = collectionView_->contentOffset().y();
}

void HomeViewController::scrollViewDidScroll()
{
    const int y = collectionView_->contentOffset().y();
    // Shown only strictly past the header: at the default 712 the bar is hidden and at 713 it
    // shows, which is why a category tap scrolls to collectHeaderViewH_ + 1.
    if (title_)
        title_->setVisible(y > collectHeaderViewH_);
    if (!toTopImage_)
        return;
    // Past addHeight_ + 350 (830 with a menu longer than one row and default heights), moving up
    // from the recorded offset shows the button. Moving down hides it and records the new offset;
    // only downward moves update that offset.
    if (y > addHeight_ + kToTopDistance) {
        if (lastContentOffset_ > y) {
            toTopImage_->show();
            toTopImage_->raise();
        } else if (lastContentOffset_ < y) {
            lastContentOffset_ = y;
            toTopImage_->hide();
        }
    }
    // At the very top the button is hidden whatever the direction.
    if (y == 0)
        toTopImage_->hide();
}
