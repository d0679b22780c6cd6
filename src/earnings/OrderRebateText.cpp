/*
 * Builds an order row's rebate label from the order's state text, the rebate amount and its unit,
 * then renders it as rich text with a coloured tail. html relies on coloured always being the end
 * of text, which every case in of keeps.
 */
#include "earnings/OrderRebateText.h"

std::optional<OrderRebateText> OrderRebateText::of(const QString& is_daozhang, const QString& returnfb,
                                                   const QString& unit)
{
    const QString amount = returnfb + unit;
    // Credited or void orders show the bare amount, all of it coloured.
    if (is_daozhang == QStringLiteral("已到账") || is_daozhang == QStringLiteral("订单失效"))
        return OrderRebateText{amount, amount};
    if (is_daozhang != QStringLiteral("未到账") && is_daozhang != QStringLiteral("待付款"))
        return std::nullopt;
    // Only the exact text "0" counts as not yet fixed; "0.00" falls through to an estimate.
    if (returnfb == QStringLiteral("0")) {
        const QString wait = QStringLiteral("返利待确认收货后确认");
        return OrderRebateText{wait, wait};
    }
    // Returnfb "3.5" with unit "元" gives text "约3.5元" and coloured "3.5元".
    return OrderRebateText{QStringLiteral("约") + amount, amount};
}

QString OrderRebateText::html() const
{
    // Cuts the coloured tail off the text; for the wait notice both are equal, so plain is empty
    // and the whole notice is coloured.
    const QString plain = text.left(text.size() - coloured.size());
    return plain.toHtmlEscaped() + QStringLiteral("<span style=\"color:#f43e79;font-size:15px\">") +
           coloured.toHtmlEscaped() + QStringLiteral("</span>");
}
