/*
 * Builds the HTML of the sign-in, refusal and answer pages on top of MobilePage. The sign-in page
 * shows one accent-coloured link per person and a cancel link. Each link goes through the sign-in
 * web view's answer address rather than straight to the app's redirect. Every text put into markup
 * is escaped first. answer and item are the URL helpers the routes use to build redirects and read
 * parameters.
 */
#include "sandbox/social/SocialSignInPage.h"

#include "platform/sdk/SignInWebViewController.h"
#include "sandbox/web/MobilePage.h"

namespace SocialSignInPage {

namespace {
QString style(const QString& accent)
{
    // The accent fills the single %1, the person buttons' background; for example, "#12b7f5" on
    // QQ's page.
    return QStringLiteral(
               "html,body{background:#fff}.app{text-align:center;margin:36px 0 20px}.app b{font-size:18px}"
               ".app p{color:#888;font-size:14px;margin:8px 0 0}"
               "a.person{display:flex;align-items:center;margin:12px 16px;padding:12px "
               "16px;border-radius:8px;"
               "background:%1;color:#fff;text-decoration:none;font-size:16px}"
               "a.person img{width:40px;height:40px;border-radius:20px;margin-right:14px;background:#fff}"
               "a.cancel{display:block;margin:24px 16px;padding:12px;text-align:center;color:#555;"
               "text-decoration:none;border:1px solid #ddd;border-radius:8px}")
        .arg(accent);
}

QString link(const QString& origin, const QUrl& answer)
{
    // The address is fully encoded, then HTML-escaped, so the query's & characters become entities
    // inside the href.
    return MobilePage::escaped(
        SignInWebViewController::answerAddress(QUrl(origin), answer).toString(QUrl::FullyEncoded));
}
} // namespace

QString html(const QString& origin, const QString& platformName, const QString& accent,
             const QList<Choice>& people, const QUrl& cancelled)
{
    QString body =
        QStringLiteral(
            "<div class=\"app\"><b>%1授权登录</b><p>省钱返利 申请使用你的昵称、头像和地区</p></div>")
            .arg(MobilePage::escaped(platformName));
    for (int i = 0; i < people.size(); ++i) {
        const Choice& person = people[i];
        // The index is filled on its own first, taking %1; the three-argument arg then fills %2 to
        // %4. The avatar address and nickname are escaped before they go into the markup.
        body += QStringLiteral("<a class=\"person\" id=\"person%1\" href=\"%2\"><img src=\"%3\" alt=\"\">"
                               "以 %4 的身份登录</a>")
                    .arg(i)
                    .arg(link(origin, person.answer), MobilePage::escaped(person.avatarUrl),
                         MobilePage::escaped(person.nickname));
    }
    body +=
        QStringLiteral("<a class=\"cancel\" id=\"cancel\" href=\"%1\">取消</a>").arg(link(origin, cancelled));
    return MobilePage::render(platformName + QStringLiteral("登录"), style(accent), body);
}

QUrl answer(const QUrl& redirect, const QList<std::pair<QString, QString>>& items)
{
    QUrl address = redirect;
    QUrlQuery query;
    // setQuery replaces any query the redirect already had, so only these items reach the app.
    query.setQueryItems(items);
    address.setQuery(query);
    return address;
}

QString item(const QUrlQuery& query, const char* key)
{
    // FullyDecoded turns percent escapes back into characters; for example, %3A%2F%2F in a
    // redirect comes back as ://.
    return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

QString answerPage(const QUrl& answer)
{
    // The answer is shown fully encoded, inside a command line for the running app to take.
    const QString address = answer.toString(QUrl::FullyEncoded);
    return MobilePage::render(
        QStringLiteral("返回应用"), {},
        QStringLiteral(
            "<div class=\"card\"><h2>返回省钱返利</h2><p>把这个地址交给正在运行的应用：</p>"
            "<pre style=\"white-space:pre-wrap;word-break:break-all\">rebate-client --open-url '%1'</pre>"
            "</div>")
            .arg(MobilePage::escaped(address)));
}

QString refusal(const QString& platformName, const QString& reason)
{
    // The reason is escaped before it goes into the refusal card.
    return MobilePage::render(platformName + QStringLiteral("登录"), {},
                              QStringLiteral("<div class=\"card\"><h2>授权失败</h2><p>%1</p></div>")
                                  .arg(MobilePage::escaped(reason)));
}

} // namespace SocialSignInPage
