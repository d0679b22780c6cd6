/*
 * Loads the flash sale's sessions, then rebuilds the whole view for them: the session bar, the
 * title strip with its countdown, and a horizontally paged scroll view holding one
 * KLHomeSecKillViewCell per session, each fed by its own PagedList. titleIndex_ is the shared
 * selection; a tap on the bar, a swipe and a reply each update it before the title is shown or the
 * selected session's pager reloads. The end of a countdown asks for the sessions again, and the
 * reply keeps the session that was shown, chosen by its time through SecKillRules. A tap on a good
 * goes to goToDetail, which picks an action from the good's state text.
 */
#include "promotions/KLHomeSecKillViewController.h"

#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/CouponRule.h"
#include "kit/KLTipsView.h"
#include "kit/PagedList.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "promotions/KLHSecKillScheduleToolView.h"
#include "promotions/KLHomeSecKillViewCell.h"
#include "promotions/KLSecKillTitleView.h"
#include "promotions/KLSeckillDataRequestTool.h"
#include "promotions/SecKillRules.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"

namespace {
constexpr int kBarHeight = 54;
constexpr int kTitleHeight = 44;
const QString kFailedText = QStringLiteral("请求失败，请重试");

// Only a null message falls back to the failure text; an empty but non-null one is shown as it is.
void showRefusal(const QString& msg)
{
    Hud::progress().dismiss();
    KLTipsView::showTips(msg.isNull() ? kFailedText : msg);
}
} // namespace

KLHSecKillScheduleToolView* KLHomeSecKillViewController::scheduleToolView() const
{
    return scheduleToolView_;
}

KLSecKillTitleView* KLHomeSecKillViewController::sTitleView() const
{
    return sTitleView_;
}

ScrollView* KLHomeSecKillViewController::mainCollectionView() const
{
    return mainCollectionView_;
}

KLHomeSecKillViewCell* KLHomeSecKillViewController::sessionPage(int index) const
{
    return pages_.value(index);
}

void KLHomeSecKillViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    // A slot's countdown at zero means a slot has started or ended: the sessions and the shown goods
    // are asked for again, so that a slot that has begun can be bought.
    NotificationCenter::defaultCenter().addObserver(this, KLSecKillTitleView::kEndCountDown,
                                                    [this](const Notification&) { requestSessions(); });
    apiRequestHome();
}

void KLHomeSecKillViewController::apiRequestHome()
{
    Hud::progress().show();
    requestSessions();
}

// Without the progress HUD: a reload at a slot's start comes while the user may be on another page.
void KLHomeSecKillViewController::requestSessions()
{
    KLSeckillDataRequestTool::secKillRequestForHomeWithParams(
        Times::GetParamDic(),
        [this](const KLSeckillDataRequestTool::HomeResult& result) {
            if (const auto* model = std::get_if<KLSeckillHomeModel>(&result))
                homeReplied(*model);
            else
                showRefusal(std::get<QString>(result));
        },
        {}, this);
}

void KLHomeSecKillViewController::homeReplied(const KLSeckillHomeModel& model)
{
    // A view already built means this reply is a reload, not the first load.
    const bool reloading = secKillMainView_ != nullptr;
    // The shown session's time is read from the old model before it is replaced; value() gives a
    // default session for an index out of range.
    const QString shown = reloading ? model_.app_miaosha_time.value(titleIndex_).time : QString();
    model_ = model;
    titleIndex_ = SecKillRules::sessionIndexAfterReload(model.app_miaosha_time, shown);
    // Every reply rebuilds the main view, its pages and their pagers from the new model.
    initializedSubviews();
    // With no sessions there is no pager to reload, so only the HUD is dismissed.
    if (model_.app_miaosha_time.isEmpty()) {
        Hud::progress().dismiss();
        return;
    }
    // A reload pages without the HUD; the first load goes through reloadSelectedSession, which
    // shows it.
    if (reloading)
        pagers_.at(titleIndex_)->reload();
    else
        reloadSelectedSession();
}

void KLHomeSecKillViewController::initializedSubviews()
{
    setTitle(QStringLiteral("限时闪购"));
    setUpSecKillMainView();
}

void KLHomeSecKillViewController::setUpSecKillMainView()
{
    // Deleting the old view deletes its child widgets too, and the QPointer members watching them
    // become null.
    delete secKillMainView_;
    const int w = Window::screenSize().width();
    secKillMainView_ = new QWidget(view());
    secKillMainView_->setGeometry(0, 0, w, view()->height());
    scheduleToolView_ = new KLHSecKillScheduleToolView(secKillMainView_);
    scheduleToolView_->setObjectName(QStringLiteral("scheduleToolView"));
    scheduleToolView_->setGeometry(0, 0, w, kBarHeight);
    scheduleToolView_->setModel(model_);
    scheduleToolView_->setClickedTimeAtIndex([this](int index) { clickedSession(index); });
    scheduleToolView_->selectedTimeAtIndex(titleIndex_);
    sTitleView_ = new KLSecKillTitleView(secKillMainView_);
    sTitleView_->setGeometry(0, kBarHeight, w, kTitleHeight);
    // Without sessions the title strip is left without a title.
    if (!model_.app_miaosha_time.isEmpty())
        showSessionTitle(model_.app_miaosha_title2);
    const int top = kBarHeight + kTitleHeight;
    mainCollectionView_ = new ScrollView(secKillMainView_);
    mainCollectionView_->setObjectName(QStringLiteral("mainCollectionView"));
    mainCollectionView_->setGeometry(0, top, w, secKillMainView_->height() - top);
    mainCollectionView_->setPagingEnabled(true);
    mainCollectionView_->setBounces(false);
    mainCollectionView_->setShowsHorizontalScrollIndicator(false);
    mainCollectionView_->setBackgroundColor(Qt::white);
    buildSessionPages(secKillMainView_->height() - top);
    connect(mainCollectionView_, &ScrollView::didEndDecelerating, this, [this] { swipeEnded(); });
    secKillMainView_->show();
    // Scrolls to the selected session's page, so a reload stays on the session kept by the reply.
    mainCollectionView_->setContentOffset(QPoint(titleIndex_ * w, 0), true);
}

void KLHomeSecKillViewController::buildSessionPages(int height)
{
    const int w = mainCollectionView_->width();
    // The old pages went with the old view; the lists only drop their pointers.
    pages_.clear();
    pagers_.clear();
    for (int i = 0; i < model_.app_miaosha_time.size(); ++i) {
        auto* page = new KLHomeSecKillViewCell(mainCollectionView_->contentView());
        page->setObjectName(QStringLiteral("sessionPage%1").arg(i));
        // Page i starts at i times the width: at width 375, the third page starts at 750.
        page->setGeometry(i * w, 0, w, height);
        page->tableView()->setGeometry(0, 0, w, height);
        page->setGoToDetailBlock([this](const KLHSecKillProudctModel& good) { goToDetail(good); });
        page->show();
        pages_.append(page);
        pagers_.append(makePager(i));
    }
    // The content is as wide as all pages side by side, which paging needs to stop on each.
    mainCollectionView_->setContentSize(QSize(static_cast<int>(pages_.size()) * w, height));
}

// Each session pages on its own: its page number, footer and pull-down are its own, and a reply is
// filed under the session that asked for it, however the user has moved on since.
PagedList* KLHomeSecKillViewController::makePager(int session)
{
    KLHomeSecKillViewCell* page = pages_.at(session);
    auto* pager = new PagedList(
        page->tableView(),
        [this, session](int number, XYNetworkAPI::SuccessBlock onReply,
                        XYNetworkAPI::FailureBlock onFailure) {
            sendPage(session, number, std::move(onReply), std::move(onFailure));
        },
        [page](const QList<JsonValue>& rows, bool replace) {
            // A first page or a reload replaces the goods; a later page appends to them.
            const QList<KLHSecKillProudctModel> products = KLSeckillDataRequestTool::productsFrom(rows);
            if (replace)
                page->setProducts(products);
            else
                page->appendProducts(products);
        },
        page);
    pager->setPageSize(KLSeckillDataRequestTool::kPageSize);
    // A page shorter than the page size ends the list with no more data to load.
    pager->setShortPageEndsWithNoMoreData(true);
    pager->setSuccessTest(isTextFormOne);
    pager->setRefusalHandler(
        [](const JsonValue& reply) { showRefusal(KLSeckillDataRequestTool::refusalText(reply)); });
    // A pull-down on this page reloads only this session's pager.
    pager->setRefreshHeader(RefreshHeader::attach(page->tableView(), [pager] { pager->reload(); }));
    return pager;
}

void KLHomeSecKillViewController::sendPage(int session, int page, XYNetworkAPI::SuccessBlock onReply,
                                           XYNetworkAPI::FailureBlock onFailure)
{
    // Only pages after the first show the HUD here; the first page's HUD, if any, is shown by
    // whoever asked for it, such as reloadSelectedSession.
    if (page > 1)
        Hud::progress().show();
    // The session's time is read from model_ at send time; value() gives an empty session for an
    // index out of range.
    QVariantMap fields{{QStringLiteral("time_"), model_.app_miaosha_time.value(session).time},
                       {QStringLiteral("p"), page},
                       {QStringLiteral("num"), KLSeckillDataRequestTool::kPageSize}};
    KLSeckillDataRequestTool::secKillRequestForProductsWithParams(fields, std::move(onReply),
                                                                  std::move(onFailure), this);
}

void KLHomeSecKillViewController::clickedSession(int index)
{
    titleIndex_ = index;
    // A tap titles the session with tappedTitle, while a swipe and the first build use
    // app_miaosha_title2.
    showSessionTitle(SecKillRules::tappedTitle(model_));
    mainCollectionView_->setContentOffset(QPoint(index * mainCollectionView_->width(), 0), true);
    reloadSelectedSession();
}

void KLHomeSecKillViewController::swipeEnded()
{
    // The page index from the scroll offset; qMax keeps a zero width from dividing by zero. An
    // offset of 750 at width 375 gives 2.
    const int index = mainCollectionView_->contentOffset().x() / qMax(1, mainCollectionView_->width());
    // Settling on the session already selected reloads nothing.
    if (index == titleIndex_)
        return;
    titleIndex_ = index;
    scheduleToolView_->selectedTimeAtIndex(index);
    showSessionTitle(model_.app_miaosha_title2);
    reloadSelectedSession();
}

void KLHomeSecKillViewController::showSessionTitle(const QString& title)
{
    // value() gives a default session when titleIndex_ is out of range.
    const App_Miaosha_Time session = model_.app_miaosha_time.value(titleIndex_);
    sTitleView_->setTitle(title, session.str, session.start_time, session.end_time);
}

void KLHomeSecKillViewController::reloadSelectedSession()
{
    Hud::progress().show();
    pagers_.at(titleIndex_)->reload();
}

void KLHomeSecKillViewController::goToDetail(const KLHSecKillProudctModel& good)
{
    // The action is chosen from the good's state text alone.
    switch (SecKillRules::rowAction(good.str)) {
    case SecKillRules::RowAction::Open:
        // A good with a coupon opens the product details; one without opens the buy page.
        if (hasCoupon(good.yhq_price))
            goToProductDetailsWithId(good.ID, QString(), QString());
        else
            openBuyPage(good);
        return;
    case SecKillRules::RowAction::NotStarted:
        Hud::progress().showInfo(SecKillRules::kNotStartedText);
        return;
    case SecKillRules::RowAction::SoldOut:
        Hud::progress().showInfo(SecKillRules::kSoldOutText);
        return;
    case SecKillRules::RowAction::Nothing:
        return;
    }
}

void KLHomeSecKillViewController::openBuyPage(const KLHSecKillProudctModel& good)
{
    auto buy = std::make_unique<ALBBDetailsViewController>();
    buy->setHighcommission_url(good.highcommission_wap_url);
    buy->setGoodsId(good.ID);
    buy->setKelmId(good.kelm_id);
    buy->setHidesBottomBarWhenPushed(true);
    // Without a navigation controller the page is not shown and is freed when the unique_ptr goes
    // out of scope.
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(buy), false);
}
