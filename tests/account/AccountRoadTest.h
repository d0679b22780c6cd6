#pragma once

#include "service/JsonValue.h"
#include "support/SandboxUiTest.h"

#include <QVariantMap>

class CodeStepView;

// The base of the account roads against the real sandbox: signed requests of the test's own, and the
// verification code read from the sandbox's log as the user would read a message.
class AccountRoadTest : public SandboxUiTest
{
protected:
    // A signed request of the test's own, as the client sends it.
    JsonValue post(const QString& request, const QVariantMap& fields);
    // Asks for a code in the step, reads it from the sandbox's log and has it checked.
    void proveWithCode(CodeStepView* step, const QString& userName);
};
