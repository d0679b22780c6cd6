/*
 * Lays out a bordered text box and a confirm button, then posts the box's text to the service,
 * signed together with the login token. A tap reaches FeedBackMethod through clickBtnMethod.
 * sending_ blocks repeat posts until one of the two callbacks runs. On success the screen pops and
 * a thank-you HUD shows. On a refusal the service's tip is shown, the text stays in the box and
 * isConfirm_ stays false.
 */
#include "account/FeedBackViewController.h"

#include "account/AccentButton.h"
#include "account/MineStyle.h"
#include "kit/Tools.h"
#include "kit/UIViewIBExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {
constexpr int kMargin = 25;
constexpr int kRadius = 8;
} // namespace

void FeedBackViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setTitle(QStringLiteral("意见反馈"));
    const QSize screen = Window::screenSize();
    feedbackTV_ = new QPlainTextEdit(view());
    feedbackTV_->setObjectName(QStringLiteral("feedbackTV"));
    feedbackTV_->setFont(Font::systemFontOfSize(15));
    feedbackTV_->setFrameShape(QFrame::NoFrame);
    // Keeps the text clear of the rounded border.
    feedbackTV_->document()->setDocumentMargin(8);
    feedbackTV_->setGeometry(kMargin, kMargin, screen.width() - 2 * kMargin, screen.height() / 3);
    UIView::setCornerRadius(feedbackTV_, kRadius);
    UIView::setBorderWidth(feedbackTV_, 1);
    UIView::setBorderColor(feedbackTV_, MineStyle::kGrey);

    confirmBtn_ = AccentButton::create(view(), QStringLiteral("确定"), kConfirmTag);
    confirmBtn_->setFont(Font::systemFontOfSize(15));
    // bottom() is one less than the box's lower edge, so adding 1 gives the first row below the
    // box; 15 more leaves a gap.
    confirmBtn_->setGeometry(kMargin, feedbackTV_->geometry().bottom() + 1 + 15, feedbackTV_->width(), 40);
    connect(confirmBtn_, &QAbstractButton::clicked, this, &FeedBackViewController::clickBtnMethod);
}

void FeedBackViewController::clickBtnMethod()
{
    // Only a tag equal to kConfirmTag sends; any other tag does nothing.
    if (confirmBtn_->property("tag").toInt() == kConfirmTag)
        FeedBackMethod();
}

void FeedBackViewController::FeedBackMethod()
{
    if (sending_)
        return;
    const QString content = feedbackTV_->toPlainText();
    // An empty box sends nothing and shows the hint. Text made only of spaces is not empty, so it
    // is sent.
    if (content.isEmpty()) {
        Tools::showMessage(kEmptyHint);
        return;
    }
    const QVariantMap fields = Times::signedFields(
        {{QStringLiteral("content"), content}, {QStringLiteral("token"), LoginToken::read()}});
    Hud::progress().show();
    sending_ = true;
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, kRequest,
        [this](const JsonValue& reply) {
            // Cleared first in both callbacks, so the next tap can send again whatever the answer
            // was.
            sending_ = false;
            if (isNumberOne(reply[QStringLiteral("success")])) {
                feedBackAccepted();
                return;
            }
            isConfirm_ = false;
            XYNetworkAPI::queryFinishTip(reply);
            XYNetworkAPI::cancelAllRequest();
        },
        [this](const QString&) {
            sending_ = false;
            // On a network failure the HUD is taken down here, and no message is shown.
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}

void FeedBackViewController::feedBackAccepted()
{
    // isConfirm_ becomes true only after the service has accepted a send.
    isConfirm_ = true;
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
    Hud::progress().showSuccess(kThanks);
}
