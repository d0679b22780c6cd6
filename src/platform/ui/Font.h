#pragma once

#include <QFont>

// The phone's system font at a size in points (one point is one pixel here). Chinese texts need a CJK
// family, so the font prefers one when it is installed.
class Font
{
public:
    static QFont systemFontOfSize(qreal size, QFont::Weight weight = QFont::Normal);
    static QFont boldSystemFontOfSize(qreal size) { return systemFontOfSize(size, QFont::Bold); }
    static QString familyName();
};
