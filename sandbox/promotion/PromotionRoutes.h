#pragma once

class ImageLibrary;
class Router;

// The promotion page's and the share texts' requests: "act=fxapi&ctrl=qrcode" (the token's user's
// promotion link "tg_url", the invitation page with the user's nickname and promotion id, and
// "qrcode_url", a QR code of that link served at "/fx/qrcode.png?link=…"), "act=api&ctrl=getShareInfo"
// (the share text and a share picture the sandbox draws), and the invitation requests (InvitationRoutes).
namespace PromotionRoutes {

inline constexpr auto kQrCodePath = "/fx/qrcode.png";

void install(Router& router, ImageLibrary& images);

} // namespace PromotionRoutes
