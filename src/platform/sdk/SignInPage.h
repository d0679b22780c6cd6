#pragma once

#include <QUrl>
#include <functional>

class ViewController;

// Where the sign-in stand-ins show their pages: a web screen presented over the screen the user
// sees (or over the given one). The page's answer goes to the handler once; leaving the page gives
// the cancel answer.
namespace SignInPage {

using Answered = std::function<void(const QUrl& answer)>;
using Opener = std::function<void(const QUrl& page, const QUrl& cancelled, Answered answered)>;

void open(const QUrl& page, const QUrl& cancelled, Answered answered, ViewController* over = nullptr);
// Answers of another app return through the app's open-URL entry, as on the phone.
void answerToApp(const QUrl& answer);
// Tests take the pages here in place of web screens; an empty opener restores them.
void setOpener(Opener opener);

} // namespace SignInPage
