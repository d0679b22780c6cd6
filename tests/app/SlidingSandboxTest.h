#pragma once

#include "platform/ui/ViewController.h"
#include "support/SandboxUiTest.h"

// The app's own screens against the sandbox with their slides on, driven by the manual clock.
class SlidingSandboxTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        registerEveryScene();
        ViewController::setAnimationsEnabled(true);
    }

    void TearDown() override
    {
        ViewController::setAnimationsEnabled(false);
        SandboxUiTest::TearDown();
    }
};
