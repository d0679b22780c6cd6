#include "account/SettingViewController.h"

#include "account/AccentButton.h"
#include "account/LoginSession.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

#include <QColor>

namespace {
constexpr int kTableHeight = 250;
} // namespace

SettingViewController::SettingViewController()
{
    setTitle(QStringLiteral("设置"));
}

void SettingViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setBackgroundColor(QColor(239, 239, 244));

    Button* logout = AccentButton::create(view(), QStringLiteral("退出登录"), 1);
    logout->setGeometry(15, kTableHeight + 5, Window::screenSize().width() - 30, 45);
    connect(logout, &QAbstractButton::clicked, this, &SettingViewController::clickToLougoutMethod);
}

void SettingViewController::clickToLougoutMethod()
{
    LoginSession::logout(this);
}
