#pragma once

#include <QString>

class ApiRequest;

// Any other of the service's "mod=wap&…" pages: a title (known pages by name), some text, a link to
// the tutorial, and buttons that show a page alert, open the app's login through the bridge, and
// ask for a withdrawal, which answers "没有绑定支付宝，请先绑定".
namespace WapGenericPage {

QString html(const ApiRequest& request);
// The page's title: "会员等级" for "mod=wap&act=memgrade&ctrl=grade", "服务中心" for unknown pages.
QString titleOf(const QString& act, const QString& ctrl);

} // namespace WapGenericPage
