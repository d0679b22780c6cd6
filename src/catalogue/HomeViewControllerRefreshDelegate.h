#pragma once

// Hears the home screen's pull-down.
class HomeViewControllerRefreshDelegate
{
public:
    virtual void Refresh(int page) = 0;

protected:
    ~HomeViewControllerRefreshDelegate() = default;
};
