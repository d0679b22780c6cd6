#include "sandbox/social/SocialArt.h"

#include "sandbox/images/ImageLibrary.h"
#include "sandbox/social/SocialPeople.h"

#include <QPainter>
#include <QPainterPath>

namespace SocialArt {

namespace {
constexpr int kSide = 240;
const QColor kColours[] = {QColor(26, 173, 25), QColor(87, 107, 149), QColor(18, 183, 245),
                           QColor(250, 157, 59)};
} // namespace

QImage avatar(const QColor& colour)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, kSide, kSide));
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, kSide, kSide));
    painter.setClipPath(clip);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(QRectF(80, 48, 80, 80));
    painter.drawEllipse(QRectF(40, 144, 160, 150));
    return image;
}

void addAll(ImageLibrary& images)
{
    int next = 0;
    for (const auto platform : {SocialPeople::Platform::WeChat, SocialPeople::Platform::QQ}) {
        for (const SocialPerson& person : SocialPeople::all(platform)) {
            const QColor colour = kColours[next++ % std::size(kColours)];
            images.add(person.avatar, [colour] { return avatar(colour); });
        }
    }
}

} // namespace SocialArt
