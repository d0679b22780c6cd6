#pragma once

class JsonValue;

// The service answers "success" in different forms by request family; each caller picks the test
// of its family.

// Every request not named below: the number 1 only, never the text "1".
bool isNumberOne(const JsonValue& success);
// Distribution requests ("act=fxapi&...") and the coupon-goods requests: the text "1" only.
bool isTextOne(const JsonValue& success);
// The start-up requests and the Taobao search: the number 1 or the text "1".
bool isNumberOrTextOne(const JsonValue& success);
// Flash-sale requests: any value whose text form is "1" (Times::checkIsSuccess).
bool isTextFormOne(const JsonValue& success);
