/*
 * Checks that RequestKey reduces a query to its mod, act and ctrl parameters in that fixed order,
 * and that it tells which families answer success as text rather than as a number.
 */
#include "sandbox/core/RequestKey.h"

#include <gtest/gtest.h>

TEST(RequestKey, NamesARequestByModActAndCtrlAlone)
{
    struct Case
    {
        const char* query;
        const char* key;
    };
    // Order in the query does not matter, any other parameter such as token or t is dropped, and
    // an empty mod is left out of the key.
    for (const Case& c : {Case{"act=api&ctrl=getIcon", "act=api&ctrl=getIcon"},
                          Case{"ctrl=getIcon&act=api", "act=api&ctrl=getIcon"},
                          Case{"act=api&ctrl=is_app&token=abc", "act=api&ctrl=is_app"},
                          Case{"mod=appapi&act=appset&ctrl=getset", "mod=appapi&act=appset&ctrl=getset"},
                          Case{"mod=&act=duomai&ctrl=get&t=1", "act=duomai&ctrl=get"},
                          Case{"mod=appapi&act=dgmiaosha", "mod=appapi&act=dgmiaosha"}}) {
        EXPECT_EQ(RequestKey::fromString(QLatin1String(c.query)).text(), QLatin1String(c.key)) << c.query;
    }
    // act alone is not a valid key, but mod with act is, even without ctrl.
    EXPECT_FALSE(RequestKey::fromString(QStringLiteral("act=api")).isValid());
    // The flash sale's sessions are asked for by a module's act alone.
    EXPECT_TRUE(RequestKey::fromString(QStringLiteral("mod=appapi&act=dgmiaosha")).isValid());
}

TEST(RequestKey, DistributionAndCouponGoodsFamiliesAnswerTheTextOne)
{
    struct Case
    {
        const char* request;
        SuccessType type;
    };
    // yhq_goods answers text only under mod=appapi; the same act without mod answers a number.
    for (const Case& c : {Case{"act=fxapi&ctrl=getfxinfo", SuccessType::Text},
                          Case{"mod=appapi&act=yhq_goods&ctrl=goodsdetail", SuccessType::Text},
                          Case{"act=yhq_goods&ctrl=goodsdetail", SuccessType::Number},
                          Case{"act=api&ctrl=getIcon", SuccessType::Number},
                          Case{"mod=appapi&act=appset&ctrl=getset", SuccessType::Number}}) {
        EXPECT_EQ(RequestKey::fromString(QLatin1String(c.request)).familySuccessType(), c.type) << c.request;
    }
}
