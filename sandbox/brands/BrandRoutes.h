#pragma once

#include "sandbox/core/ApiReply.h"

class ApiRequest;
class ImageLibrary;
class Router;

// The brand sales: "act=api&ctrl=getDp" lists the brands of a "sort" (1 on sale now, 2 to come), ten
// to a page; the goods of one brand are "act=api&ctrl=getgoods" with "dp_id" and "dp_type" (0 taken
// as 1), whose goods start and end with their brand's sale.
namespace BrandRoutes {

void install(Router& router, ImageLibrary& images);
// The answer to a goods request that names a brand sale.
ApiReply brandGoods(const ApiRequest& request);

} // namespace BrandRoutes
