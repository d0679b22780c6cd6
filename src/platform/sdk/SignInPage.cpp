/*
 * Opens sign-in pages in one of two ways: through a replaceable opener kept in a function-local
 * static, or by presenting a navigation stack holding a SignInWebViewController over a screen.
 * answerToApp routes page answers back into the app through its open-URL entry.
 */
#include "platform/sdk/SignInPage.h"

#include "platform/foundation/Log.h"
#include "platform/sdk/SignInWebViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

namespace {
SignInPage::Opener& opener()
{
    static SignInPage::Opener instance;
    return instance;
}

// Follows presentedViewController from the key window's root down to the screen on top.
ViewController* topScreen()
{
    Window* window = Window::keyWindow();
    ViewController* top = window ? window->rootViewController() : nullptr;
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    return top;
}
} // namespace

namespace SignInPage {

void open(const QUrl& page, const QUrl& cancelled, Answered answered, ViewController* over)
{
    // A set opener takes the page entirely; no screen is presented.
    if (opener()) {
        opener()(page, cancelled, std::move(answered));
        return;
    }
    ViewController* parent = over ? over : topScreen();
    if (!parent) {
        Log::write(QStringLiteral("sign-in page not shown: no screen to show it over"));
        // With no screen to show it over, the handler still runs once, at once, with the cancel
        // answer.
        answered(cancelled);
        return;
    }
    parent->presentViewController(
        std::make_unique<NavigationController>(
            std::make_unique<SignInWebViewController>(page, cancelled, std::move(answered))),
        true);
}

void answerToApp(const QUrl& answer)
{
    if (!Application::shared().openURL(answer))
        Log::write(QStringLiteral("sign-in answer not taken: %1").arg(answer.scheme()));
}

void setOpener(Opener handler)
{
    opener() = std::move(handler);
}

} // namespace SignInPage
