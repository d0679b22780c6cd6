/*
 * Builds the sample catalogue's raw material: one CategoryStock per category. Each stock lists
 * product templates with price ranges, name words, shop names, areas, colours and rate bounds. The
 * builders pick their colours by name from one shared palette. all() builds the seven stocks once
 * and keeps them for the program's life, and of() finds one by cid. Callers hold references into
 * that static list, which is const after it is built.
 */
#include "sandbox/goods/GoodsStock.h"

namespace GoodsStock {

namespace {
using S = ProductShape;

// Every literal here is UTF-8 source text, so it is decoded as UTF-8; a Latin-1 conversion would
// garble the Chinese words.
QString t(const char* text)
{
    return QString::fromUtf8(text);
}

// The same decoding for a whole list, keeping the given order.
QStringList texts(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* text : list)
        result.append(QString::fromUtf8(text));
    return result;
}

// The one table of named colours. It is a function-local static, so it is built on the first call
// and shared by every stock after that.
const QList<CategoryStock::Colour>& palette()
{
    static const QList<CategoryStock::Colour> all{
        {t("樱花粉"), QColor(247, 154, 178)}, {t("雾霾蓝"), QColor(110, 146, 190)},
        {t("奶白"), QColor(238, 229, 212)},   {t("燕麦色"), QColor(206, 184, 150)},
        {t("墨绿"), QColor(46, 105, 86)},     {t("酒红"), QColor(150, 36, 58)},
        {t("藏青"), QColor(40, 56, 100)},     {t("卡其"), QColor(186, 160, 108)},
        {t("香芋紫"), QColor(164, 136, 204)}, {t("柠檬黄"), QColor(242, 208, 74)},
        {t("薄荷绿"), QColor(126, 206, 172)}, {t("珊瑚橙"), QColor(246, 124, 96)},
        {t("经典黑"), QColor(52, 52, 58)},    {t("天空蓝"), QColor(84, 168, 228)},
        {t("正红"), QColor(204, 28, 44)},     {t("豆沙色"), QColor(184, 106, 106)},
        {t("枫叶红"), QColor(170, 44, 30)},   {t("星空灰"), QColor(92, 98, 112)},
        {t("珍珠白"), QColor(232, 232, 236)},
    };
    return all;
}

// Looks up each requested name in the palette and copies the match, so the result follows the
// argument order, not the palette's. A name missing from the palette is skipped silently, which
// would quietly shorten a category's colours.
QList<CategoryStock::Colour> colours(std::initializer_list<const char*> names)
{
    QList<CategoryStock::Colour> chosen;
    for (const char* name : names) {
        for (const CategoryStock::Colour& colour : palette()) {
            if (colour.name == QString::fromUtf8(name))
                chosen.append(colour);
        }
    }
    return chosen;
}

CategoryStock womenswear()
{
    // Fields follow CategoryStock's order: cid, product templates, prefixes, suffixes, shop names,
    // store word, areas, colours, close-up caption, jdPercent, then the rate bounds. Each template
    // holds a shape, name, label and the lowest and highest list price in yuan, here a dress at 89
    // to 399. The rate bounds 80 and 300 mean 8.0% to 30.0%.
    return {t("1"),
            {{S::Dress, t("碎花雪纺连衣裙"), t("连衣裙"), 89, 399},
             {S::Tshirt, t("纯棉短袖T恤"), t("T恤"), 39, 129},
             {S::Trousers, t("高腰阔腿牛仔裤"), t("牛仔裤"), 79, 259},
             {S::Hoodie, t("宽松连帽卫衣"), t("卫衣"), 89, 299},
             {S::Sneaker, t("透气百搭小白鞋"), t("小白鞋"), 99, 399},
             {S::Handbag, t("通勤单肩托特包"), t("托特包"), 129, 599}},
            texts({"法式复古", "简约百搭", "网红同款", "小个子", "温柔风", "ins风", "高级感", "清新"}),
            texts({"女夏季显瘦", "女2024新款", "女宽松百搭", "女学生韩版", "女收腰气质", "女春秋薄款"}),
            texts({"衣见倾心", "花间集", "简木良品", "暖阳"}),
            t("女装店"),
            texts({"浙江 杭州", "广东 广州", "浙江 湖州", "江苏 常熟"}),
            colours({"樱花粉", "雾霾蓝", "奶白", "燕麦色", "墨绿", "酒红", "香芋紫", "经典黑", "卡其"}),
            t("精选面料 做工考究"),
            6,
            80,
            300};
}

CategoryStock menswear()
{
    // Two templates share the Tshirt shape, so a shirt is drawn the same way as a T-shirt. Rates
    // run from 6.0% to 25.0%.
    return {t("2"),
            {{S::Tshirt, t("冰丝短袖POLO衫"), t("POLO衫"), 59, 199},
             {S::Hoodie, t("加绒连帽卫衣"), t("卫衣"), 99, 299},
             {S::Trousers, t("弹力修身休闲裤"), t("休闲裤"), 79, 259},
             {S::Sneaker, t("透气飞织跑步鞋"), t("跑步鞋"), 129, 499},
             {S::Tshirt, t("商务休闲长袖衬衫"), t("衬衫"), 89, 299},
             {S::Handbag, t("真皮商务手提公文包"), t("公文包"), 159, 599}},
            texts({"潮牌", "青年", "日系", "简约", "商务", "美式复古", "运动风", "纯色"}),
            texts({"男夏季", "男士2024新款", "男宽松", "男潮流百搭", "男学生", "男春秋款"}),
            texts({"型男志", "北纬30度", "木森", "行者"}),
            t("男装店"),
            texts({"福建 泉州", "浙江 杭州", "广东 广州", "江苏 苏州"}),
            colours({"藏青", "经典黑", "卡其", "墨绿", "雾霾蓝", "燕麦色", "酒红", "奶白"}),
            t("精选面料 做工考究"),
            8,
            60,
            250};
}

CategoryStock beauty()
{
    // The Lipstick, Bottle and Jar shapes each serve two products. Rates run from 15.0% to 45.0%,
    // the highest bounds of the seven.
    return {t("3"),
            {{S::Lipstick, t("丝绒雾面口红"), t("口红"), 59, 299},
             {S::Bottle, t("玻尿酸补水精华液"), t("精华液"), 99, 499},
             {S::Jar, t("烟酰胺亮肤面霜"), t("面霜"), 89, 399},
             {S::Bottle, t("氨基酸温和洗面奶"), t("洗面奶"), 39, 129},
             {S::Jar, t("轻薄控油散粉"), t("散粉"), 49, 199},
             {S::Lipstick, t("持久不脱色唇釉"), t("唇釉"), 49, 199}},
            texts({"大牌平替", "学生党", "敏感肌可用", "官方正品", "网红", "国货", "明星同款"}),
            texts({"保湿滋润", "持久不脱妆", "男女通用", "补水提亮", "温和不刺激", "礼盒装"}),
            texts({"花漾", "素颜研究所", "水光集", "初见"}),
            t("美妆店"),
            texts({"上海", "广东 广州", "浙江 杭州", "江苏 苏州"}),
            colours({"正红", "豆沙色", "枫叶红", "珊瑚橙", "樱花粉", "香芋紫", "薄荷绿", "酒红"}),
            t("质地细腻 温和亲肤"),
            10,
            150,
            450};
}

CategoryStock motherAndBaby()
{
    // Shapes are borrowed from other categories, with the third template drawn as a Tshirt and the
    // fifth as a Bottle. Rates run from 5.0% to 20.0%.
    return {t("4"),
            {{S::BabyBottle, t("宽口径PPSU奶瓶"), t("奶瓶"), 69, 259},
             {S::DiaperPack, t("超薄透气纸尿裤"), t("纸尿裤"), 79, 259},
             {S::Tshirt, t("纯棉婴儿连体衣"), t("连体衣"), 49, 169},
             {S::GiftBox, t("益智积木玩具"), t("积木"), 59, 299},
             {S::Bottle, t("婴儿洗发沐浴露"), t("沐浴露"), 39, 129},
             {S::Jar, t("宝宝护臀膏"), t("护臀膏"), 29, 99}},
            texts({"新生儿", "宝宝", "儿童", "婴幼儿", "进口原料", "无添加", "母婴推荐"}),
            texts({"0-3岁", "防胀气", "四季通用", "柔软亲肤", "母婴店同款", "大包装"}),
            texts({"贝贝乐", "小树苗", "暖宝", "萌芽"}),
            t("母婴店"),
            texts({"浙江 宁波", "广东 汕头", "上海", "浙江 义乌"}),
            colours({"樱花粉", "天空蓝", "薄荷绿", "柠檬黄", "奶白", "香芋紫"}),
            t("安全材质 宝宝放心"),
            12,
            50,
            200};
}

CategoryStock food()
{
    // The fifth template starts at 19 yuan, the lowest price of any stock. GiftBox serves two
    // products. Rates run from 10.0% to 30.0%.
    return {t("5"),
            {{S::SnackBag, t("每日坚果混合装"), t("坚果"), 39, 139},
             {S::SnackBag, t("手撕风干牛肉干"), t("牛肉干"), 29, 99},
             {S::GiftBox, t("零食大礼包"), t("大礼包"), 29, 129},
             {S::Jar, t("农家土蜂蜜"), t("蜂蜜"), 39, 159},
             {S::Bottle, t("0糖0脂气泡水"), t("气泡水"), 19, 69},
             {S::GiftBox, t("鲜花饼糕点礼盒"), t("糕点"), 39, 129}},
            texts({"网红", "办公室", "休闲", "云南特产", "新鲜", "独立小包装", "古法"}),
            texts({"整箱", "500g", "零食小吃", "年货送礼", "健康代餐", "量贩装"}),
            texts({"三只小馋猫", "味之源", "田园记", "好食光"}),
            t("零食铺"),
            texts({"安徽 芜湖", "云南 昆明", "内蒙古 呼和浩特", "福建 厦门"}),
            colours({"珊瑚橙", "柠檬黄", "酒红", "墨绿", "卡其", "天空蓝", "正红"}),
            t("精选原料 新鲜直达"),
            15,
            100,
            300};
}

CategoryStock digital()
{
    // Has the widest price span, the phone at 999 to 3999 yuan, and the lowest rates, 1.0% to
    // 8.0%. Its jdPercent is the largest of the seven.
    return {t("6"),
            {{S::Phone, t("5G全网通智能手机"), t("手机"), 999, 3999},
             {S::Headphones, t("主动降噪蓝牙耳机"), t("耳机"), 99, 699},
             {S::Watch, t("运动心率智能手表"), t("手表"), 199, 999},
             {S::PowerBank, t("22.5W快充充电宝"), t("充电宝"), 59, 199},
             {S::Headphones, t("头戴式电竞游戏耳机"), t("耳机"), 129, 599},
             {S::Watch, t("儿童定位电话手表"), t("电话手表"), 199, 699}},
            texts({"新品", "官方正品", "学生", "超长续航", "旗舰", "国产", "年度爆款"}),
            texts({"顺丰包邮", "全国联保", "大容量", "送充电器", "高清通话", "官方标配"}),
            texts({"极客派", "星河数码", "智享", "声悦"}),
            t("数码专营店"),
            texts({"广东 深圳", "广东 东莞", "江苏 南京", "上海"}),
            colours({"经典黑", "星空灰", "天空蓝", "珍珠白", "墨绿", "香芋紫"}),
            t("品质做工 性能强劲"),
            40,
            10,
            80};
}

CategoryStock home()
{
    // Rates run from 8.0% to 30.0%, the same bounds as womenswear.
    return {t("7"),
            {{S::Mug, t("陶瓷马克杯"), t("马克杯"), 29, 99},
             {S::Pillow, t("记忆棉护颈枕头"), t("枕头"), 59, 259},
             {S::Lamp, t("护眼LED台灯"), t("台灯"), 79, 299},
             {S::Bottle, t("316不锈钢保温杯"), t("保温杯"), 49, 199},
             {S::Pillow, t("珊瑚绒沙发抱枕"), t("抱枕"), 29, 99},
             {S::GiftBox, t("可折叠收纳箱"), t("收纳箱"), 29, 119}},
            texts({"北欧风", "ins风", "家用", "简约", "日式", "宿舍", "网红"}),
            texts({"家用大号", "送礼", "卧室", "多色可选", "加厚款", "办公室"}),
            texts({"木子", "暖居", "简居", "拾光"}),
            t("家居馆"),
            texts({"浙江 义乌", "广东 佛山", "江西 景德镇", "浙江 金华"}),
            colours({"奶白", "燕麦色", "薄荷绿", "雾霾蓝", "樱花粉", "柠檬黄", "墨绿"}),
            t("简约设计 品质生活"),
            15,
            80,
            300};
}
} // namespace

const QList<CategoryStock>& all()
{
    // Built on the first call. This order is the order callers iterate, and its first entry is the
    // fallback that of() returns.
    static const QList<CategoryStock> stocks{womenswear(), menswear(), beauty(), motherAndBaby(),
                                             food(),       digital(),  home()};
    return stocks;
}

const CategoryStock& of(const QString& cid)
{
    // A linear scan. Ids are compared exactly, so a padded or empty cid finds nothing.
    for (const CategoryStock& stock : all()) {
        if (stock.cid == cid)
            return stock;
    }
    // An unknown id gets the womenswear stock (cid "1") instead of an error, so a caller cannot
    // tell a miss from a match.
    return all().first();
}

} // namespace GoodsStock
