#pragma once

#include "platform/ui/ViewController.h"
#include "support/UiTest.h"

// Screen tests that watch screens slide: animations on, driven by the manual clock.
class SlidingUiTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ViewController::setAnimationsEnabled(true);
    }

    void TearDown() override
    {
        ViewController::setAnimationsEnabled(false);
        UiTest::TearDown();
    }
};
