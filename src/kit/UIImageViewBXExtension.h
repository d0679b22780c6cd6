#pragma once

#include <QString>

class ImageView;

// Remote pictures over the app's placeholder.
namespace UIImageView {

inline const QString kPlaceholderImageName = QStringLiteral("APP底图.jpg");
inline constexpr qint64 kFadeInMs = 1000;

// Shows the placeholder at once, then the picture at the address: one the memory cache holds shows
// at once, one read from the disk or downloaded fades in over a second. A picture that cannot be had, or an
// address that is not http or https, leaves the placeholder.
void setUrlImg(ImageView* view, const QString& address);
// The same with the placeholder and the picture cut to circles, and no fade.
void setHeader(ImageView* view, const QString& address);

} // namespace UIImageView
