/*
 * Checks that signing a request logs the name of every field and hides every personal value. It
 * uses a table of each request the app signs, with values a user could give. For each request it
 * builds the body, signs it with Times::signedFields, keeps only the log lines written since, and
 * checks each field. A second test passes single pieces, each a name followed by a value, to
 * SigningLog::describe to show how names are matched and which values appear.
 */
#include "service/SigningLog.h"

#include "service/Times.h"
#include "support/AppTest.h"

#include <QVariantMap>

namespace {
// One field of a request as the app fills it; `personal` values must never reach the log.
struct Field
{
    // The field name as sent, in Latin-1.
    const char* key;
    // An int or a string; Times::fieldText gives the text that the log is searched for.
    QVariant value;
    // True when the value must be masked; when false, the log must show key=value.
    bool personal;
};

struct Request
{
    // A label used only in SCOPED_TRACE.
    const char* what;
    QList<Field> fields;
};

// One token shared by many requests, so a single leak shows up in each of them.
const QVariant kToken = QStringLiteral("tok-5f3a9c");

// Every request the app signs, with the fields its screens fill in, and values a user could give.
const QList<Request>& requests()
{
    // Built once on first use and returned by reference. The body is a QVariantMap, so signing
    // sees the fields sorted by key whatever order they are listed in here.
    static const QList<Request> all{
        {"password login",
         {{"username", QStringLiteral("13912345678"), true},
          {"pwd", QStringLiteral("e10adc3949ba59abbe56e057f20f883e"), true}}},
        {"QQ login",
         {{"type", 1, false},
          {"openid", QStringLiteral("OPENID8F2A"), true},
          {"nickname", QStringLiteral("小明同学"), true},
          {"figureurl_qq_2", QStringLiteral("http://q.example/face/81.png"), true},
          {"user_address", QStringLiteral("浙江杭州"), true}}},
        {"Taobao login",
         {{"type", 2, false},
          {"taobaoid", QStringLiteral("TB7731"), true},
          {"user_nick_name_taobao", QStringLiteral("淘气包"), true},
          {"taobao_avatar_hd", QStringLiteral("http://tb.example/a/7731.png"), true}}},
        {"WeChat login",
         {{"type", 3, false},
          {"weixinid", QStringLiteral("WXID55Q"), true},
          {"weixin_screen_name", QStringLiteral("微信用户甲"), true},
          {"weixin_avatar_hd", QStringLiteral("http://wx.example/h/55.png"), true}}},
        {"code request",
         {{"username", QStringLiteral("13712340000"), true}, {"type", 1, false}, {"check", 1, false}}},
        {"code check",
         {{"username", QStringLiteral("13712340000"), true}, {"captch", QStringLiteral("482913"), true}}},
        {"registration",
         {{"username", QStringLiteral("13712340000"), true},
          {"pwd", QStringLiteral("25f9e794323b453885f5181f1b624d0b"), true},
          {"type", 1, false},
          {"tid", QStringLiteral("100042"), true}}},
        {"password reset",
         {{"username", QStringLiteral("reset@example.cn"), true},
          {"pwd", QStringLiteral("96e79218965eb72c92a549dd5a330112"), true}}},
        {"phone binding after a social login",
         {{"tid", QStringLiteral("100077"), true},
          {"phone", QStringLiteral("15811112222"), true},
          {"token", kToken, true}}},
        {"profile update",
         {{"nickname", QStringLiteral("省钱达人"), true},
          {"email", QStringLiteral("a+b@example.cn"), true},
          {"address", QStringLiteral("浙江省杭州市西湖区"), true},
          {"phone", QStringLiteral("13800138000"), true},
          {"token", kToken, true}}},
        {"avatar upload", {{"img", QStringLiteral("/9j/4AAQSkZJRgABAQ"), true}, {"token", kToken, true}}},
        {"Alipay binding",
         {{"zfb_au", QStringLiteral("zhangsan@alipay.example"), true},
          {"realname", QStringLiteral("张三"), true},
          {"token", kToken, true}}},
        {"feedback", {{"content", QStringLiteral("返利一直没有到账"), true}, {"token", kToken, true}}},
        {"profile", {{"token", kToken, true}}},
        {"messages", {{"token", kToken, true}, {"type", 2, false}}},
        {"area", {{"id", QStringLiteral("330106"), true}}},
        {"order record",
         {{"oid", QStringLiteral("(    286540193726184011)"), true}, {"token", kToken, true}}},
        {"lost order claim",
         {{"token", kToken, true}, {"t", 1, false}, {"oid", QStringLiteral("286540193726184028"), true}}},
        {"orders", {{"token", kToken, true}, {"o_type", 1, false}, {"statu", 2, false}, {"p", 3, false}}},
        {"distribution list", {{"token", kToken, true}, {"p", 2, false}, {"t", 1, false}}},
        {"home goods",
         {{"sort", 1, false},
          {"type", 1, false},
          {"p", 4, false},
          {"token", kToken, true},
          {"cid", QStringLiteral("12"), false}}},
        {"categories", {{"Type", 4, false}}},
        {"category children", {{"id", QStringLiteral("4417"), true}}},
        {"goods pager",
         {{"sort", 2, false},
          {"type", 1, false},
          {"p", 1, false},
          {"cid", QStringLiteral("8"), false},
          {"price1", 10, false},
          {"price2", 99, false},
          {"keyword", QStringLiteral("孕妇装"), true},
          {"token", kToken, true}}},
        {"product list",
         {{"sort", 6, false},
          {"page_no", 2, false},
          {"start_price", 12, false},
          {"end_price", QStringLiteral("80"), false},
          {"keyword", QStringLiteral("3 成人纸尿裤"), true},
          {"token", kToken, true},
          {"mall_item", QStringLiteral("true"), false},
          {"page_size", 20, false}}},
        {"foot print", {{"goodsid", QStringLiteral("5201314"), false}, {"token", kToken, true}}},
        {"my goods", {{"p", 1, false}, {"token", kToken, true}}},
        {"shop rebates", {{"type", 3, false}, {"token", kToken, true}}},
        {"brand sale list", {{"p", 1, false}, {"sort", 2, false}, {"cate_id", QString(), false}}},
        {"brand sale",
         {{"dp_id", QStringLiteral("31"), false},
          {"p", 1, false},
          {"dp_type", 1, false},
          {"token", kToken, true}}},
        {"flash-sale goods",
         {{"time_", QStringLiteral("10:00"), false}, {"p", 1, false}, {"num", 10, false}}},
        {"coupon goods",
         {{"p", 1, false},
          {"num", 10, false},
          {"cid", QStringLiteral("3"), false},
          {"type", 1, false},
          {"sort", 0, false},
          {"keyword", QStringLiteral("防晒霜"), true},
          {"start_price", QStringLiteral("5"), false},
          {"end_price", QStringLiteral("50"), false},
          {"is_tmall", 1, false}}},
        {"coupon goods detail", {{"gid", QStringLiteral("5201314"), false}}},
        {"shake", {{"token", kToken, true}}},
        {"invitations", {{"p", 2, false}, {"token", kToken, true}}},
    };
    return all;
}
} // namespace

class SigningLogTest : public AppTest
{
protected:
    void SetUp() override
    {
        // Runs the base set-up first, as an overriding gtest SetUp must, then fixes the clock.
        AppTest::SetUp();
        // A time stamp of ones and zeros, which no personal value of the table is part of.
        clock().setNow(1000000000'000);
    }
};

// Signing any request the app sends names each of its fields in the log and shows the values of
// the non-personal ones, never a personal one.
TEST_F(SigningLogTest, EveryRequestsLogNamesItsFieldsAndShowsNoPersonalValue)
{
    for (const Request& request : requests()) {
        SCOPED_TRACE(request.what);
        QVariantMap body;
        for (const Field& field : request.fields)
            body.insert(QString::fromLatin1(field.key), field.value);
        // Records the log length so that only lines written by this signing are inspected, not
        // lines from earlier requests.
        const int before = int(logLines().size());
        Times::signedFields(body);
        // Lines are joined with newlines, so a key=value pair cannot match across two lines.
        const QString log = logLines().mid(before).join(u'\n');
        for (const Field& field : request.fields) {
            SCOPED_TRACE(field.key);
            const QString key = QString::fromLatin1(field.key);
            // The value is turned into text the same way signing does, so an int such as 2 is
            // searched for as "2".
            const QString value = Times::fieldText(field.value);
            // Even a personal field's name must appear; only its value is hidden.
            EXPECT_TRUE(log.contains(key)) << log.toStdString();
            if (field.personal)
                EXPECT_FALSE(log.contains(value)) << log.toStdString();
            else
                EXPECT_TRUE(log.contains(key + u'=' + value)) << log.toStdString();
        }
    }
}

// A piece is read by the longest field name it starts with, and a value that is not a plain number,
// time or flag stays hidden even under an open name; a piece of no known field is not even named.
TEST_F(SigningLogTest, PiecesAreReadByTheirLongestNameAndOnlyPlainValuesShow)
{
    struct Case
    {
        const char* piece;
        const char* shown;
    };
    // The longest known name wins, so "phone13800138000" is read as phone and "page_no3" as
    // page_no, not as p plus a value. Names are case-sensitive, so "Type4" shows as Type=4. A
    // value that is not plain, such as "abc" or "1 OR 1=1", leaves only the name, and a piece with
    // no known name shows as "***".
    for (const Case& c :
         {Case{"p12", "p=12"}, Case{"phone13800138000", "phone"}, Case{"pwdabc", "pwd"},
          Case{"page_no3", "page_no=3"}, Case{"typeabc", "type"}, Case{"Type4", "Type=4"},
          Case{"time_10:00", "time_=10:00"}, Case{"p1 OR 1=1", "p"}, Case{"secret42", "***"}}) {
        SCOPED_TRACE(c.piece);
        // describe takes a list of pieces; with one piece it returns only that piece's shown text.
        EXPECT_EQ(SigningLog::describe({QString::fromUtf8(c.piece)}), QString::fromUtf8(c.shown));
    }
    // shownValue masks by name: keyword is hidden even when its value is a plain number, while p
    // shows its value.
    EXPECT_EQ(SigningLog::shownValue(QStringLiteral("keyword"), QStringLiteral("12")), QStringLiteral("***"));
    EXPECT_EQ(SigningLog::shownValue(QStringLiteral("p"), QStringLiteral("3")), QStringLiteral("3"));
}
