#pragma once

#include <QString>

// The service's base address (scheme, host and "/?") and the three-character signing salt. Both
// are settings whose built-in values match the local rebate-sandbox.
QString kServiceBaseURL();
QString kSignSalt();

inline constexpr auto kDefaultServiceBaseURL = "http://127.0.0.1:8610/?";
inline constexpr auto kDefaultSignSalt = "kLq";
