#pragma once

#include <QString>

// The second web address (scheme, host and "/?") of the order-message page that the Taobao orders
// pager loads hidden: the setting "orderMessageBaseUrl" (REBATE_ORDER_MESSAGE_BASE_URL), built in as
// rebate-sandbox's second origin, the port after its default one.
QString kOrderMessageBaseURL();

inline constexpr auto kDefaultOrderMessageBaseURL = "http://127.0.0.1:8611/?";
