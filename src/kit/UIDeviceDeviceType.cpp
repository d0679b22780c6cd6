/*
 * Names the device for font sizing. platformString first matches the screen size against four
 * known phone screens, and only when none matches does it fall back to the hardware model from
 * uname, mapped through a fixed table of model names. returnDifferentDeviceFont compares that name
 * with kSix and kSixPlus, so those two constants must stay identical to the screen table's
 * entries.
 */
#include "kit/UIDeviceDeviceType.h"

#include "platform/ui/Font.h"
#include "service/UIScreenExtension.h"

#include <QHash>
#include <sys/utsname.h>

namespace UIDevice {

namespace {
const QString kSixPlus = QStringLiteral("iPhone 6 plus");
const QString kSix = QStringLiteral("iPhone 6");

// Sizes must match exactly in points: 375 x 667 gives "iPhone 6", while any other size, including
// a rotated 667 x 375, gives an empty text.
QString nameOfScreen(QSizeF size)
{
    static const QList<std::pair<QSizeF, QString>> screens{{QSizeF(320, 480), QStringLiteral("iPhone 4s")},
                                                           {QSizeF(320, 568), QStringLiteral("iPhone 5s")},
                                                           {QSizeF(375, 667), kSix},
                                                           {QSizeF(414, 736), kSixPlus}};
    for (const auto& [screen, name] : screens) {
        if (screen == size)
            return name;
    }
    return {};
}
} // namespace

QString getDeviceVersion()
{
    utsname names{};
    // A failed uname gives an empty text, which platformNameOfModel passes back unchanged because
    // it is not a key.
    if (uname(&names) != 0)
        return {};
    return QString::fromUtf8(names.machine);
}

QString platformNameOfModel(const QString& model)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("iPod1,1"), QStringLiteral("iPod Touch 1G")},
        {QStringLiteral("iPod2,1"), QStringLiteral("iPod Touch 2G")},
        {QStringLiteral("iPod3,1"), QStringLiteral("iPod Touch 3G")},
        {QStringLiteral("iPod4,1"), QStringLiteral("iPod Touch 4G")},
        {QStringLiteral("iPod5,1"), QStringLiteral("iPod Touch 5G")},
        {QStringLiteral("iPad1,1"), QStringLiteral("iPad")},
        {QStringLiteral("iPad2,1"), QStringLiteral("iPad 2 (WiFi)")},
        {QStringLiteral("iPad2,2"), QStringLiteral("iPad 2 (GSM)")},
        {QStringLiteral("iPad2,3"), QStringLiteral("iPad 2 (CDMA)")},
        {QStringLiteral("iPad2,4"), QStringLiteral("iPad 2 New")},
        {QStringLiteral("iPad2,5"), QStringLiteral("iPad Mini (WiFi)")},
        {QStringLiteral("iPad3,1"), QStringLiteral("iPad 3 (WiFi)")},
        {QStringLiteral("iPad3,2"), QStringLiteral("iPad 3 (CDMA)")},
        {QStringLiteral("iPad3,3"), QStringLiteral("iPad 3 (GSM)")},
        {QStringLiteral("iPad3,4"), QStringLiteral("iPad 4 (WiFi)")},
        {QStringLiteral("i386"), QStringLiteral("Simulator")},
        {QStringLiteral("x86_64"), QStringLiteral("Simulator")}};
    // An unknown id is its own default, so "iPhone7,2" comes back as it is.
    return names.value(model, model);
}

QString platformString()
{
    const QString screen = nameOfScreen(UIScreen::ff_screenSize());
    // The screen wins over the model: on a 414 x 736 screen the result is "iPhone 6 plus" whatever
    // uname reports.
    return screen.isEmpty() ? platformNameOfModel(getDeviceVersion()) : screen;
}

QFont returnDifferentDeviceFont(int size)
{
    const QString platform = platformString();
    // Only the two names enlarge the font: size 14 becomes 16 on "iPhone 6 plus", 15 on "iPhone
    // 6", and stays 14 elsewhere.
    int grown = size;
    if (platform == kSixPlus)
        grown += 2;
    else if (platform == kSix)
        grown += 1;
    return Font::systemFontOfSize(grown);
}

} // namespace UIDevice
