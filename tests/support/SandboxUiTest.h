#pragma once

#include "support/SandboxProcess.h"
#include "support/UiTest.h"

// A screen test against a real rebate-sandbox on a free port, its pictures included: the client's
// base address points at it and the image cache starts empty.
class SandboxUiTest : public UiTest
{
protected:
    void SetUp() override;
    // Every subsystem's scenes, as the app registers them at start.
    static void registerEveryScene();
    // Logs a seeded user in as the login screen does; the token, or empty.
    static QString logIn(const QString& phone, const QString& password);

    SandboxProcess sandbox_;
};
