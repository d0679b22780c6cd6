#pragma once

#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QColor>
#include <QList>
#include <memory>

class NavigationController;
class ProfileCell;
class ProfileViewController;
class ViewController;

// The profile screen and the screens it opens, against a scripted service: the user "tok-1" is
// logged in, the profile request answers kProfile and every update is accepted unless a test says
// otherwise.
class ProfileScreenFixture : public UiTest
{
protected:
    static const QByteArray kProfile;
    static const QByteArray kAccepted;

    void SetUp() override;
    // Lets the replies still on their way arrive: one failing after the server has gone would show
    // its error in the next test.
    void TearDown() override;

    // The profile screen as the root of a navigation stack, its first refresh answered.
    ProfileViewController* openProfile();
    // A screen alone at the root of a navigation stack, loaded.
    template <typename Screen> Screen* openAlone(std::unique_ptr<Screen> screen)
    {
        Screen* raw = screen.get();
        openRoot(std::move(screen));
        return raw;
    }
    // The screen on top once the navigation has settled.
    ViewController* top();
    // Leaves the top screen by its back button.
    void goBack();

    // The requests of that string sent so far, oldest first.
    QList<ScriptedServer::Request> sent(const QString& requestString) const;
    // Waits until that many requests of the string have been sent; the last of them.
    const ScriptedServer::Request* waitForSent(const QString& requestString, int count);
    // Lets replies and queued work run for a moment, so that what must not happen has had its chance.
    static void settle();

    ProfileCell* row(const QString& left);
    // Writes a picture file into the test's folder.
    QString pictureFile(const QString& name, const QColor& colour) const;
    // Taps the avatar, takes the album from the sheet and picks the file in the album's dialog.
    void chooseAvatar(const QString& path);

    ScriptedServer server;
    NavigationController* nav = nullptr;

private:
    void openRoot(std::unique_ptr<ViewController> screen);
};
