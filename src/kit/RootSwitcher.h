#pragma once

#include <functional>

// Makes a new tab shell the window's root. Only the app can build the tab shell, so it fills in the
// handler at start-up; the screens that end in a new root (a login, a logout) call showMainInterface.
class RootSwitcher
{
public:
    static void setHandler(std::function<void()> handler);
    // Logs and does nothing while no handler is set.
    static void showMainInterface();
};
