/*
 * Builds the frame shared by the account pages. It extends WapStyle's stylesheet with the account
 * styles, wraps the page with the bridge script, and fills it with either the caller's body or a
 * log-in prompt. render calls the body function only when a profile was found, so a body always
 * has a user. figures lays out a row of value-over-caption cells for those bodies to include.
 */
#include "sandbox/wap/WapAccountPage.h"

#include "sandbox/wap/WapStyle.h"
#include "sandbox/web/MobilePage.h"

namespace WapAccountPage {

namespace {
QString css()
{
    // These rules are appended after the shared stylesheet, so they override WapStyle rules of
    // equal specificity.
    return WapStyle::css() + QStringLiteral(R"css(
.hero .big{font-size:34px;font-weight:600;margin-top:6px;display:block}
.meter{height:8px;border-radius:4px;background:#ffe1eb;overflow:hidden;margin:10px 0 6px}
.meter i{display:block;height:100%;background:#f43e79}
.row{display:flex;justify-content:space-between;padding:11px 0;border-bottom:1px solid #f3f3f3;font-size:14px}
.row:last-child{border-bottom:0}.row span{color:#999;font-size:12px;display:block;margin-top:2px}
.row .plus{color:#f43e79;font-weight:600}.row .minus{color:#333;font-weight:600}
.levels{display:flex;text-align:center}.levels div{flex:1;font-size:12px;color:#999}
.levels b{display:block;font-size:14px;color:#222;margin-bottom:2px}.levels .now b{color:#f43e79}
.field{display:flex;align-items:center;border-bottom:1px solid #f3f3f3;padding:10px 0;font-size:14px}
.field label{flex:none;width:80px;color:#666}.field input{flex:1;border:0;font-size:16px;outline:0}
/* a phone's number field has no spin arrows */
.field input{-webkit-appearance:none;appearance:textfield}
.field input::-webkit-inner-spin-button,.field input::-webkit-outer-spin-button{-webkit-appearance:none;margin:0}
.field span{flex:1;min-width:0;overflow-wrap:anywhere}
.note{color:#f5a623;font-size:12px;margin-top:8px}
)css");
}

// Shown in place of the body when the token names no user; the button calls openLogin() in the
// page.
QString loginFirst()
{
    return QStringLiteral("<div class=\"hero pink\"><h1>请先登录</h1><p>登录后查看您的账户</p></div>"
                          "<div class=\"actions\"><button class=\"btn pink\" id=\"login\" type=\"button\" "
                          "onclick=\"openLogin()\">立即登录</button></div>");
}
} // namespace

QString render(const QString& title, const std::optional<ProfileLookup>& found, const Body& body)
{
    return MobilePage::render(title, css(), found ? body(*found) : loginFirst(), WapStyle::bridgeScript());
}

// Example: {("12.50", "账户余额(元)")} gives one cell, <div><b>12.50</b><span>账户余额(元)</span></div>,
// inside the rewards card. Values and captions are inserted as given.
QString figures(const QList<std::pair<QString, QString>>& valueAndCaption)
{
    QString cells;
    for (const auto& [value, caption] : valueAndCaption)
        cells += QStringLiteral("<div><b>%1</b><span>%2</span></div>").arg(value, caption);
    return QStringLiteral("<div class=\"card rewards\">%1</div>").arg(cells);
}

} // namespace WapAccountPage
