#include "platform/ui/Font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

QString Font::familyName()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& preferred :
             {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC")}) {
            if (families.contains(preferred))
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
