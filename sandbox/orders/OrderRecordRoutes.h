#pragma once

#include <QtGlobal>

class Router;

// "mod=appapi&act=tborder&ctrl=record": the buy page and the cart record the orders of a finished
// trade ("oid", at most kMostOrdersPerRecord of them) for the user of "token"; the answer's
// "success" is the number 1 and its "data" says how many orders were new: {"added": 2}.
namespace OrderRecordRoutes {

// A trade ends with a handful of orders; more is refused with "订单号过多".
inline constexpr qsizetype kMostOrdersPerRecord = 100;

void install(Router& router);

} // namespace OrderRecordRoutes
