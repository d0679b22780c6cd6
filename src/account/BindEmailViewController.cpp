/*
 * The e-mail binding screen. It shows the e-mail view, receives its button tap as the delegate and
 * sends the address to bind.
 */
#include "account/BindEmailViewController.h"

#include "account/FirstEmailRegisterView.h"
#include "account/ProfileCache.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"

BindEmailViewController::BindEmailViewController()
{
    setTitle(QStringLiteral("绑定邮箱"));
}

void BindEmailViewController::viewDidLoad()
{
    BindingViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    emailView_ = new FirstEmailRegisterView(view());
    // The e-mail view spans the screen's width and a third of its height, 15 points below the top.
    emailView_->setGeometry(0, 15, screen.width(), screen.height() / 3);
    emailView_->setDelegate(this);
}

void BindEmailViewController::OnClickEmailBtn(const QString& email)
{
    // The address is sent under ProfileCache's e-mail key; the block captures its own copy for the
    // store.
    bind({{ProfileCache::kEmail, email}}, [email] {
        ProfileCache::storeEmail(email);
        Hud::progress().showSuccess(kBoundText);
    });
}
