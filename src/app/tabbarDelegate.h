#pragma once

class XYTabBar;

// Hears which button of the custom tab bar was chosen.
class tabbarDelegate
{
public:
    // The bar, the index of the button selected before (0 when none was) and of the chosen one.
    virtual void tabBarDidselectedButtonFromTo(XYTabBar* tabBar, int from, int to) = 0;

protected:
    ~tabbarDelegate() = default;
};
