/*
 * Turns a description dictionary into a screen and can show it. Without "storyboard" the object
 * comes from NSObject::objectWithDict; with it, the storyboard builds the scene named by
 * "className" and the dictionary then sets its properties. The push variant picks a host from the
 * key window's root and hands the screen to it.
 */
#include "kit/D3Generator.h"

#include "kit/NSObjectD3.h"
#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

namespace {
const QString kStoryboard = QStringLiteral("storyboard");
const QString kClassName = QStringLiteral("className");

std::unique_ptr<ViewController> asScreen(std::unique_ptr<QObject> object)
{
    // The built object may be any QObject; only a ViewController is kept.
    auto* screen = qobject_cast<ViewController*>(object.get());
    if (!screen)
        return nullptr;
    // The generic owner lets go only after the cast succeeds; on failure the unique_ptr deletes
    // the object on return.
    object.release();
    return std::unique_ptr<ViewController>(screen);
}
} // namespace

std::unique_ptr<ViewController> D3Generator::createViewControllerWithDict(const QVariantMap& dict)
{
    // Without a storyboard the whole dictionary, class name and properties alike, goes to
    // objectWithDict.
    if (!dict.contains(kStoryboard))
        return asScreen(NSObject::objectWithDict(dict));
    std::unique_ptr<ViewController> screen =
        Storyboard::instantiate(dict.value(kStoryboard).toString(), dict.value(kClassName).toString());
    // Properties are set only on a scene the storyboard actually built.
    if (screen)
        NSObject::setPropertiesWithDict(screen.get(), dict);
    return screen;
}

ViewController* D3Generator::createViewControllerWithDictAndPush(const QVariantMap& dict)
{
    std::unique_ptr<ViewController> screen = createViewControllerWithDict(dict);
    Window* window = Window::keyWindow();
    ViewController* root = window ? window->rootViewController() : nullptr;
    // With no window the built screen is freed on return; with no screen there is nothing to log.
    if (!screen || !root) {
        if (screen)
            Log::write(QStringLiteral("the described screen was not shown: no window"));
        return nullptr;
    }
    ViewController* host = root;
    // A tab controller with no selected tab keeps the root as the host.
    if (auto* tabs = qobject_cast<TabBarController*>(host))
        host = tabs->selectedViewController() ? tabs->selectedViewController() : host;
    if (auto* navigation = qobject_cast<NavigationController*>(host))
        navigation->pushViewController(std::move(screen), true);
    else
        host->presentViewController(std::move(screen), true);
    // Returns the root whether the screen was pushed onto a stack or presented.
    return root;
}
