/*
 * Loads remote pictures into image views over the placeholder, either plain with a fade or round
 * with none.
 */
#include "kit/UIImageViewBXExtension.h"

#include "kit/UIImageExtension.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QUrl>

namespace UIImageView {

namespace {
QPixmap roundPlaceholder()
{
    // The round placeholder is made once, on first use, and kept for the rest of the run; every
    // setHeader call reuses it.
    static const QPixmap round = UIImage::circleImage(ImageLibrary::named(kPlaceholderImageName));
    return round;
}
} // namespace

void setUrlImg(ImageView* view, const QString& address)
{
    view->setImageWithUrl(QUrl(address), ImageLibrary::named(kPlaceholderImageName), kFadeInMs);
}

void setHeader(ImageView* view, const QString& address)
{
    view->setImageWithUrl(QUrl(address), roundPlaceholder(), 0, &UIImage::circleImage);
}

} // namespace UIImageView
