#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <utility>

// The sign-in page of the WeChat or QQ stand-in, as the phone's app would show it: the app asking,
// one button per person who may sign in, each going to that person's answer, and "取消" going to the
// cancel answer. A button goes to "/connect/answer?address=ANSWER", which the app's sign-in screen
// takes in place of loading it; a desktop browser gets a page that says how to hand ANSWER to the
// app (rebate-client --open-url).
namespace SocialSignInPage {

struct Choice
{
    QString nickname;
    QString avatarUrl;
    QUrl answer;
};

QString html(const QString& origin, const QString& platformName, const QString& accent,
             const QList<Choice>& people, const QUrl& cancelled);
// The page of "/connect/answer" itself.
QString answerPage(const QUrl& answer);
// The redirect address with the items as its query: an answer. The items' values need no escaping.
QUrl answer(const QUrl& redirect, const QList<std::pair<QString, QString>>& items);
// An item of a request's query, decoded.
QString item(const QUrlQuery& query, const char* key);
// Shown for a request the stand-in cannot answer (an unknown app, no state).
QString refusal(const QString& platformName, const QString& reason);

} // namespace SocialSignInPage
