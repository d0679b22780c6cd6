/*
 * Shows the phone step view on the top third of the screen and, once that view reports a phone
 * number, pushes the registration form for that number.
 */
#include "account/RegisterViewController.h"

#include "account/AccountSteps.h"
#include "account/SecondPhoneRegisterVC.h"
#include "account/firstPhoneRegisterView.h"
#include "platform/ui/Window.h"

RegisterViewController::RegisterViewController()
{
    setTitle(QStringLiteral("用户注册"));
}

void RegisterViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    phoneview_ = new firstPhoneRegisterView(view());
    phoneview_->setGeometry(0, 0, screen.width(), screen.height() / 3);
    // The view reports its number through OnClickBtn on this controller.
    phoneview_->setDelegate(this);
    phoneview_->setType(CodeStepView::kRegistrationType);
}

void RegisterViewController::OnClickBtn(const QString& phone)
{
    // Each reported number gets a new form screen, handed over as the next step.
    auto form = std::make_unique<SecondPhoneRegisterVC>();
    form->setUserName(phone);
    form->setType(1);
    AccountSteps::pushNext(this, std::move(form));
}
