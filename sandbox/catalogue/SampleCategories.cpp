/*
 * Holds the seven sample categories and the extra featured one, writes them as JSON records, and
 * registers two pictures for each. Each category's ids name its pictures ("cate-3-a" and
 * "cate-3-b" for id "3"), so the img1 and img2 URLs of records and the images that addPictures
 * registers meet by name. records takes the list from its caller, so the caller decides whether
 * the featured category is among them.
 */
#include "sandbox/catalogue/SampleCategories.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/images/ImageLibrary.h"
#include "sandbox/images/SampleArt.h"

#include <QJsonObject>

namespace SampleCategories {

namespace {
QString wideName(const SampleCategory& category)
{
    // The wide picture, 240×200.
    return QStringLiteral("cate-%1-a").arg(category.id);
}

QString squareName(const SampleCategory& category)
{
    // The square picture, 240×240.
    return QStringLiteral("cate-%1-b").arg(category.id);
}
} // namespace

const QList<SampleCategory>& all()
{
    // Built once, on first use, and kept for the rest of the program; the ids follow the order "1"
    // to "7".
    static const QList<SampleCategory> categories{
        {QStringLiteral("1"), QStringLiteral("女装"), QStringLiteral("潮流新款 低至3折"),
         QColor(255, 94, 140)},
        {QStringLiteral("2"), QStringLiteral("男装"), QStringLiteral("型男必备 品质好货"),
         QColor(58, 123, 213)},
        {QStringLiteral("3"), QStringLiteral("美妆"), QStringLiteral("大牌正品 限时特惠"),
         QColor(236, 64, 122)},
        {QStringLiteral("4"), QStringLiteral("母婴"), QStringLiteral("宝宝用品 放心之选"),
         QColor(255, 167, 38)},
        {QStringLiteral("5"), QStringLiteral("美食"), QStringLiteral("零食狂欢 满减不停"),
         QColor(239, 83, 80)},
        {QStringLiteral("6"), QStringLiteral("数码"), QStringLiteral("黑科技 好物推荐"),
         QColor(41, 182, 246)},
        {QStringLiteral("7"), QStringLiteral("居家"), QStringLiteral("品质生活 家居好物"),
         QColor(102, 187, 106)},
    };
    return categories;
}

const SampleCategory& featured()
{
    static const SampleCategory category{QStringLiteral("0"), QStringLiteral("精选"),
                                         QStringLiteral("今日必抢好货"), SampleArt::kAccent};
    return category;
}

QJsonArray records(const QList<SampleCategory>& categories, const SandboxContext& context)
{
    QJsonArray list;
    for (const SampleCategory& category : categories) {
        list.append(QJsonObject{
            {QStringLiteral("id"), category.id},
            {QStringLiteral("category_name"), category.name},
            {QStringLiteral("title"), category.title},
            {QStringLiteral("img1"), context.imageUrl(wideName(category))},
            {QStringLiteral("img2"), context.imageUrl(squareName(category))},
        });
    }
    return list;
}

void addPictures(ImageLibrary& images)
{
    // A copy, so the featured category can be put in front without touching the shared list; all()
    // itself never holds it.
    QList<SampleCategory> everyOne = all();
    everyOne.prepend(featured());
    for (const SampleCategory& category : std::as_const(everyOne)) {
        // The first character of the name is the big glyph on both pictures.
        const QString glyph = category.name.left(1);
        images.add(wideName(category), [category, glyph] {
            // The wide picture is labelled with the name plus "精选", so its tile reads like "女装精选".
            return SampleArt::categoryPicture(glyph, category.name + QStringLiteral("精选"), category.colour,
                                              {240, 200});
        });
        images.add(squareName(category), [category, glyph] {
            return SampleArt::categoryPicture(glyph, QStringLiteral("限时特惠"), category.colour, {240, 240});
        });
    }
}

} // namespace SampleCategories
