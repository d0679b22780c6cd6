/*
 * Shows one brand sale's goods in a two-column grid under a header with the banner, the top rebate
 * text and an optional countdown strip, and keeps the navigation bar's look in step with scrolling
 * and with where the page goes next. viewDidLoad builds the grid and its PagedList: the list asks
 * sendPage for each page and passes the decoded rows to showRows. When showRows replaces the first
 * page, it rebuilds the header so the countdown follows the new first good. Scrolling fades the
 * bar from clear to white. toDetails_, set on selection and cleared in viewWillAppear, tells the
 * disappear hooks whether to let go of the grid and reset the bar.
 */
#include "promotions/BrandSalesViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsOpenRule.h"
#include "catalogue/XYHRebatesCell.h"
#include "kit/ImageBarButton.h"
#include "kit/PagedList.h"
#include "kit/UIImageViewBXExtension.h"
#include "kit/UILabelExtension.h"
#include "kit/UINavigationBarBackground.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CountdownLabel.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Window.h"
#include "promotions/BrandCountdown.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"

#include <QLabel>

namespace {
const QColor kAccent(244, 62, 121);
constexpr int kBackSide = 30;

CollectionViewFlowLayout gridLayout(int width)
{
    CollectionViewFlowLayout layout;
    // Two items fit per row: at width 375 an item is 177.5 by 237.5, and two of them plus 10 of
    // insets and 5 of spacing take 370.
    layout.itemSize = QSizeF((width - 20) / 2.0, (width - 20) / 2.0 + 60);
    layout.sectionInset = QMarginsF(5, 5, 5, 5);
    layout.minimumLineSpacing = 15;
    layout.minimumInteritemSpacing = 5;
    // The header is as tall as the header widget that initView builds.
    layout.headerReferenceSize = QSizeF(width, BrandSalesViewController::kSectionHeaderHeight);
    return layout;
}

qint64 nowSeconds()
{
    // The current time, as the integer that the goods' start_time strings are compared against.
    return Times::GetNowTimes().toLongLong();
}

QLabel* label(QWidget* parent, const QRect& frame, int pointSize, const QColor& colour)
{
    QLabel* text =
        UILabel::labelWithTitle(QString(), colour, pointSize, Qt::AlignLeft | Qt::AlignVCenter, parent);
    text->setGeometry(frame);
    return text;
}
} // namespace

// The banner runs up under the clear bar.
BrandSalesViewController::BrandSalesViewController()
{
    setExtendsUnderNavigationBar(true);
}

void BrandSalesViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    // The brand page is left by its back button only: it takes no swipe back.
    setInteractivePopDisabled(true);
    // The bar starts clear so the banner shows through; after that, scrollViewDidScroll sets its
    // colour.
    if (NavigationController* navigation = navigationController())
        UINavigationBar::cnSetBackgroundColor(navigation->navigationBar(), Qt::transparent, QString());
    // addCollectionView must run first: initView sets its header on collectionView_, and
    // loadProductListMethod needs goodsList_.
    addCollectionView();
    initView();
    loadProductListMethod();
}

void BrandSalesViewController::initNavView()
{
    Button* back =
        makeImageBarButton(navigationItem(), QStringLiteral("return_white"), kBackSide, backButtonName());
    // This button is the only way back, since the swipe back is disabled.
    connect(back, &Button::clicked, this, &BrandSalesViewController::LeftBtnMethod);
    navigationItem()->setLeftBarButtonItem(back);
}

void BrandSalesViewController::initView()
{
    const int width = Window::screenSize().width();
    auto* headerView = new QWidget;
    headerView->setObjectName(QStringLiteral("brandHeader"));
    headerView->resize(width, kSectionHeaderHeight);
    auto* headImg = new ImageView(headerView);
    headImg->setObjectName(QStringLiteral("brandBanner"));
    headImg->setGeometry(0, 0, width, 150);
    UIImageView::setUrlImg(headImg, dp_banner_);
    QLabel* shopRebates = label(headerView, QRect(0, 155, width, 25), 14, kAccent);
    shopRebates->setObjectName(QStringLiteral("shopRebates"));
    shopRebates->setAlignment(Qt::AlignCenter);
    // The rate goes in as it stands: "30" is shown with a percent sign after it.
    shopRebates->setText(QStringLiteral("超值SALE最高返利%1%").arg(dp_rebatesBL_));
    auto* countDownBg = new QWidget(headerView);
    countDownBg->setGeometry(0, 183, width, 25);
    countDownBg->setAutoFillBackground(true);
    QPalette palette = countDownBg->palette();
    palette.setColor(QPalette::Window, QColor(229, 229, 229));
    countDownBg->setPalette(palette);
    // The grey strip is always drawn; it holds a countdown only when BrandCountdown::hasCountdown
    // allows it for sort_.
    if (BrandCountdown::hasCountdown(sort_))
        buildCountdown(countDownBg);
    // The grid deletes the header it replaces, and the countdown with it.
    collectionView_->setHeaderView(headerView);
}

void BrandSalesViewController::buildCountdown(QWidget* strip)
{
    const int width = strip->width();
    auto* icon = new ImageView(ImageLibrary::named(QStringLiteral("time")), strip);
    // At width 375 the icon sits at x 107 for sort 1 and at x 97 otherwise; the label starts 5
    // past the icon's right edge, at 127 or 117.
    icon->setGeometry(width / 2 - (sort_ == 1 ? 80 : 90), 5, 15, 15);
    countDownLabel_ = label(strip, QRect(icon->geometry().right() + 1 + 5, 0, width / 2, 25), 13, Qt::gray);
    countDownLabel_->setObjectName(QStringLiteral("countDownLabel"));
    // The timing good is picked again only on the first page, so later pages keep the one from
    // page 1. An empty list clears it, and secondsLeft then gets a null pointer.
    if (goodsList_->page() <= 1)
        TimeModel_ = dataArray_.isEmpty() ? std::nullopt : std::optional(dataArray_.first());
    const qint64 left = BrandCountdown::secondsLeft(sort_, TimeModel_ ? &*TimeModel_ : nullptr, nowSeconds());
    // The countdown is a child of countDownLabel_, so it goes away with the header when the grid
    // replaces it.
    stopWatchLabel_ = new CountdownLabel(countDownLabel_);
    // The day figure is read from the time left on every tick, so the last day shows "剩0天".
    const int sort = sort_;
    // The block holds a copy of sort_, so a later setSort does not change the text of a countdown
    // already running.
    stopWatchLabel_->setTextBlock([sort](qint64 seconds) { return BrandCountdown::text(sort, seconds); });
    stopWatchLabel_->setCountDownTime(qreal(left));
}

void BrandSalesViewController::addCollectionView()
{
    // A second call keeps the existing grid and paged list.
    if (collectionView_)
        return;
    const QSize screen = Window::screenSize();
    collectionView_ = new CollectionView(QRect(QPoint(0, 0), screen), gridLayout(screen.width()), view());
    collectionView_->setObjectName(QStringLiteral("brandGoodsGrid"));
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->registerClass<XYHRebatesCell>(XYHRebatesCell::kReuseIdentifier);
    // Only the data source is set here; the delegate and scroll signal go through attachGrid so
    // that detachGrid can undo just those.
    collectionView_->setDataSource(this);
    attachGrid();
    // PagedList drives paging. It asks sendPage for a page number, and it hands the rows to
    // showRows with the replace flag that it chooses.
    goodsList_ = new PagedList(
        collectionView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, onReply, onFailure);
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    goodsList_->setEmptyText(kEmptyText);
    // Pull-to-refresh reloads from the start, like the first load.
    goodsList_->setRefreshHeader(RefreshHeader::attach(collectionView_, [this] { loadProductListMethod(); }));
}

void BrandSalesViewController::attachGrid()
{
    collectionView_->setDelegate(this);
    // UniqueConnection stops each viewWillAppear from adding another connection, which would run
    // scrollViewDidScroll several times per scroll.
    connect(collectionView_, &ScrollView::didScroll, this, &BrandSalesViewController::scrollViewDidScroll,
            Qt::UniqueConnection);
}

void BrandSalesViewController::detachGrid()
{
    // The QPointer is null before the grid is built or after it is deleted.
    if (!collectionView_)
        return;
    collectionView_->setDelegate(nullptr);
    disconnect(collectionView_, &ScrollView::didScroll, this, &BrandSalesViewController::scrollViewDidScroll);
}

void BrandSalesViewController::viewDidLayoutSubviews()
{
    if (collectionView_)
        collectionView_->setGeometry(QRect(QPoint(0, 0), Window::screenSize()));
}

void BrandSalesViewController::loadProductListMethod()
{
    goodsList_->reload();
}

void BrandSalesViewController::sendPage(int page, const XYNetworkAPI::SuccessBlock& onReply,
                                        const XYNetworkAPI::FailureBlock& onFailure)
{
    // The sale id, the page as "p", the type and the login token go through Times::signedFields
    // before posting.
    const QVariantMap fields = Times::signedFields({{QStringLiteral("dp_id"), dp_id_},
                                                    {QStringLiteral("p"), page},
                                                    {QStringLiteral("dp_type"), dp_type_},
                                                    {QStringLiteral("token"), LoginToken::read()}});
    Hud::progress().show();
    // The reply and failure callbacks are PagedList's own, passed through unchanged.
    XYNetworkAPI::sharedManager().postResultWithParameter(fields, kRequest, onReply, onFailure, this);
}

void BrandSalesViewController::showRows(const QList<JsonValue>& rows, bool replace)
{
    // A replace starts the list over; otherwise the rows of a further page are appended.
    if (replace)
        dataArray_.clear();
    for (const JsonValue& row : rows)
        dataArray_.append(ModelMapper::fill<XYRebatesModel>(row.raw().toObject()));
    collectionView_->reloadData();
    // A new first page brings a new first good for the countdown.
    if (replace)
        initView();
}

int BrandSalesViewController::collectionViewNumberOfItemsInSection(CollectionView*, int)
{
    // There is one section; its count is the number of loaded goods.
    return int(dataArray_.size());
}

CollectionViewCell*
BrandSalesViewController::collectionViewCellForItemAtIndexPath(CollectionView* collectionView, int item)
{
    auto* cell = static_cast<XYHRebatesCell*>(
        collectionView->dequeueReusableCellWithReuseIdentifier(XYHRebatesCell::kReuseIdentifier, item));
    // A cell for an index past the list is returned as dequeued, without a model.
    if (cell && item < dataArray_.size())
        cell->setModel(dataArray_.at(item));
    return cell;
}

void BrandSalesViewController::collectionViewDidSelectItemAtIndexPath(CollectionView*, int item)
{
    // Taps outside the loaded list are ignored.
    if (item < 0 || item >= dataArray_.size())
        return;
    // start_time.toLongLong() gives 0 for an empty or non-numeric value, so such a good counts as
    // started.
    const XYRebatesModel& good = dataArray_.at(item);
    // A sale that has not started sells nothing yet.
    if (good.start_time.toLongLong() > nowSeconds())
        return;
    const GoodsItem goodsItem = GoodsItem::of(good);
    // When the good exists, the flag tells the disappear hooks that a good's page is opening, so
    // the grid and the bar are kept as they are.
    if (goodsItem.exists)
        toDetails_ = 1;
    GoodsOpenRule::openGoodsItem(*this, goodsItem);
}

void BrandSalesViewController::scrollViewDidScroll()
{
    NavigationController* navigation = navigationController();
    if (!navigation || !collectionView_)
        return;
    NavigationBar* bar = navigation->navigationBar();
    // With kWhiteOffset 130, an offset of 65 gives alpha 0.5; at 130 or more the bar is solid
    // white and shows dp_name_.
    const int y = collectionView_->contentOffset().y();
    if (y > 0) {
        QColor white(Qt::white);
        white.setAlphaF(qMin<qreal>(y / kWhiteOffset, 1.0));
        UINavigationBar::cnSetBackgroundColor(bar, white, dp_name_);
        bar->setTintColor(Qt::black);
    } else {
        // At the top, or pulled past it, the bar is clear again and has no title.
        UINavigationBar::cnSetBackgroundColor(bar, Qt::transparent, QString());
        setTitle(QString());
    }
}

void BrandSalesViewController::viewWillAppear(bool animated)
{
    SuperViewController::viewWillAppear(animated);
    // Clear the flag on each return, so the next departure is judged afresh.
    toDetails_ = 0;
    // Leaving for anything but a good's page let go of the grid; coming back takes it again.
    if (collectionView_)
        attachGrid();
    if (NavigationController* navigation = navigationController()) {
        NavigationBar* bar = navigation->navigationBar();
        bar->setTranslucent(true);
        bar->setBarStyle(BarStyle::Black);
        if (Window* window = Window::keyWindow())
            window->setStatusBarStyle(StatusBarStyle::LightContent);
        // Puts the bar in step with the current scroll offset.
        scrollViewDidScroll();
        // A 1×1 transparent pixmap as the shadow image hides the bar's bottom line; resetBar puts
        // back an empty pixmap.
        QPixmap none(1, 1);
        none.fill(Qt::transparent);
        bar->setShadowImage(none);
    }
}

void BrandSalesViewController::viewWillDisappear(bool animated)
{
    SuperViewController::viewWillDisappear(animated);
    NavigationController* navigation = navigationController();
    // Going to a good's page keeps the grid attached and the bar styled; any other destination
    // detaches the grid and resets the bar.
    if (toDetails_ != 1) {
        detachGrid();
        if (navigation)
            UINavigationBar::cnReset(navigation->navigationBar());
    }
    // Translucency is turned off whichever way the page is left.
    if (navigation)
        navigation->navigationBar()->setTranslucent(false);
}

void BrandSalesViewController::viewDidDisappear(bool animated)
{
    SuperViewController::viewDidDisappear(animated);
    if (NavigationController* navigation = navigationController()) {
        navigation->navigationBar()->setTranslucent(false);
        // The same flag as in viewWillDisappear decides whether the rest of the bar's style is
        // undone.
        if (toDetails_ != 1)
            resetBar();
    }
}

void BrandSalesViewController::resetBar()
{
    // Callers must have a navigation controller; viewDidDisappear calls this only inside its check
    // for one.
    NavigationBar* bar = navigationController()->navigationBar();
    bar->setShadowImage(QPixmap());
    bar->setBarStyle(BarStyle::Default);
    UINavigationBar::cnReset(bar);
}
