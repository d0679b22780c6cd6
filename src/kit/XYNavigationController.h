#pragma once

#include "platform/ui/NavigationController.h"

// The navigation controller of every tab: a white, opaque bar with a plain black title.
class XYNavigationController : public NavigationController
{
    Q_OBJECT

public:
    using NavigationController::NavigationController;

protected:
    void viewDidLoad() override;
};
