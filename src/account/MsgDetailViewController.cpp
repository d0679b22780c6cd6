/*
 * Shows one message. viewDidLoad places a read-only plain-text view inside fixed margins and fills
 * it with msgDetails_, which the caller sets before showing the page. getMsgDetailMethod sends a
 * signed request carrying the token, type and id, and passes the reply to detailArrived. On a
 * refusal, detailArrived shows the service's tip and cancels all requests. On a success it takes
 * the first element of "data" and uses it for the text and the bar title.
 */
#include "account/MsgDetailViewController.h"

#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QPlainTextEdit>

namespace {
constexpr int kMargin = 15;
constexpr int kBarsHeight = 64;
} // namespace

void MsgDetailViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    msgContent_ = new QPlainTextEdit(view());
    msgContent_->setObjectName(QStringLiteral("msgContent"));
    msgContent_->setReadOnly(true);
    msgContent_->setFrameShape(QFrame::NoFrame);
    msgContent_->setFont(Font::systemFontOfSize(15));
    // Margins on every side; for example, a 375×667 screen gives a 345×573 view (667 − 64 − 30).
    msgContent_->setGeometry(kMargin, kMargin, screen.width() - 2 * kMargin,
                             screen.height() - kBarsHeight - 2 * kMargin);
    // Shows what the list handed over; a later reply replaces it through detailArrived.
    msgContent_->setPlainText(msgDetails_);
}

void MsgDetailViewController::getMsgDetailMethod()
{
    // Dismissed in detailArrived only on success; the refusal and failure paths go through
    // cancelAllRequest instead.
    Hud::progress().show();
    const QVariantMap fields = Times::signedFields({{QStringLiteral("token"), LoginToken::read()},
                                                    {QStringLiteral("type"), type_},
                                                    {QStringLiteral("id"), msgId_}});
    // this is the context, as in MsgRequest, so the capture of this is tied to the page's
    // lifetime.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, kDetailRequest, [this](const JsonValue& reply) { detailArrived(reply); },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

void MsgDetailViewController::detailArrived(const JsonValue& reply)
{
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    Hud::progress().dismiss();
    // A reply without the message leaves what the list handed over.
    const JsonValue message = reply[QStringLiteral("data")].at(0);
    if (!message.isObject())
        return;
    msgDetails_ = message[QStringLiteral("msg")].text();
    setTitle(message[QStringLiteral("title")].text());
    // Null when called before viewDidLoad; the text then waits in msgDetails_, and viewDidLoad
    // shows it.
    if (msgContent_)
        msgContent_->setPlainText(msgDetails_);
}
