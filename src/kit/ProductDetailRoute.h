#pragma once

#include <QString>
#include <functional>
#include <memory>

class ViewController;

// How any screen reaches the coupon goods detail page. The catalogue builds that page (the kit cannot
// depend on it) and fills in the factory at start-up.
class ProductDetailRoute
{
public:
    using Factory = std::function<std::unique_ptr<ViewController>(
        const QString& goodsId, const QString& couponDes, const QString& couponUrl)>;

    static void setFactory(Factory factory);
    // Pushes the detail page, animated, on the screen's navigation stack; false (and a log line) when
    // there is no factory or no stack.
    static bool push(ViewController* screen, const QString& goodsId, const QString& couponDes,
                     const QString& couponUrl);
};
