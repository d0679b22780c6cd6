#include "account/ALBBLoginVC.h"

#include "account/ALBBLoginReport.h"
#include "platform/foundation/MainQueue.h"
#include "platform/sdk/TradeLoginService.h"

// The login is presented over this page, so it waits until the page is on screen.
void ALBBLoginVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    MainQueue::async(this, [this] { showLogin(); });
}

void ALBBLoginVC::showLogin()
{
    TradeLoginService& service = TradeLoginService::shared();
    if (service.isLogin()) {
        ALBBLoginReport::loggedIn(service.session());
        return;
    }
    // The service calls only the blocks that are set.
    service.showLogin(this, loginSuccessCallback_, loginFailedCallback_);
}

bool ALBBLoginVC::didFinishLaunchingWithOptions()
{
    ALBBLoginReport::watchSessionState();
    return true;
}
