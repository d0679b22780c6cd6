#pragma once

#include "kit/SuperViewController.h"
#include "promotions/KLHSecKillProudctModel.h"
#include "promotions/KLSeckillHomeModel.h"
#include "service/XYNetworkAPI.h"

#include <QList>
#include <QPointer>

class JsonValue;
class KLHSecKillScheduleToolView;
class KLHomeSecKillViewCell;
class KLSecKillTitleView;
class PagedList;
class ScrollView;

// The flash sale "限时闪购": the sessions in a bar, the countdown of the selected one below it, and
// each session's goods on a page of its own, the pages side by side. A tap on the bar or a swipe
// selects a session and loads its first page again.
class KLHomeSecKillViewController : public SuperViewController
{
    Q_OBJECT

public:
    KLHomeSecKillViewController() = default;

    const KLSeckillHomeModel& model() const { return model_; }
    int titleIndex() const { return titleIndex_; }
    KLHSecKillScheduleToolView* scheduleToolView() const;
    KLSecKillTitleView* sTitleView() const;
    ScrollView* mainCollectionView() const;
    KLHomeSecKillViewCell* sessionPage(int index) const;

    void apiRequestHome();

protected:
    void viewDidLoad() override;

private:
    void requestSessions();
    void homeReplied(const KLSeckillHomeModel& model);
    void initializedSubviews();
    void setUpSecKillMainView();
    void buildSessionPages(int height);
    PagedList* makePager(int session);
    void sendPage(int session, int page, XYNetworkAPI::SuccessBlock onReply,
                  XYNetworkAPI::FailureBlock onFailure);
    void clickedSession(int index);
    void swipeEnded();
    void showSessionTitle(const QString& title);
    void reloadSelectedSession();
    void goToDetail(const KLHSecKillProudctModel& good);
    void openBuyPage(const KLHSecKillProudctModel& good);

    KLSeckillHomeModel model_;
    int titleIndex_ = 0;
    QPointer<QWidget> secKillMainView_;
    QPointer<KLHSecKillScheduleToolView> scheduleToolView_;
    QPointer<KLSecKillTitleView> sTitleView_;
    QPointer<ScrollView> mainCollectionView_;
    QList<KLHomeSecKillViewCell*> pages_;
    QList<PagedList*> pagers_;
};
