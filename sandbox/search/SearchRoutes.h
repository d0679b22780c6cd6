#pragma once

class Router;

// The search screens' requests: the hot keywords "act=api&ctrl=getkeyword" and the Taobao search
// "act=atbapi&ctrl=getgoods" over the sample catalogue, both signed.
namespace SearchRoutes {

void install(Router& router);

} // namespace SearchRoutes
