/*
 * Makes the lost-order claim panel: an order number field and a "找回订单" button. It sends the
 * trimmed number with the token and claim kind as a signed request. claiming_ is set when a
 * request goes out and cleared by either reply block, so taps in between are ignored. A success
 * emits claimed().
 */
#include "earnings/FindOrderViewController.h"

#include "kit/UIViewKRLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLineEdit>

namespace {
constexpr int kPanelHeight = 120;
constexpr int kInset = 15;
constexpr int kControlHeight = 40;
constexpr int kButtonRadius = 8;
const QColor kAccent(244, 62, 121);
} // namespace

FindOrderViewController::FindOrderViewController()
{
    setTitle(QStringLiteral("丢单理赔"));
}

void FindOrderViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTBOrderView();
}

void FindOrderViewController::initTBOrderView()
{
    const int width = Window::screenSize().width();
    TBOrderView_ = new QWidget(view());
    TBOrderView_->setObjectName(QStringLiteral("TBOrderView"));
    TBOrderView_->setGeometry(0, 0, width, kPanelHeight);

    TBOrderTF_ = new QLineEdit(TBOrderView_);
    TBOrderTF_->setObjectName(QStringLiteral("TBOrderTF"));
    TBOrderTF_->setGeometry(kInset, kInset, width - 2 * kInset, kControlHeight);
    TBOrderTF_->setPlaceholderText(QStringLiteral("请输入淘宝订单号"));
    TBOrderTF_->setFont(Font::systemFontOfSize(14));
    TBOrderTF_->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #cccccc; border-radius: 5px; background: white; padding: 0 6px; }"));

    auto* claim = new Button(TBOrderView_);
    claim->setObjectName(QStringLiteral("claimButton"));
    // bottom() is top plus height minus one, so adding one gives the field's lower edge. With the
    // 15-point inset and 40-point field, the button's top is 55 + 15 = 70 and it ends at 110,
    // inside the 120-point panel.
    claim->setGeometry(kInset, TBOrderTF_->geometry().bottom() + 1 + kInset, width - 2 * kInset,
                       kControlHeight);
    claim->setCornerRadius(kButtonRadius);
    claim->setText(kTitleButtonText);
    claim->setFont(Font::systemFontOfSize(15));
    claim->setTitleColor(Qt::white);
    claim->setBackgroundColor(kAccent);
    connect(claim, &Button::clicked, this, [this] { clickBtnMethod(kClaimTag); });
}

void FindOrderViewController::clickBtnMethod(int tag)
{
    if (tag == kClaimTag)
        FindOrderMethod(kTaobaoClaim);
}

void FindOrderViewController::FindOrderMethod(int type)
{
    // A second tap while a claim is under way does nothing.
    if (claiming_)
        return;
    const QString oid = TBOrderTF_->text().trimmed();
    // A blank or all-space entry shakes the field and shows the prompt. No request is sent and
    // claiming_ stays false.
    if (!kr_isNotEmpty(oid)) {
        UIView::kr_shake(TBOrderTF_);
        Hud::progress().showInfo(kEmptyText);
        return;
    }
    claiming_ = true;
    Hud::progress().show();
    // The token, kind and order number are signed together as one set of fields.
    const QVariantMap fields = Times::signedFields({{QStringLiteral("token"), LoginToken::read()},
                                                    {QStringLiteral("t"), type},
                                                    {QStringLiteral("oid"), oid}});
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, kRequest,
        [this](const JsonValue& reply) {
            claiming_ = false;
            // Here success is the number one, not the text form that the distribution requests
            // test for.
            if (isNumberOne(reply[QStringLiteral("success")])) {
                Hud::progress().showSuccess(kSuccessText);
                Q_EMIT claimed();
                return;
            }
            // On a refusal the service's message is shown and the pending requests are cancelled.
            // claiming_ is already false, so the user can try again.
            XYNetworkAPI::queryFinishTip(reply);
            XYNetworkAPI::cancelAllRequest();
        },
        [this](const QString&) {
            // A transport failure also clears the flag, so the button works again.
            claiming_ = false;
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}
