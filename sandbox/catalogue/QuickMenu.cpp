/*
 * Serves the home screen's quick menu from one static table of entries. The same position i names
 * both the record's img URL and the icon made for it ("icon-0", "icon-1", ...), so records and
 * addIcons agree as long as both walk the same list. The icons are round gradient badges drawn
 * from each entry's glyph and two colours.
 */
#include "sandbox/catalogue/QuickMenu.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/images/ImageLibrary.h"
#include "sandbox/images/SampleArt.h"

#include <QJsonObject>
#include <QList>

namespace QuickMenu {

namespace {
// One menu entry: the label, the jump code the client acts on, an optional web page, and the glyph
// and gradient colours of its icon.
struct Entry
{
    QString name;
    QString code;
    // The request string of the entry's web page, for the entries that open one.
    QString page;
    QString glyph;
    QColor from;
    QColor to;
};

const QList<Entry>& entries()
{
    // Order matters: an entry's position is its icon name, and the client may use it for the entry
    // without a code.
    static const QList<Entry> all{
        {QStringLiteral("一元抢购"), QStringLiteral("0"), QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home"),
         QStringLiteral("抢"), QColor(255, 94, 98), QColor(255, 153, 102)},
        {QStringLiteral("领券优惠"),
         QStringLiteral("1"),
         {},
         QStringLiteral("券"),
         QColor(255, 128, 8),
         QColor(255, 200, 55)},
        {QStringLiteral("品牌特卖"),
         QStringLiteral("2"),
         {},
         QStringLiteral("牌"),
         QColor(142, 45, 226),
         QColor(74, 0, 224)},
        {QStringLiteral("天猫精选"),
         QStringLiteral("3"),
         {},
         QStringLiteral("猫"),
         SampleArt::kAccent,
         QColor(255, 120, 160)},
        {QStringLiteral("商城返利"),
         QStringLiteral("4"),
         {},
         QStringLiteral("商"),
         QColor(0, 176, 155),
         QColor(150, 201, 61)},
        {QStringLiteral("摇一摇"),
         QStringLiteral("5"),
         {},
         QStringLiteral("摇"),
         QColor(252, 74, 26),
         QColor(247, 183, 51)},
        {QStringLiteral("超高返"),
         QStringLiteral("6"),
         {},
         QStringLiteral("返"),
         QColor(238, 9, 121),
         QColor(255, 106, 0)},
        {QStringLiteral("百元好物"),
         QStringLiteral("7"),
         {},
         QStringLiteral("百"),
         QColor(0, 198, 255),
         QColor(0, 114, 255)},
        {QStringLiteral("限时秒杀"),
         QStringLiteral("16"),
         {},
         QStringLiteral("秒"),
         QColor(255, 65, 108),
         QColor(255, 75, 43)},
        {QStringLiteral("新手教程"),
         {},
         QStringLiteral("mod=wap&act=help&ctrl=course"),
         QStringLiteral("教"),
         QColor(17, 153, 142),
         QColor(56, 239, 125)},
    };
    return all;
}

QString iconName(qsizetype index)
{
    return QStringLiteral("icon-%1").arg(index);
}
} // namespace

QJsonArray records(const SandboxContext& context)
{
    QJsonArray list;
    for (qsizetype i = 0; i < entries().size(); ++i) {
        const Entry& entry = entries().at(i);
        list.append(QJsonObject{
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("img"), context.imageUrl(iconName(i))},
            {QStringLiteral("url"), entry.page.isEmpty() ? QString() : context.baseAddress() + entry.page},
            {QStringLiteral("UIIdentifier"), entry.code},
        });
    }
    return list;
}

void addIcons(ImageLibrary& images)
{
    for (qsizetype i = 0; i < entries().size(); ++i) {
        const Entry& entry = entries().at(i);
        // The entry is copied into the producer, so it does not depend on a reference into the
        // table.
        images.add(iconName(i), [entry] { return SampleArt::roundIcon(entry.glyph, entry.from, entry.to); });
    }
}

} // namespace QuickMenu
