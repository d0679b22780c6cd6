#pragma once

#include <functional>
#include <memory>

class ViewController;

// How a web page's bridge action "1" reaches the login screen. The account module builds that screen
// (the kit cannot depend on it) and fills in the factory at start-up; the screen it makes calls the
// block once the user has logged in, so that the page can reload with the new login.
class WebLoginRoute
{
public:
    using Factory = std::function<std::unique_ptr<ViewController>(std::function<void()> callBackBlock)>;

    static void setFactory(Factory factory);
    // Pushes the login screen, animated, on the screen's navigation stack; false (and a log line)
    // when there is no factory or no stack.
    static bool push(ViewController* screen, std::function<void()> callBackBlock);
};
