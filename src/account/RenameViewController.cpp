#include "account/RenameViewController.h"

#include "account/AccountField.h"
#include "account/ProfileCache.h"
#include "kit/UIViewFrame.h"
#include "platform/ui/Font.h"
#include "platform/ui/Window.h"
#include "service/KRKit.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kMargin = 15;
constexpr int kFieldHeight = 40;
} // namespace

RenameViewController::RenameViewController()
{
    setTitle(QStringLiteral("修改昵称"));
}

void RenameViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    const int width = Window::screenSize().width() - 2 * kMargin;
    firstTF_ = AccountField::create(view(), QRect(kMargin, kMargin, width, kFieldHeight), QString());
    firstTF_->setObjectName(QStringLiteral("firstTF"));
    firstTF_->setText(ProfileCache::value(ProfileCache::kNickname));
    connect(firstTF_, &QLineEdit::returnPressed, firstTF_, [this] { firstTF_->clearFocus(); });

    auto* hint = new QLabel(QStringLiteral("20个字节以内，支持中英文、数字、\"_\"一个中文为2个字符"), view());
    hint->setObjectName(QStringLiteral("hint"));
    hint->setFont(Font::systemFontOfSize(14));
    hint->setWordWrap(true);
    const int top = int(UIView::bottom(firstTF_)) + 20;
    hint->setGeometry(kMargin, top, width, hint->heightForWidth(width));
}

// After the base step, which takes the progress HUD down: the update's own HUD then stays up.
void RenameViewController::viewDidDisappear(bool animated)
{
    SuperViewController::viewDidDisappear(animated);
    if (!firstTF_)
        return;
    const QString nickname = firstTF_->text();
    // A blank name or the same one changes nothing the service should hear about.
    if (!kr_isNotEmpty(nickname) || nickname == ProfileCache::value(ProfileCache::kNickname))
        return;
    ProfileCache::storeNickname(nickname);
}
