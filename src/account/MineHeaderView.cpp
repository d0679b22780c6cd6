/*
 * Builds the tab's header at a fixed size taken from the screen size alone. The constructor picks
 * the tall or short layout, then builds the user block, the level badge, the Alipay line and the
 * bottom strip. This order matters because the Alipay line is placed from the avatar's, name
 * label's and block's frames. decideAlipayLine() adds or removes the warning icon according to the
 * cache and moves the line after it. fill() later sets only the texts and the avatar, and
 * fitNickname() resizes the name label to its new text and moves the pencil after it.
 */
#include "account/MineHeaderView.h"

#include "account/MineStyle.h"
#include "account/MineTexts.h"
#include "account/ProfileCache.h"
#include "kit/TapGesture.h"
#include "kit/UIImageExtension.h"
#include "kit/UILabelExtension.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QUrl>

namespace {
// Only a height strictly above this is tall: a 568-point screen gets the short layout (135 high,
// block at y 60), and a 667-point one gets the tall layout (170 high, block at y 75).
constexpr int kTallScreen = 568;
constexpr int kAvatarSize = 50;
constexpr int kLineHeight = 28;
constexpr int kBadgeWidth = 70;
constexpr int kStripHeight = 10;
const QString kUserTapKey = QStringLiteral("userBgClick");
const QString kLevelTapKey = QStringLiteral("userLevelClick");

QPixmap avatarPlaceholder()
{
    // Made once, on the first call, and reused by every later fill().
    static const QPixmap round = UIImage::circleImage(ImageLibrary::named(QStringLiteral("tx")));
    return round;
}
} // namespace

MineHeaderView::MineHeaderView(QSize screen, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("headView"));
    const bool tall = screen.height() > kTallScreen;
    const int height = tall ? kTallHeight : kShortHeight;
    resize(screen.width(), height);
    MineStyle::setBackground(this, MineStyle::kAccent);
    const int blockTop = tall ? 75 : 60;
    buildUserBlock(screen.width(), blockTop);
    buildLevelBadge(screen.width(), blockTop, tall);
    buildAlipayLine();
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("headStrip"));
    strip->setGeometry(0, height - kStripHeight, screen.width(), kStripHeight);
    MineStyle::setBackground(strip, MineStyle::kTableBackground);
}

void MineHeaderView::buildUserBlock(int width, int top)
{
    userBlock_ = new QWidget(this);
    userBlock_->setObjectName(QStringLiteral("userBlock"));
    userBlock_->setGeometry(0, top, width - 100, 80);
    userImg_ = new ImageView(userBlock_);
    userImg_->setObjectName(QStringLiteral("userImg"));
    userImg_->setGeometry(15, 5, kAvatarSize, kAvatarSize);
    userName_ = new QLabel(userBlock_);
    MineStyle::style(userName_, QStringLiteral("userName"), 14, Qt::white);
    // The name starts 10 points right of the avatar, whose right edge is 15 + 50 - 1 = 64, so x =
    // 75; its width stays 0 until fitNickname() measures the text.
    userName_->setGeometry(userImg_->geometry().right() + 1 + 10, 5, 0, kLineHeight);
    modify_ = new ImageView(ImageLibrary::named(QStringLiteral("modify")), userBlock_);
    modify_->setObjectName(QStringLiteral("modify"));
    modify_->resize(14, 12);
}

void MineHeaderView::buildLevelBadge(int width, int top, bool tall)
{
    const int height = tall ? 28 : 21;
    levelBadge_ = new ImageView(ImageLibrary::named(QStringLiteral("btn")), this);
    levelBadge_->setObjectName(QStringLiteral("levelBadge"));
    // The badge is 70 wide and flush with the right edge, so on a 375-wide screen it sits at x
    // 305; it is 7 points below the block top when tall (28 high) and 5 when short (21 high).
    levelBadge_->setGeometry(width - kBadgeWidth, top + (tall ? 7 : 5), kBadgeWidth, height);
    levelBadge_->setUserInteractionEnabled(true);
    userLevel_ = new OneLineLabel(levelBadge_);
    MineStyle::style(userLevel_, QStringLiteral("userLevel"), 13, Qt::white);
    userLevel_->setGeometry(0, 0, kBadgeWidth, height);
    userLevel_->setAlignment(Qt::AlignCenter);
    userLevel_->setAdjustsFontSizeToFitWidth(true);
}

void MineHeaderView::buildAlipayLine()
{
    // On the narrow screens the line runs past the block, as the block does not clip it; a tap on the
    // line still reaches the block where they overlap.
    auto* alipay = new OneLineLabel(this);
    UILabel::keepBothEnds(alipay);
    userAlipay_ = alipay;
    MineStyle::style(userAlipay_, QStringLiteral("userAlipay"), 14, Qt::white);
    userAlipay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The line is the header's child, not the block's, and is placed against the avatar, name and
    // block, so buildUserBlock() must have run first.
    decideAlipayLine();
}

// The warning icon is there only when no Alipay account is bound as the line is decided.
void MineHeaderView::decideAlipayLine()
{
    // Worked: left = 64 + 1 + 10 = 75, and top = the name's bottom (5 + 28 - 1) + 1 = 33, just
    // under the name.
    const int left = userImg_->geometry().right() + 1 + 10;
    const int top = userName_->geometry().bottom() + 1;
    int labelLeft = left;
    if (MineTexts::hasAlipay()) {
        removeAlipayWarning();
    } else {
        if (!alipayWarning_) {
            alipayWarning_ = new ImageView(ImageLibrary::named(QStringLiteral("！")), userBlock_);
            alipayWarning_->setObjectName(QStringLiteral("alipayWarning"));
            alipayWarning_->setGeometry(left, top + 8, 12, 12);
            alipayWarning_->show();
        }
        // With the icon, the text starts 5 points past it: 75 + 12 - 1 + 1 + 5 = 92.
        labelLeft = alipayWarning_->geometry().right() + 1 + 5;
    }
    // The block point is mapped into the header: in the tall layout, with the block at y 75, (92,
    // 33) becomes (92, 108); the line is always 200 by 28.
    userAlipay_->setGeometry(QRect(userBlock_->mapToParent(QPoint(labelLeft, top)), QSize(200, kLineHeight)));
}

void MineHeaderView::removeAlipayWarning()
{
    if (!alipayWarning_)
        return;
    alipayWarning_->hide();
    alipayWarning_->deleteLater();
    // Clearing the pointer lets a later decideAlipayLine() make a fresh icon and keeps the
    // accessor from returning the one pending deletion.
    alipayWarning_ = nullptr;
}

void MineHeaderView::setUserBgClick(std::function<void()> action)
{
    TapGesture::attach(userBlock_, kUserTapKey, std::move(action));
}

void MineHeaderView::setUserLevelClick(std::function<void()> action)
{
    TapGesture::attach(userLevel_, kLevelTapKey, std::move(action));
}

void MineHeaderView::fill(bool appearing)
{
    userImg_->setImageWithUrl(QUrl(ProfileCache::value(ProfileCache::kHeadImg)), avatarPlaceholder(), 0,
                              &UIImage::circleImage);
    userName_->setText(MineTexts::nickname());
    // Must follow setText(), because it measures the label's current text.
    fitNickname();
    userAlipay_->setText(MineTexts::alipay());
    userLevel_->setText(MineTexts::level(appearing));
}

// The name's label grows with the name up to its widest, the pencil just after it.
void MineHeaderView::fitNickname()
{
    // Worked: a name 60 points wide gets a 60-wide label with the pencil at 75 + 60 + 2 = 137; a
    // 200-wide name is cut to 140, with the pencil at 217.
    const int width =
        std::min(kNicknameMaxWidth, QFontMetrics(userName_->font()).horizontalAdvance(userName_->text()));
    userName_->resize(width, kLineHeight);
    modify_->move(userName_->geometry().right() + 1 + 2, 12);
}
