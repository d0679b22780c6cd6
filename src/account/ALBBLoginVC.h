#pragma once

#include "platform/sdk/TradeResult.h"
#include "platform/sdk/TradeSession.h"
#include "platform/ui/ViewController.h"

#include <functional>

// A bare trial of the trade SDK's login: on load it shows the session when there is one, else the
// login over itself with its two blocks, which nobody sets (a login then ends silently).
class ALBBLoginVC : public ViewController
{
    Q_OBJECT

public:
    void setLoginSuccessCallback(std::function<void(const TradeSession&)> block)
    {
        loginSuccessCallback_ = std::move(block);
    }
    void setLoginFailedCallback(std::function<void(const TradeError&)> block)
    {
        loginFailedCallback_ = std::move(block);
    }

    void showLogin();
    static bool didFinishLaunchingWithOptions();

protected:
    void viewDidLoad() override;

private:
    std::function<void(const TradeSession&)> loginSuccessCallback_;
    std::function<void(const TradeError&)> loginFailedCallback_;
};
