#pragma once

#include <QString>
#include <optional>

// What an order row's rebate label says, by the order's state: the amount once the rebate is
// credited or the order is void, an estimate ("约") while it is on its way, a wait notice while the
// amount is not fixed ("0"), and nothing for a state the app does not know. The coloured part is the
// end of the text.
struct OrderRebateText
{
    QString text;
    QString coloured;

    // unit: the stored "CustomUnit".
    static std::optional<OrderRebateText> of(const QString& is_daozhang, const QString& returnfb,
                                             const QString& unit);
    // The text as rich text, the coloured part in the accent colour at 15 points.
    QString html() const;

    bool operator==(const OrderRebateText&) const = default;
};
