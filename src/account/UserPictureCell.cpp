/*
 * Builds the avatar row and keeps three things around an upload: the image and address shown
 * before it, and the cached address the chosen picture replaced. A tap asks XYTakePhoto for a
 * picture. changeAvatar reads it through AvatarPicture, shows it at once and calls postUserInfo.
 * Its success posts the notification, and either of its two other outcomes calls putBack to
 * restore what was saved. showAvatar skips reloads while the cache still names the replaced
 * address.
 */
#include "account/UserPictureCell.h"

#include "account/AvatarPicture.h"
#include "account/MineStyle.h"
#include "account/ProfileCache.h"
#include "account/UserUpdate.h"
#include "account/XYTakePhoto.h"
#include "kit/TapGesture.h"
#include "kit/UIImageExtension.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>
#include <QPointer>

namespace {
constexpr int kMargin = 15;
} // namespace

UserPictureCell* UserPictureCell::loadFromNib(QWidget* parent)
{
    auto* cell = new UserPictureCell(parent);
    cell->awakeFromNib();
    return cell;
}

UserPictureCell::UserPictureCell(QWidget* parent)
    : SuperTableViewCell(QStringLiteral("UserPictureCell"), parent), leftLbl_(new QLabel(contentView())),
      userImg_(new ImageView(contentView()))
{
    MineStyle::style(leftLbl_, QStringLiteral("leftLbl"), 15, MineStyle::kDark);
    leftLbl_->setText(QStringLiteral("头像"));
    leftLbl_->setAttribute(Qt::WA_TransparentForMouseEvents);
    userImg_->setObjectName(QStringLiteral("userImg"));
    userImg_->setUserInteractionEnabled(true);
    new TapGesture(userImg_, [this] {
        // The picture may arrive after the cell is gone; the guarded pointer drops it then.
        XYTakePhoto::sharePicture([cell = QPointer<UserPictureCell>(this)](const QString& path) {
            if (cell)
                cell->changeAvatar(path);
        });
    });
}

void UserPictureCell::layoutSubviews()
{
    SuperTableViewCell::layoutSubviews();
    const QWidget* content = contentView();
    leftLbl_->setGeometry(kMargin, 0, content->width() / 2, content->height());
    // On an 80-high row 375 wide, the 60-point avatar sits at x 300, y 10.
    userImg_->setGeometry(content->width() - kMargin - kAvatarSide, (content->height() - kAvatarSide) / 2,
                          kAvatarSide, kAvatarSide);
}

// The cache learns the chosen picture's address only from the refresh that follows the profile
// update; the reload before it would otherwise bring the old picture back for a moment.
void UserPictureCell::showAvatar(const QString& address)
{
    // The cache still names the replaced address, so the chosen picture stays.
    if (replacedAddress_ && address == *replacedAddress_)
        return;
    // Once the address changes, the chosen picture is the placeholder under the new load instead
    // of "tx".
    const QPixmap under = replacedAddress_ ? userImg_->image()
                                           : UIImage::circleImage(ImageLibrary::named(QStringLiteral("tx")));
    replacedAddress_.reset();
    userImg_->setImageWithUrl(QUrl(address), under, 0, &UIImage::circleImage);
}

void UserPictureCell::changeAvatar(const QString& path)
{
    AvatarPicture::load(path, this, [this](const AvatarPicture& picture) {
        // An empty Base64 text means the file gave nothing, so nothing changes and nothing is
        // sent.
        if (picture.base64.isEmpty()) {
            Hud::progress().showError(kFailedText);
            return;
        }
        // Saved before the new picture covers them, so putBack can restore them.
        shownBefore_ = userImg_->image();
        addressBefore_ = userImg_->imageUrl();
        replacedAddress_ = ProfileCache::value(ProfileCache::kHeadImg);
        // An empty address shows the picture without starting a load.
        userImg_->setImageWithUrl(QUrl(), UIImage::circleImage(QPixmap::fromImage(picture.image)));
        postUserInfo(picture.base64);
    });
}

void UserPictureCell::postUserInfo(const QString& base64)
{
    // The two failure outcomes may come after the cell is deleted, hence the guarded pointer.
    const auto putBack = [cell = QPointer<UserPictureCell>(this)] {
        if (cell)
            cell->putBack();
    };
    UserUpdate::post({{QStringLiteral("img"), base64}}, this,
                     {[] {
                          // Announced first: the profile update's progress HUD would hide the notice.
                          NotificationCenter::defaultCenter().postNotificationName(
                              ProfileCache::kEditProfile);
                          Hud::progress().showSuccess(kSavedText);
                      },
                      putBack, putBack});
}

void UserPictureCell::putBack()
{
    // Cleared so the next showAvatar loads whatever address the cache holds.
    replacedAddress_.reset();
    userImg_->setImageWithUrl(addressBefore_, shownBefore_, 0, &UIImage::circleImage);
}
