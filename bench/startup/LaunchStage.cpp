/*
 * Builds the stage in member order: both folders and the QProcess exist before prepare starts the
 * sandbox in them. The destructor stops the sandbox and waits up to five seconds for it to end.
 */
#include "LaunchStage.h"

#include "ReturningLaunch.h"

#include <cstdio>

LaunchStage::LaunchStage()
    : baseUrl_(
          ReturningLaunch::prepare(sandbox_, sandboxData_.path(), clientData_.path()).value_or(QString()))
{
}

LaunchStage::~LaunchStage()
{
    sandbox_.kill();
    sandbox_.waitForFinished(5000);
}

bool LaunchStage::ready() const
{
    if (baseUrl_.isEmpty())
        return false;
    if (display_.name().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return false;
    }
    return true;
}
