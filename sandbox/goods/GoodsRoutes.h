#pragma once

class ImageLibrary;
class Router;

// The coupon goods requests, the coupons' pages and every good's pictures.
namespace GoodsRoutes {

// "mod=appapi&act=yhq_goods&ctrl=goodsdetail" and "mod=appapi&act=yhq_goods&ctrl=yhq_goodslist", both
// signed, "success" the text "1"; the coupon page "mod=wap&act=coupon&ctrl=take", unsigned.
void install(Router& router, ImageLibrary& images);

} // namespace GoodsRoutes
