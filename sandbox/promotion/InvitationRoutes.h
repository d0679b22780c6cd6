#pragma once

class ImageLibrary;
class Router;

// The invite page's requests, from the distribution tree: "act=api&ctrl=getmyself" (the token's user's
// commissions as "returnintegral" and the friends invited as "count"), "act=api&ctrl=getpic" (the
// page's picture, drawn here), "act=api&ctrl=getExtendtopthree" (the three users who invited most) and
// "act=api&ctrl=getFirendOrder" (the orders of the user's team, ten a page by "p", "fcommission" a
// number).
namespace InvitationRoutes {

void install(Router& router, ImageLibrary& images);

} // namespace InvitationRoutes
