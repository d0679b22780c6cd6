#pragma once

#include <QList>
#include <QString>
#include <memory>

class ViewController;

// A text row of the profile screen: its name, the cached key it shows, what it shows in the accent
// colour when that key holds the empty text (a key never stored shows nothing), and the screen a tap
// opens (none: no tap and no arrow).
struct ProfileRow
{
    QString left;
    QString key;
    QString placeholder;
    std::unique_ptr<ViewController> (*open)() = nullptr;
};

// The rows of the profile screen below the avatar: the nickname, then the account section.
namespace ProfileRows {

ProfileRow nickname();
const QList<ProfileRow>& account();

struct Shown
{
    QString text;
    bool placeholder = false;
};
Shown rightText(const ProfileRow& row);

} // namespace ProfileRows
