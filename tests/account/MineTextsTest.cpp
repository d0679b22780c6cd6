/*
 * Checks the texts the account tab builds from cached user defaults. Each case stores a value, or
 * removes the key, through put, then calls one MineTexts function and compares what it returns.
 * Cases run in order against the same defaults, so every case sets its own key rather than relying
 * on an earlier one. The second test fixes the stored points figure and varies the cached unit. It
 * then clears both keys to see the bare fallback unit.
 */
#include "account/MineTexts.h"

#include "platform/foundation/UserDefaults.h"
#include "support/AppTest.h"

namespace {
// A key's stored text; nullptr leaves it out.
void put(const char* key, const char* value)
{
    // A null value removes the key instead of storing an empty string, so the table can tell an
    // absent key from a blank one, as the nickname and Alipay cases do.
    if (value)
        UserDefaults::standardUserDefaults().setObject(QString::fromUtf8(value), QString::fromLatin1(key));
    else
        UserDefaults::standardUserDefaults().removeObjectForKey(QString::fromLatin1(key));
}
} // namespace

class MineTextsTest : public AppTest
{
};

TEST_F(MineTextsTest, WhatTheTabWritesFromTheCache)
{
    struct Case
    {
        const char* key;
        const char* stored;
        // A std::function lets plain function pointers and lambdas that fix level's argument sit
        // in one table.
        std::function<QString()> text;
        const char* shown;
    };
    // level(true) appends one trailing space and level(false) returns the stored text as is.
    // commission always shows two decimals and falls back to 0.00 on text that does not parse.
    const Case cases[] = {
        {"nickname", "小明", &MineTexts::nickname, "小明"},
        {"nickname", "", &MineTexts::nickname, "请设置您的昵称"},
        {"nickname", nullptr, &MineTexts::nickname, "请设置您的昵称"},
        {"zfb_au", "zs@alipay.cn", &MineTexts::alipay, "支付宝: zs@alipay.cn"},
        {"zfb_au", "", &MineTexts::alipay, "未绑定支付宝，无法收到返利"},
        {"zfb_au", nullptr, &MineTexts::alipay, "未绑定支付宝，无法收到返利"},
        {"vip", "白银会员", [] { return MineTexts::level(true); }, "白银会员 "},
        {"vip", "白银会员", [] { return MineTexts::level(false); }, "白银会员"},
        {"vip", nullptr, [] { return MineTexts::level(false); }, ""},
        {"fcommission", "12.345", &MineTexts::commission, "12.35元"},
        {"fcommission", "7", &MineTexts::commission, "7.00元"},
        // Read as a single-precision number: 12.055 is a little above in single precision, below in double.
        {"fcommission", "12.055", &MineTexts::commission, "12.06元"},
        {"fcommission", "abc", &MineTexts::commission, "0.00元"},
        {"fcommission", nullptr, &MineTexts::commission, "0.00元"},
        {"returnmoney", "201.74", &MineTexts::accumulatedRebate, "我的累计返利201.74元"},
        {"returnmoney", nullptr, &MineTexts::accumulatedRebate, "我的累计返利0.00元"},
        {"tid", "100001", &MineTexts::promotionId, "推广ID:100001"},
        {"tid", nullptr, &MineTexts::promotionId, "推广ID:"},
        {"like_count", "3", &MineTexts::likeCount, "3"},
        {"like_count", nullptr, &MineTexts::likeCount, ""},
    };
    for (const Case& c : cases) {
        // The trace prints the key with its stored value, or (none) for a removed key, so a
        // failing row can be found.
        SCOPED_TRACE(std::string(c.key) + " = " + (c.stored ? c.stored : "(none)"));
        put(c.key, c.stored);
        EXPECT_EQ(c.text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(MineTextsTest, TheBalanceTakesTheServicesUnitUnlessItIsBlank)
{
    struct Case
    {
        const char* unit;
        const char* balance;
    };
    put("integral", "1669");
    // A missing, empty or whitespace-only unit all fall back to 积分, while balanceFigure stays the
    // bare number whatever the unit.
    for (const Case& c : {Case{"元", "1669元"}, Case{nullptr, "1669积分"}, Case{"", "1669积分"},
                          Case{"  \t", "1669积分"}, Case{"金币", "1669金币"}}) {
        SCOPED_TRACE(c.unit ? c.unit : "(none)");
        put("CustomUnit", c.unit);
        EXPECT_EQ(MineTexts::balance(), QString::fromUtf8(c.balance));
        EXPECT_EQ(MineTexts::balanceFigure(), QStringLiteral("1669"));
    }
    // With both keys gone, the balance is only the fallback unit, with no figure in front of it.
    put("integral", nullptr);
    put("CustomUnit", nullptr);
    EXPECT_EQ(MineTexts::balance(), QStringLiteral("积分"));
}
