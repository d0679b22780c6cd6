/*
 * Assembles a complete HTML document. render() joins the escaped title, kBaseStyle followed by the
 * caller's style, and the body. It adds a script element only when a script is given. escaped()
 * and yuan() are the helpers pages use for user text and for prices.
 */
#include "sandbox/web/MobilePage.h"

namespace MobilePage {

namespace {
const QString kBaseStyle = QStringLiteral(R"css(
*{box-sizing:border-box;margin:0;padding:0;-webkit-tap-highlight-color:transparent}
html,body{background:#f4f4f4}
::-webkit-scrollbar{display:none}
body{font:14px/1.5 -apple-system,"PingFang SC","Noto Sans CJK SC","Microsoft YaHei",sans-serif;color:#333}
a{color:inherit;text-decoration:none}
img{display:block;max-width:100%}
.card{background:#fff;margin:10px;border-radius:10px;padding:14px}
.muted{color:#999;font-size:12px}
.btn{display:block;width:100%;height:44px;line-height:44px;border:0;border-radius:22px;font-size:16px;
 text-align:center;color:#fff;cursor:pointer}
.btn+.btn{margin-top:10px}
.btn.ghost{background:#fff;color:#666;border:1px solid #ddd}
)css");
} // namespace

QString render(const QString& title, const QString& style, const QString& body, const QString& script)
{
    QString page = QStringLiteral("<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
                                  "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1,"
                                  "maximum-scale=1,user-scalable=no\"><title>") +
                   escaped(title) + QStringLiteral("</title><style>") + kBaseStyle + style +
                   QStringLiteral("</style></head><body>") + body;
    // The script goes at the end of the body, after the markup it refers to.
    if (!script.isEmpty())
        page += QStringLiteral("<script>") + script + QStringLiteral("</script>");
    return page + QStringLiteral("</body></html>");
}

QString escaped(const QString& text)
{
    // toHtmlEscaped covers <, >, & and the double quote. The single quote is added so the text can
    // also sit inside single-quoted attribute values.
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

QString yuan(int cents)
{
    // Cents are split into whole yuan and a two-digit, zero-padded remainder: 5990 gives "¥59.90"
    // and 5 gives "¥0.05".
    return QStringLiteral("¥%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace MobilePage
