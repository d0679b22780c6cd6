#pragma once

#include "RecordingController.h"
#include "platform/ui/Unwind.h"

#include <functional>

// A screen that only hosts the screen it hands its page to, as the trade page does: it shows that
// screen over itself (from its viewDidLoad, or later), is never to be seen itself while it hosts, and
// goes back below once it is uncovered again.
class HostingController : public RecordingController
{
public:
    using RecordingController::RecordingController;

    // Shows the hosted screen over this one.
    std::function<void(HostingController* host)> showHosted;
    // Whether it shows the hosted screen as its view loads; otherwise host() does.
    bool showsOnLoad = true;

    bool isSeenThrough() const override { return true; }
    void host()
    {
        hosting_ = true;
        showHosted(this);
    }

protected:
    void viewDidLoad() override
    {
        RecordingController::viewDidLoad();
        if (showsOnLoad)
            host();
    }

    void viewDidAppear(bool animated) override
    {
        RecordingController::viewDidAppear(animated);
        if (hosting_ && Unwind::isUncovered(this))
            Unwind::returnBelow(this, false);
    }

private:
    bool hosting_ = false;
};
