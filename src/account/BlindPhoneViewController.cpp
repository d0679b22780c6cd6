/*
 * Hosts the phone step view and acts as its delegate. Once the step reports a proven phone through
 * OnClickBtn, bind sends it, and the block then announces and stores it.
 */
#include "account/BlindPhoneViewController.h"

#include "account/ProfileCache.h"
#include "account/firstPhoneRegisterView.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"

BlindPhoneViewController::BlindPhoneViewController()
{
    setTitle(QStringLiteral("绑定手机号码"));
}

void BlindPhoneViewController::viewDidLoad()
{
    BindingViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    phoneview_ = new firstPhoneRegisterView(view());
    // Sits 15 points down and takes a third of the screen height.
    phoneview_->setGeometry(0, 15, screen.width(), screen.height() / 3);
    phoneview_->setDelegate(this);
}

void BlindPhoneViewController::OnClickBtn(const QString& phone)
{
    bind({{ProfileCache::kPhone, phone}}, [phone] {
        Hud::progress().showSuccess(kBoundText);
        ProfileCache::storePhone(phone);
    });
}
