#pragma once

class Router;

// "/simulator/push?type=N&alert=TEXT" hands a notification to the app that runs on the data folder
// given by --notify-app, through the socket that `rebate-client --push` uses, for a demo: type 1
// opens the "超高返" pager, 2 the "9块9" pager and 3 the brand-sale list. It answers {"sent": bool}.
namespace SimulatorRoutes {
inline constexpr auto kPushPath = "/simulator/push";

void install(Router& router);
} // namespace SimulatorRoutes
