#pragma once

#include <QString>

class ApiRequest;

// "mod=wap&act=jd&ctrl=item&id=SKU": a JD good's page, shown in the app's own web page rather than
// the trade SDK; buying there is only announced by page alerts.
namespace WapJdItemPage {

QString html(const ApiRequest& request);

} // namespace WapJdItemPage
