/*
 * Hosts the registration form full width, 15 below the top, and makes itself its delegate. Type
 * and user name are copied into the form in viewDidLoad, so they must be set before the view
 * loads.
 */
#include "account/SecondPhoneRegisterVC.h"

#include "account/AccountSteps.h"
#include "account/SecondPhoneRegisterView.h"
#include "platform/ui/Window.h"

SecondPhoneRegisterVC::SecondPhoneRegisterVC()
{
    setTitle(QStringLiteral("用户注册"));
}

void SecondPhoneRegisterVC::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    form_ = new SecondPhoneRegisterView(view());
    const QSize screen = Window::screenSize();
    form_->setGeometry(0, 15, screen.width(), screen.height());
    form_->setType(type_);
    form_->setUserName(userName_);
    form_->setDelegate(this);
}

void SecondPhoneRegisterVC::OnClickRegisterBtn(qint64 result)
{
    // Only the kRegistered result moves on; any other value leaves the form in place.
    if (result == kRegistered)
        AccountSteps::pushLogin(this);
}
