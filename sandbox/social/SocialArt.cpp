/*
 * Registers a generated avatar for every WeChat and QQ person with the image library. Each avatar
 * is drawn on demand by a stored lambda, from one of four fixed colours.
 */
#include "sandbox/social/SocialArt.h"

#include "sandbox/images/ImageLibrary.h"
#include "sandbox/images/SampleArt.h"
#include "sandbox/social/SocialPeople.h"

namespace SocialArt {

namespace {
const QColor kColours[] = {QColor(26, 173, 25), QColor(87, 107, 149), QColor(18, 183, 245),
                           QColor(250, 157, 59)};
} // namespace

QImage avatar(const QColor& colour)
{
    return SampleArt::avatar(colour);
}

void addAll(ImageLibrary& images)
{
    int next = 0;
    for (const auto platform : {SocialPeople::Platform::WeChat, SocialPeople::Platform::QQ}) {
        for (const SocialPerson& person : SocialPeople::all(platform)) {
            // Colours cycle across both platforms in order. With two people each, WeChat takes
            // colours 0 and 1 and QQ takes 2 and 3.
            const QColor colour = kColours[next++ % std::size(kColours)];
            images.add(person.avatar, [colour] { return avatar(colour); });
        }
    }
}

} // namespace SocialArt
