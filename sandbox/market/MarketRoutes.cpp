/*
 * Registers the marketplace's browser pages on the router, all unsigned, and serves them from the
 * sandbox database. The pages are item pages, a cart, checkouts, the platform login and the
 * trade's finish page. The web session id from WebVisitor ties them together: carts are keyed by
 * it, checkouts store it, and recordPaidOrders uses it to keep only this session's orders. Only
 * cartAdd creates a session, and only then does its reply set the cookie. A single buy takes the
 * YiyuanSale price when the request comes from the sale's page.
 */
#include "sandbox/market/MarketRoutes.h"

#include "platform/foundation/Clock.h"
#include "platform/sdk/TradeEnding.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/SampleGood.h"
#include "sandbox/market/MarketArt.h"
#include "sandbox/market/MarketCart.h"
#include "sandbox/market/MarketCartPage.h"
#include "sandbox/market/MarketCheckoutPage.h"
#include "sandbox/market/MarketGoods.h"
#include "sandbox/market/MarketItemPage.h"
#include "sandbox/market/MarketLoginPage.h"
#include "sandbox/market/MarketMembers.h"
#include "sandbox/market/MarketRequests.h"
#include "sandbox/market/MarketStyle.h"
#include "sandbox/market/YiyuanSale.h"
#include "sandbox/orders/RecordedOrders.h"
#include "sandbox/profile/Profiles.h"
#include "sandbox/web/MobilePage.h"
#include "sandbox/web/WebVisitor.h"

#include <QJsonObject>

namespace MarketRoutes {

namespace {
const QString kId = QStringLiteral("id");

qint64 nowSeconds()
{
    // Truncating division gives whole seconds, so 1999 ms becomes 1.
    return Clock::current().nowMs() / 1000;
}

MarketCart cartOf(const ApiRequest& request, const QString& session)
{
    // Each call constructs a new MarketCart over the database handle for the given session.
    return MarketCart(request.context().database().handle(), session);
}

// The cart's goods that the catalogue still knows.
QList<MarketCheckouts::Line> cartLines(const ApiRequest& request)
{
    const QString session = WebVisitor::sessionId(request);
    QList<MarketCheckouts::Line> lines;
    // A visitor without a session has no cart, so no lookup is made.
    if (session.isEmpty())
        return lines;
    for (const MarketCart::Line& line : cartOf(request, session).lines()) {
        // Rows whose item id the catalogue no longer resolves are skipped but stay stored. Lines
        // here carry only good and quantity, with no sale price.
        if (const SampleGood* good = MarketGoods::byItemId(line.itemId))
            lines.append({good, line.quantity});
    }
    return lines;
}

ApiReply itemPage(const ApiRequest& request)
{
    const SampleGood* good = MarketGoods::byItemId(request.queryItem(kId));
    if (!good)
        return ApiReply::page(MarketItemPage::missing());
    const QString session = WebVisitor::sessionId(request);
    // The count feeds the cart badge. Without a session it is 0, without touching the database.
    const int inCart = session.isEmpty() ? 0 : cartOf(request, session).count();
    return ApiReply::page(
        MarketItemPage::html({good, 1, YiyuanSale::priceCents(*good, request)}, request.context(), inCart));
}

ApiReply cartPage(const ApiRequest& request)
{
    return ApiReply::page(MarketCartPage::html(cartLines(request), request.context()));
}

ApiReply cartAdd(const ApiRequest& request)
{
    const SampleGood* good = MarketGoods::byItemId(request.field(kId));
    if (!good)
        return ApiReply::refusal(QStringLiteral("宝贝不存在"));
    bool newSession = false;
    // newSession tells whether a session was just made, in which case the reply below must carry
    // its cookie.
    const QString session = WebVisitor::sessionOrNew(request, &newSession);
    MarketCart cart = cartOf(request, session);
    // The cart stores the good's kelmId. cartLines later resolves it with MarketGoods::byItemId.
    if (!cart.add(good->kelmId, nowSeconds()))
        return ApiReply::refusal(QStringLiteral("加入购物车失败"));
    ApiReply reply = ApiReply::success(QJsonObject{{QStringLiteral("count"), cart.count()}});
    return newSession ? WebVisitor::withSessionCookie(reply, session) : reply;
}

ApiReply cartRemove(const ApiRequest& request)
{
    const QString session = WebVisitor::sessionId(request);
    // Without a session there is nothing to remove, so the answer is a count of 0 rather than a
    // refusal.
    if (session.isEmpty())
        return ApiReply::success(QJsonObject{{QStringLiteral("count"), 0}});
    MarketCart cart = cartOf(request, session);
    // remove's result is not checked. An unknown id still gets the current count back.
    cart.remove(request.field(kId));
    return ApiReply::success(QJsonObject{{QStringLiteral("count"), cart.count()}});
}

std::optional<SandboxProfile> buyerOf(const ApiRequest& request)
{
    const auto user = WebVisitor::user(request);
    if (!user)
        return std::nullopt;
    // A buyer profile exists only for a signed-in web user. Otherwise the checkout page gets
    // nullopt.
    return Profiles(request.context().database().handle()).forUser(*user, nowSeconds());
}

// Each visit makes a new checkout with new orders, as confirming an order does.
ApiReply checkoutPage(const ApiRequest& request)
{
    QList<MarketCheckouts::Line> lines;
    // from=cart takes every resolvable cart line. Any other request buys one good by id, at
    // quantity 1 and the sale price if YiyuanSale gives one.
    if (request.queryItem(QStringLiteral("from")) == QLatin1String("cart")) {
        lines = cartLines(request);
    } else {
        const SampleGood* good = MarketGoods::byItemId(request.queryItem(kId));
        if (!good)
            return ApiReply::page(MarketItemPage::missing());
        lines.append({good, 1, YiyuanSale::priceCents(*good, request)});
    }
    SandboxContext& context = request.context();
    // The session id, possibly empty, is stored with the checkout. recordPaidOrders later matches
    // paid orders to the session through it.
    const auto checkout = MarketCheckouts(context.database().handle())
                              .create(lines, WebVisitor::sessionId(request), nowSeconds());
    return ApiReply::page(MarketCheckoutPage::html(checkout, buyerOf(request), context));
}

ApiReply loginPage(const ApiRequest& request)
{
    return ApiReply::page(MarketLoginPage::html(request.context()));
}

ApiReply signIn(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    // The form's "nick" field carries the account, either a phone number or a nickname.
    const auto session = MarketMembers::signIn(context, request.field(QStringLiteral("nick")),
                                               request.field(QStringLiteral("password")), nowSeconds());
    if (!session)
        return ApiReply::refusal(QStringLiteral("账号或密码错误"));
    TradeEnding ending;
    ending.result = TradeEnding::Result::LoggedIn;
    ending.session = *session;
    // The finish address, with the LoggedIn result and the session, is built on the sandbox origin
    // and sent back in the reply's "finish" field.
    return ApiReply::success(QJsonObject{
        {QStringLiteral("finish"), ending.toUrl(QUrl(context.origin())).toString(QUrl::FullyEncoded)}});
}

// The marketplace tells the service of an order paid outside the app's trade screen (a service web
// page's checkout) itself: the order goes to the signed-in user of the web session that made it. An
// order the app records too stays one order.
void recordPaidOrders(const ApiRequest& request)
{
    QUrl address;
    // TradeEnding::fromUrl reads the ending from a URL's query. The request's query is therefore
    // set on an otherwise empty URL.
    address.setQuery(request.query());
    const auto ending = TradeEnding::fromUrl(address);
    const auto user = WebVisitor::user(request);
    // Nothing is recorded unless the ending parses, says Paid, lists order ids, and the web
    // session has a signed-in user.
    if (!ending || ending->result != TradeEnding::Result::Paid || !ending->orderIds || !user)
        return;
    const QSqlDatabase db = request.context().database().handle();
    // Only ids made by this web session's checkouts are kept, so order ids from another session's
    // checkouts are dropped.
    const QStringList paid =
        MarketCheckouts(db).ordersOfSession(*ending->orderIds, WebVisitor::sessionId(request));
    if (!paid.isEmpty())
        RecordedOrders(db).record(user->id, paid, nowSeconds());
}

// Only a browser outside the trade SDK's screen gets here.
ApiReply finishPage(const ApiRequest& request)
{
    // Orders are recorded before the page is rendered. A finish link without a paid ending still
    // shows the same page.
    recordPaidOrders(request);
    return ApiReply::page(MobilePage::render(QStringLiteral("交易结束"), MarketStyle::css(),
                                             QStringLiteral("<div class=\"empty\"><b>本次交易已结束</b>"
                                                            "请返回应用查看订单</div>")));
}

void addPage(Router& router, const char* request, Router::Handler handler)
{
    // Every marketplace route is added with Signing::None.
    router.add(QString::fromLatin1(request), std::move(handler), Signing::None);
}
} // namespace

void install(Router& router, ImageLibrary& images)
{
    addPage(router, MarketplacePages::kItemDetail, &itemPage);
    addPage(router, MarketRequests::kWapItem, &itemPage);
    addPage(router, MarketplacePages::kCart, &cartPage);
    addPage(router, MarketRequests::kCartAdd, &cartAdd);
    addPage(router, MarketRequests::kCartRemove, &cartRemove);
    addPage(router, MarketRequests::kCheckout, &checkoutPage);
    addPage(router, MarketplacePages::kLogin, &loginPage);
    addPage(router, MarketRequests::kSignIn, &signIn);
    addPage(router, MarketplacePages::kFinish, &finishPage);
    // The images the pages link to are added to the library here as well.
    MarketArt::addAll(images);
}

} // namespace MarketRoutes
