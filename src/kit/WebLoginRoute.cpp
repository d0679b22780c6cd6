/*
 * Keeps one login-screen factory in a function-local static, replaced wholesale by setFactory. On
 * push, it asks the factory for a screen that holds the caller's block and pushes that screen onto
 * the caller's navigation stack.
 */
#include "kit/WebLoginRoute.h"

#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"

namespace {
WebLoginRoute::Factory& factory()
{
    static WebLoginRoute::Factory installed;
    return installed;
}
} // namespace

void WebLoginRoute::setFactory(Factory factory)
{
    ::factory() = std::move(factory);
}

bool WebLoginRoute::push(ViewController* screen, std::function<void()> callBackBlock)
{
    NavigationController* navigation = screen->navigationController();
    // Both are checked before anything is built, so a missing stack never leads to a screen that
    // is made and then dropped.
    if (!factory() || !navigation) {
        Log::write(QStringLiteral("the web page's login was not opened: no login screen or no stack"));
        return false;
    }
    navigation->pushViewController(factory()(std::move(callBackBlock)), true);
    return true;
}
