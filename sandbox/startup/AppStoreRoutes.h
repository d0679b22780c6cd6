#pragma once

class Router;

// The application store as the app sees it: the look-up "/lookup?id=…" that the version check asks
// (JSON "results" with "version" and "releaseNotes"; none for an unknown id) and the app's store page
// that "AppStoreUrl" names.
namespace AppStoreRoutes {

inline constexpr auto kAppleAppID = "1165813745";
inline constexpr auto kLookupPath = "/lookup";
inline constexpr auto kStorePage = "mod=store&act=app&ctrl=detail";

void install(Router& router);

} // namespace AppStoreRoutes
