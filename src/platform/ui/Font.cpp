#include "platform/ui/Font.h"

#include <QFontDatabase>
#include <cmath>

QString Font::familyName()
{
    static const QString family = [] {
        // Asks after these families alone: listing them all populates every family the system has.
        for (const QString& preferred :
             {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC")}) {
            if (QFontDatabase::hasFamily(preferred))
                return preferred;
        }
        return QFont().family();
    }();
    return family;
}

QFont Font::systemFontOfSize(qreal size, QFont::Weight weight)
{
    QFont font(familyName());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(weight);
    return font;
}
