/*
 * Keeps the detail page factory in a function-local static that setFactory replaces and push
 * reads; each push builds a new page with the three values and passes it to the screen's
 * navigation stack.
 */
#include "kit/ProductDetailRoute.h"

#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"

namespace {
ProductDetailRoute::Factory& factory()
{
    static ProductDetailRoute::Factory installed;
    return installed;
}
} // namespace

void ProductDetailRoute::setFactory(Factory factory)
{
    ::factory() = std::move(factory);
}

bool ProductDetailRoute::push(ViewController* screen, const QString& goodsId, const QString& couponDes,
                              const QString& couponUrl)
{
    // The screen itself must not be null; it is dereferenced before any check.
    NavigationController* navigation = screen->navigationController();
    // Both checks come before the factory is called, so no page is built that could not be pushed.
    if (!factory() || !navigation) {
        Log::write(QStringLiteral("the goods detail was not opened: no detail page or no stack"));
        return false;
    }
    navigation->pushViewController(factory()(goodsId, couponDes, couponUrl), true);
    return true;
}
