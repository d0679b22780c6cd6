#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The pictures the real rebate-sandbox draws (480 x 480 PNGs of its sample goods, and its banners),
// for the stand-in shop to point its goods at. The sandbox runs as a process of its own, so that
// neither its drawing nor its memory counts against the app's; every picture is drawn before the
// first benchmark asks for it, as a real service has its pictures ready. The benchmark's child
// processes share their parent's sandbox through the environment.
class SandboxPictures
{
public:
    // Started and drawn on first use; stopped before the application goes.
    static const SandboxPictures& shared();

    ~SandboxPictures();
    SandboxPictures(const SandboxPictures&) = delete;
    SandboxPictures& operator=(const SandboxPictures&) = delete;

    // What went wrong, or empty when every picture is there.
    QString error() const { return error_; }
    // The good's picture: the sandbox's goods in turn, each good at an address of its own, so that no
    // cache of the app answers one good with another's picture.
    QString goodsPicture(int good) const;
    QString bannerPicture(int banner) const;
    // The smallest and largest goods picture in bytes, as the sandbox served them; 0 in a child,
    // which takes its parent's sandbox without asking.
    qsizetype smallestBytes() const { return smallestBytes_; }
    qsizetype largestBytes() const { return largestBytes_; }

private:
    SandboxPictures();
    void start();
    void drawAll();
    QString pictureUrl(const QString& name) const;

    QTemporaryDir data_;
    QProcess sandbox_;
    QString origin_;
    QString error_;
    qsizetype smallestBytes_ = 0;
    qsizetype largestBytes_ = 0;
};
