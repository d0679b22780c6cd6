#pragma once

#include "platform/ui/ViewController.h"

// The first scene, shown from the process start until start-up puts the tab shell in its place: the
// launch picture, under start-up's failure panel (LaunchFailureView) when start-up could not finish.
class LaunchSceneViewController : public ViewController
{
    Q_OBJECT

public:
    LaunchSceneViewController();

    // Starts drawing the launch picture for a screen of that size while the rest of the app starts.
    static void preparePicture(QSize screenSize);

protected:
    void loadView() override;
};
