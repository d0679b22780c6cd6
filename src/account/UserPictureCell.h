#pragma once

#include "kit/SuperTableViewCell.h"

#include <QPixmap>
#include <QUrl>
#include <optional>

class ImageView;
class QLabel;

// The profile's avatar row. A tap on the avatar asks XYTakePhoto for a picture, shows it at once and
// uploads it ("act=api&ctrl=updateUser" with "img"); an upload that does not go through puts the
// picture shown before back.
class UserPictureCell : public SuperTableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 80;
    static constexpr int kAvatarSide = 60;
    static inline const QString kSavedText = QStringLiteral("保存成功");
    static inline const QString kFailedText = QStringLiteral("更换头像失败了~");

    static UserPictureCell* loadFromNib(QWidget* parent);

    QLabel* leftLbl() const { return leftLbl_; }
    ImageView* userImg() const { return userImg_; }

    // Shows the cached avatar over the image "tx". A chosen picture stays until the cache names
    // another address than the one it replaced, and then lies under the new address as it loads.
    void showAvatar(const QString& address);
    // The picture from the file, once it is read; what AvatarPicture hands over reaches the service.
    void changeAvatar(const QString& path);
    // The upload of the picture as Base64 text; success says so and posts "EditProfile".
    void postUserInfo(const QString& base64);

protected:
    void layoutSubviews() override;

private:
    explicit UserPictureCell(QWidget* parent);
    void putBack();

    QLabel* leftLbl_;
    ImageView* userImg_;
    // What the avatar showed before the picture being uploaded.
    QPixmap shownBefore_;
    QUrl addressBefore_;
    // The cached address when the picture shown was chosen; none when the cache's avatar shows.
    std::optional<QString> replacedAddress_;
};
