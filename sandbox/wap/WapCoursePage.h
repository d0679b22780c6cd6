#pragma once

#include <QString>

class ApiRequest;

// "mod=wap&act=help&ctrl=course": the beginner's tutorial, how a purchase earns its rebate.
namespace WapCoursePage {

QString html(const ApiRequest& request);

} // namespace WapCoursePage
