#pragma once

#include <QString>

// What the "我的" tab writes from the profile cache and the server settings. A value that is not
// stored reads as the empty text, a figure as 0.
class MineTexts
{
public:
    static inline const QString kNoNickname = QStringLiteral("请设置您的昵称");
    static inline const QString kNoAlipay = QStringLiteral("未绑定支付宝，无法收到返利");
    static inline const QString kDefaultUnit = QStringLiteral("积分");

    // The cached nickname, or the prompt to set one.
    static QString nickname();
    static bool hasAlipay();
    // "支付宝: " and the bound account, or the warning that rebates cannot be paid out.
    static QString alipay();
    // The member level; as the tab shows it when it appears, followed by one space.
    static QString level(bool appearing);
    // The balance's unit: the "CustomUnit" setting unless it is blank.
    static QString unit();
    // The balance figure and its unit; the figure is the part drawn large.
    static QString balance();
    static QString balanceFigure();
    static QString accumulatedRebate();
    static QString promotionId();
    // The commission balance with two decimals, followed by "元".
    static QString commission();
    static QString likeCount();

private:
    // The cached text read as a single-precision number, with two decimals.
    static QString twoDecimals(const QString& key);
};
