/*
 * Builds the Alipay form: a rich-text notice, name and account fields prefilled from ProfileCache,
 * and a confirm button. Each part is placed below the previous one's bottom edge, so viewDidLoad
 * must add them in this order. Confirm runs postUserInfo, which checks both fields and hands them
 * to bind. ProfileCache is written only inside the block passed to bind.
 */
#include "account/BlindAliPayViewController.h"

#include "account/AccentButton.h"
#include "account/AccountField.h"
#include "account/ProfileCache.h"
#include "kit/UIViewFrame.h"
#include "kit/UIViewKRLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/KRKit.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kMargin = 15;
constexpr int kRowHeight = 40;

// The notice, the fields and the button share this width: the screen width less 15 points on each
// side, so a 375-point screen gives 345.
int contentWidth()
{
    return Window::screenSize().width() - 2 * kMargin;
}
} // namespace

BlindAliPayViewController::BlindAliPayViewController()
{
    setTitle(QStringLiteral("设置支付宝"));
}

void BlindAliPayViewController::viewDidLoad()
{
    BindingViewController::viewDidLoad();
    const int noticeBottom = addNotice();
    firstTF_ = addField(noticeBottom + kMargin, kNamePlaceholder, ProfileCache::kRealname);
    firstTF_->setObjectName(QStringLiteral("firstTF"));
    secondTF_ = addField(int(UIView::bottom(firstTF_)) + kMargin, kAccountPlaceholder, ProfileCache::kZfbAu);
    secondTF_->setObjectName(QStringLiteral("secondTF"));
    Button* confirm = AccentButton::create(view(), QStringLiteral("确定"), kConfirmTag);
    confirm->setFont(Font::systemFontOfSize(15));
    confirm->setGeometry(kMargin, int(UIView::bottom(secondTF_)) + kMargin, contentWidth(), kRowHeight);
    connect(confirm, &QAbstractButton::clicked, this, &BlindAliPayViewController::postUserInfo);
}

// Returns the notice's bottom edge.
int BlindAliPayViewController::addNotice()
{
    // The leading spaces become &nbsp; below, so the rich-text label keeps them as an indent
    // instead of collapsing them.
    const QString warning = QStringLiteral("    支付宝只能绑定一次，如要更改请联系客服");
    auto* notice = new QLabel(view());
    notice->setObjectName(QStringLiteral("notice"));
    notice->setTextFormat(Qt::RichText);
    notice->setWordWrap(true);
    notice->setFont(Font::systemFontOfSize(15));
    notice->setText(QStringLiteral("请输入正确的支付宝账号，姓名、错误的账号将收不到返利! "
                                   "<span style=\"color:#f43e79; font-size:13px;\">%1</span>")
                        .arg(warning.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))));
    // The height comes from heightForWidth at the content width, so the wrapped text decides where
    // the first field starts.
    notice->setGeometry(kMargin, kMargin, contentWidth(), notice->heightForWidth(contentWidth()));
    return int(UIView::bottom(notice));
}

QLineEdit* BlindAliPayViewController::addField(int y, const QString& placeholder, const QString& key)
{
    QLineEdit* field =
        AccountField::create(view(), QRect(kMargin, y, contentWidth(), kRowHeight), placeholder);
    const QString stored = ProfileCache::value(key);
    // An empty stored value leaves the field blank, so its placeholder shows.
    if (!stored.isEmpty())
        field->setText(stored);
    return field;
}

bool BlindAliPayViewController::isFilled(QLineEdit* field)
{
    if (kr_isNotEmpty(field->text()))
        return true;
    // The field's placeholder doubles as the message saying what is missing.
    Hud::progress().showInfo(field->placeholderText());
    UIView::kr_shake(field);
    return false;
}

void BlindAliPayViewController::postUserInfo()
{
    // The check short-circuits: an empty name is reported, and the account is not checked until
    // the name is filled.
    if (!isFilled(firstTF_) || !isFilled(secondTF_))
        return;
    const QString name = firstTF_->text();
    const QString account = secondTF_->text();
    bind({{ProfileCache::kZfbAu, account}, {ProfileCache::kRealname, name}}, [name, account] {
        ProfileCache::storeAlipay(name, account);
        Hud::progress().showSuccess(kBoundText);
    });
}
