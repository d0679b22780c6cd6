#pragma once

#include "earnings/InvitTopThreeModel.h"
#include "earnings/MyInvitModel.h"
#include "kit/SuperViewController.h"
#include "service/XYNetworkAPI.h"

#include <QList>

class InviteHeadView;
class JsonValue;
class PagedList;
class TableRows;
class TableView;

// "邀请有奖": the user's invitation reward and friends invited, the picture with the rules, the invite
// button that shares the invitation link, and the orders of the friends invited, page after page, with
// cells only for the orders in view. The list and its header show with the first list reply.
class InviteViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kFiguresRequest = QStringLiteral("act=api&ctrl=getmyself");
    static inline const QString kPictureRequest = QStringLiteral("act=api&ctrl=getpic");
    static inline const QString kTopRequest = QStringLiteral("act=api&ctrl=getExtendtopthree");
    static inline const QString kFriendsRequest = QStringLiteral("act=api&ctrl=getFirendOrder");
    static inline const QString kRulesPage = QStringLiteral("mod=wap&act=other&ctrl=incentiverules");
    static inline const QString kTotalAwardKey = QStringLiteral("totalAward");
    static inline const QString kCountKey = QStringLiteral("count");
    static inline const QString kInvitImgKey = QStringLiteral("InvitImg");

    InviteViewController();

    TableView* tableView() const { return xy_TableView_; }
    PagedList* pages() const { return pages_; }
    const QList<MyInvitModel>& friendsArray() const { return friendsArray_; }
    const QList<InvitTopThreeModel>& dataArray() const { return dataArray_; }
    // The text shared when the service gave none.
    static QString defaultShareText();

    void clickToGetRuleDetailsMethod();
    void ClickToInvitMethod();

protected:
    void viewDidLoad() override;

private:
    void getmyselfMethod();
    void getPicMethod();
    void getTopMehthod();
    void initTableView();
    void initHeadView();
    void sendFriendsPage(int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure);
    void showFriends(const QList<JsonValue>& rows, bool replace);

    QList<MyInvitModel> friendsArray_;
    QList<InvitTopThreeModel> dataArray_;
    QString totalAward_;
    QString count_;
    TableView* xy_TableView_ = nullptr;
    InviteHeadView* headView_ = nullptr;
    PagedList* pages_ = nullptr;
    TableRows* rows_ = nullptr;
};
