/*
 * Shows the promotion link beside a copy button. setUrl stores the link, sets the label and lays
 * both views out from the parent's width. The button copies the stored link to the clipboard and
 * shows a notice. Layout happens only in setUrl, so the label and button have no geometry until it
 * is called.
 */
#include "earnings/CodeHeaderCell.h"

#include "earnings/FxLabel.h"
#include "earnings/LinkLabel.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kMargin = 15;
} // namespace

CodeHeaderCell::CodeHeaderCell(QWidget* parent)
    : QWidget(parent), urlLabel_(new LinkLabel(this)), btn_(new QPushButton(QStringLiteral("复制链接"), this))
{
    styleFxLabel(urlLabel_, QStringLiteral("urlLabel"), 14, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    setObjectName(QStringLiteral("CodeHeaderCell"));
    auto* caption = makeFxLabel(this, QStringLiteral("urlCaption"), 15, Qt::darkGray, Qt::AlignLeft);
    caption->setText(QStringLiteral("我的推广链接"));
    caption->setGeometry(kMargin, 12, 200, 21);
    btn_->setObjectName(QStringLiteral("btn"));
    btn_->setFont(Font::systemFontOfSize(14));
    btn_->setFocusPolicy(Qt::NoFocus);
    btn_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: rgb(244, 62, 121); border: none;"
                       " border-radius: 4px; }"));
    connect(btn_, &QPushButton::clicked, this, &CodeHeaderCell::copyTextMethod);
}

void CodeHeaderCell::setUrl(const QString& url)
{
    url_ = url;
    urlLabel_->setText(url);
    // Uses 375 when the cell has no parent. With width 375, the label is 375 - 30 - 90 = 255 wide
    // and the button sits at x = 375 - 15 - 80 = 280.
    const int width = parentWidget() ? parentWidget()->width() : 375;
    urlLabel_->setGeometry(kMargin, 38, width - 2 * kMargin - 90, 60);
    btn_->setGeometry(width - kMargin - 80, 50, 80, 32);
}

void CodeHeaderCell::copyTextMethod()
{
    // Copies url_, the last value given to setUrl, not the label's text.
    QGuiApplication::clipboard()->setText(url_);
    Hud::progress().showInfo(QStringLiteral("推广链接已粘贴到您的剪贴板"));
}
