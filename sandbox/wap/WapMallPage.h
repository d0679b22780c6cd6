#pragma once

#include <QString>

class ApiRequest;

// A rebate mall's own mobile page ("mod=wap&act=mall&ctrl=shop&id=N"): its banner, its rebate and how
// a purchase through it earns the rebate.
namespace WapMallPage {
QString html(const ApiRequest& request);
} // namespace WapMallPage
