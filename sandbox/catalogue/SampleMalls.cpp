#include "sandbox/catalogue/SampleMalls.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/images/ImageLibrary.h"
#include "sandbox/images/SampleArt.h"

#include <QJsonObject>

namespace SampleMalls {

namespace {
struct Category
{
    // Plain C strings: the ids are ASCII and read as Latin-1, the names are UTF-8 literals and
    // read as UTF-8.
    const char* id;
    const char* name;
};

constexpr Category kCategories[] = {
    {"1", "综合商城"}, {"2", "服饰鞋包"}, {"3", "数码家电"}, {"4", "旅行生活"}};

const QList<SampleMall>& malls()
{
    // Built once, on first use, and kept for the rest of the program, so the pointers that byId
    // returns stay valid. Each mall's id begins with its category's digit.
    static const QList<SampleMall> all{
        {QStringLiteral("101"), QStringLiteral("1"), QStringLiteral("优选汇"),
         QStringLiteral("百万好货 天天低价"), QStringLiteral("8%"), QColor(0xe5, 0x39, 0x35)},
        {QStringLiteral("102"), QStringLiteral("1"), QStringLiteral("聚划购"),
         QStringLiteral("品牌直供 正品保障"), QStringLiteral("6.5%"), QColor(0xfb, 0x8c, 0x00)},
        {QStringLiteral("103"), QStringLiteral("1"), QStringLiteral("万家乐购"),
         QStringLiteral("家庭日用一站购齐"), QStringLiteral("5%"), QColor(0x43, 0xa0, 0x47)},
        {QStringLiteral("104"), QStringLiteral("1"), QStringLiteral("折扣岛"),
         QStringLiteral("限时折扣 每日上新"), QStringLiteral("12%"), QColor(0x8e, 0x24, 0xaa)},
        {QStringLiteral("105"), QStringLiteral("1"), QStringLiteral("好物仓"),
         QStringLiteral("工厂直发 省去中间商"), QStringLiteral("7%"), QColor(0x1e, 0x88, 0xe5)},
        {QStringLiteral("201"), QStringLiteral("2"), QStringLiteral("衣橱志"),
         QStringLiteral("当季新款 七天无理由"), QStringLiteral("15%"), QColor(0xd8, 0x1b, 0x60)},
        {QStringLiteral("202"), QStringLiteral("2"), QStringLiteral("步履鞋城"),
         QStringLiteral("运动休闲 全场包邮"), QStringLiteral("10%"), QColor(0x5d, 0x40, 0x37)},
        {QStringLiteral("203"), QStringLiteral("2"), QStringLiteral("行囊箱包"),
         QStringLiteral("出行好伴 轻便耐用"), QStringLiteral("9%"), QColor(0x00, 0x89, 0x7b)},
        {QStringLiteral("301"), QStringLiteral("3"), QStringLiteral("极客数码"),
         QStringLiteral("新品首发 以旧换新"), QStringLiteral("3%"), QColor(0x37, 0x47, 0x4f)},
        {QStringLiteral("302"), QStringLiteral("3"), QStringLiteral("家电港"),
         QStringLiteral("送装一体 三年质保"), QStringLiteral("2.5%"), QColor(0x30, 0x3f, 0x9f)},
        {QStringLiteral("401"), QStringLiteral("4"), QStringLiteral("云游旅行"),
         QStringLiteral("机票酒店 随心订"), QStringLiteral("4%"), QColor(0x03, 0x9b, 0xe5)},
        {QStringLiteral("402"), QStringLiteral("4"), QStringLiteral("花间鲜花"),
         QStringLiteral("同城速送 新鲜直达"), QStringLiteral("18%"), QColor(0xc2, 0x18, 0x5b)},
    };
    return all;
}
} // namespace

// Lists the rebate malls and their categories as JSON. The four categories and twelve malls are
// fixed tables, linked by each mall's categoryId. A mall's id names both its logo image
// ("mall-101") and its page request. Those names are used by mallRecords and also by addLogos and
// the mall page route, so the URLs written into the records meet the images and the page by name.
// byId gives the page route a way back from an id to its mall.
QJsonArray categoryRecords()
{
    QJsonArray records;
    for (const Category& category : kCategories) {
        records.append(QJsonObject{{QStringLiteral("scdg_fenlei_id"), QString::fromLatin1(category.id)},
                                   {QStringLiteral("scdg_fenlei"), QString::fromUtf8(category.name)}});
    }
    return records;
}

QJsonArray mallRecords(const QString& categoryId, const SandboxContext& context)
{
    QJsonArray records;
    for (const SampleMall& mall : malls()) {
        // The requested category is trimmed; the mall's own categoryId is compared as it is. An
        // unknown or empty category matches no mall and gives an empty array.
        if (mall.categoryId != categoryId.trimmed())
            continue;
        records.append(
            QJsonObject{{QStringLiteral("id"), mall.id},
                        {QStringLiteral("shop_name"), mall.name},
                        {QStringLiteral("scdg_logo"), context.imageUrl(logoName(mall))},
                        {QStringLiteral("scdg_dizhi"), QString(context.baseAddress() + pageRequest(mall))},
                        {QStringLiteral("scdg_bili"), mall.rebate},
                        {QStringLiteral("returnbili"), mall.rebate}});
    }
    return records;
}

const SampleMall* byId(const QString& id)
{
    // Exact match with no trimming; null when no mall has the id.
    for (const SampleMall& mall : malls()) {
        if (mall.id == id)
            return &mall;
    }
    return nullptr;
}

QString pageRequest(const SampleMall& mall)
{
    return QStringLiteral("mod=wap&act=mall&ctrl=shop&id=") + mall.id;
}

QString logoName(const SampleMall& mall)
{
    return QStringLiteral("mall-") + mall.id;
}

void addLogos(ImageLibrary& images)
{
    for (const SampleMall& mall : malls()) {
        images.add(logoName(mall), [mall] {
            // The logo is a 240×100 picture with the name's first character as its glyph and the
            // name as its label.
            return SampleArt::categoryPicture(mall.name.left(1), mall.name, mall.colour, QSize(240, 100));
        });
    }
}

} // namespace SampleMalls
