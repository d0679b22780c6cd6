#pragma once

#include <QString>

class ApiRequest;

// "mod=wap&act=yiyuanindex&ctrl=home": the one-yuan flash sale, a grid of goods at ¥1.00; a user
// who is not signed in is sent to the app's login first.
namespace WapYiyuanPage {

QString html(const ApiRequest& request);

} // namespace WapYiyuanPage
