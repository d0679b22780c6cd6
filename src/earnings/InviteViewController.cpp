/*
 * Runs the invite page. On load it builds a hidden table with a row adapter and a pager, then
 * sends three independent posts: the user's figures, the header picture and the ranking. It then
 * asks the pager for the friends' orders. Each page reply adds to friendsArray_, reloads the rows,
 * shows the table and builds a new header. The figure and picture replies build one too, but only
 * once a header already exists. totalAward_, count_ and the stored picture address carry their
 * values from those replies into each header build.
 */
#include "earnings/InviteViewController.h"

#include "earnings/InvitFriendsCell.h"
#include "earnings/InviteHeadView.h"
#include "kit/InvitationShare.h"
#include "kit/PagedList.h"
#include "kit/ShareComposer.h"
#include "kit/TableRows.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "kit/secondViewController.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/ServiceConfig.h"
#include "service/Times.h"

namespace {
UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}

// Empty figures show as 0, as they do before the figures reply has arrived.
QString figureOrZero(const QString& figure)
{
    return figure.isEmpty() ? QStringLiteral("0") : figure;
}

// Adds the login token, replacing any token already in fields. The result of Times::signedFields
// on those fields is what gets posted.
QVariantMap tokenFields(QVariantMap fields = {})
{
    fields.insert(QStringLiteral("token"), LoginToken::read());
    return Times::signedFields(std::move(fields));
}

// Shows the progress HUD for the request. On success it dismisses the HUD before calling onReply;
// on failure it calls XYNetworkAPI::cancelAllRequest.
void post(const QVariantMap& fields, const QString& request, const QObject* context,
          std::function<void(const JsonValue& reply)> onReply)
{
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, request,
        [onReply = std::move(onReply)](const JsonValue& reply) {
            Hud::progress().dismiss();
            onReply(reply);
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, context);
}
} // namespace

InviteViewController::InviteViewController()
{
    setTitle(QStringLiteral("邀请有奖"));
}

QString InviteViewController::defaultShareText()
{
    return QStringLiteral("邀请好友一起省钱，领券购物还能拿返利");
}

void InviteViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTableView();
    getmyselfMethod();
    getPicMethod();
    getTopMehthod();
    // Asks the pager to start the list. The list and its header appear through showFriends once a
    // page reply comes.
    pages_->reload();
    ShareComposer::fetchShareInfo(this);
}

void InviteViewController::getmyselfMethod()
{
    post(tokenFields(), kFiguresRequest, this, [this](const JsonValue& reply) {
        // Goes on only when the success field reads as the number one; any other reply leaves the
        // figures as they were.
        if (!isNumberOne(reply[QStringLiteral("success")]))
            return;
        const JsonValue data = reply[QStringLiteral("data")];
        totalAward_ = data[QStringLiteral("returnintegral")].text();
        count_ = data[QStringLiteral("count")].text();
        // Also stored in the user defaults, though the header is built from the members.
        defaults().setObject(totalAward_, kTotalAwardKey);
        defaults().setObject(count_, kCountKey);
        // Builds a new header only once a list reply has made one. A figures reply that comes
        // earlier is picked up by that later build.
        if (headView_)
            initHeadView();
    });
}

void InviteViewController::getPicMethod()
{
    post(Times::GetParamDic(), kPictureRequest, this, [this](const JsonValue& reply) {
        if (!isNumberOne(reply[QStringLiteral("success")]))
            return;
        const JsonValue pictures = reply[QStringLiteral("data")][QStringLiteral("img")];
        // Keeps only the first picture's address, and only when the list is not empty. It reaches
        // the header through the defaults, not through a member.
        if (pictures.count() > 0) {
            defaults().setObject(pictures.at(0).text(), kInvitImgKey);
            if (headView_)
                initHeadView();
        }
    });
}

void InviteViewController::getTopMehthod()
{
    // The ranking is asked for as the service expects, though no view of the page shows it.
    post(Times::GetParamDic(), kTopRequest, this, [this](const JsonValue& reply) {
        // The ranking is rebuilt from whatever rows the data field lists in each reply.
        dataArray_.clear();
        for (const JsonValue& row : reply[QStringLiteral("data")].list())
            dataArray_.append(ModelMapper::fill<InvitTopThreeModel>(row.raw().toObject()));
    });
}

void InviteViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - NavigationBar::kHeight);
    xy_TableView_->setRowHeight(InvitFriendsCell::kHeight);
    UITableView::removeEmptyCellRows(xy_TableView_);
    xy_TableView_->hide();
    // Rows show orders and take no taps.
    rows_ = new TableRows(
        xy_TableView_, [](QWidget* parent) { return new InvitFriendsCell(parent); },
        [this](TableViewCell* cell, int row) {
            static_cast<InvitFriendsCell*>(cell)->setModel(friendsArray_.at(row));
        });
    pages_ = new PagedList(
        xy_TableView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendFriendsPage(page, std::move(onReply), std::move(onFailure));
        },
        [this](const QList<JsonValue>& rows, bool replace) { showFriends(rows, replace); }, this);
}

void InviteViewController::sendFriendsPage(int page, XYNetworkAPI::SuccessBlock onReply,
                                           XYNetworkAPI::FailureBlock onFailure)
{
    Hud::progress().show();
    // The page number goes out as field p, together with the token and signing that tokenFields
    // adds.
    XYNetworkAPI::sharedManager().postResultWithParameter(tokenFields({{QStringLiteral("p"), page}}),
                                                          kFriendsRequest, std::move(onReply),
                                                          std::move(onFailure), this);
}

void InviteViewController::showFriends(const QList<JsonValue>& rows, bool replace)
{
    // When replace is true the list starts over; otherwise the page's orders are added after the
    // ones already held.
    if (replace)
        friendsArray_.clear();
    for (const JsonValue& row : rows)
        friendsArray_.append(ModelMapper::fill<MyInvitModel>(row.raw().toObject()));
    // The count handed to TableRows covers the whole list, so a first page of 20 and a second of
    // 20 give 40.
    rows_->reloadData(static_cast<int>(friendsArray_.size()));
    xy_TableView_->show();
    // A new header is made on every page so that its record count follows the list.
    initHeadView();
}

void InviteViewController::initHeadView()
{
    // Figures stored by an earlier visit may be another account's: only this page's reply is shown.
    headView_ = new InviteHeadView(
        {figureOrZero(totalAward_), figureOrZero(count_), defaults().stringForKey(kInvitImgKey),
         static_cast<int>(friendsArray_.size())},
        [this] { clickToGetRuleDetailsMethod(); }, [this] { ClickToInvitMethod(); });
    xy_TableView_->setTableHeaderView(headView_);
}

void InviteViewController::clickToGetRuleDetailsMethod()
{
    // The rules page address is the service base URL followed by kRulesPage. Without a navigation
    // controller it is not pushed, and web is destroyed when it leaves scope.
    auto web = std::make_unique<secondViewController>();
    web->setUrl(kServiceBaseURL() + kRulesPage);
    web->setHidesBottomBarWhenPushed(true);
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(web), true);
}

void InviteViewController::ClickToInvitMethod()
{
    InvitationShare::present(this, defaultShareText());
}
