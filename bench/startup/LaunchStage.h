#pragma once

#include "VirtualDisplay.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// What every benchmark that launches the real app stands on: the sandbox in a folder of its own, a
// data folder that makes the launch a returning one, and a private X server.
class LaunchStage
{
public:
    LaunchStage();
    ~LaunchStage();
    LaunchStage(const LaunchStage&) = delete;
    LaunchStage& operator=(const LaunchStage&) = delete;

    // Whether the sandbox and the X server both started (what did not is said on the error output).
    bool ready() const;
    QString baseUrl() const { return baseUrl_; }
    QString sandboxDir() const { return sandboxData_.path(); }
    QString clientDir() const { return clientData_.path(); }
    const VirtualDisplay& display() const { return display_; }

private:
    QTemporaryDir sandboxData_;
    QTemporaryDir clientData_;
    QProcess sandbox_;
    QString baseUrl_;
    VirtualDisplay display_;
};
