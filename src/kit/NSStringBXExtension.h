#pragma once

#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QTimeZone>

class QFont;

// Checks and texts for forms and lists: phone numbers, e-mail addresses, resident identity numbers,
// money amounts and how long ago something happened.
namespace NSString {

// A mainland mobile number of the 13, 15 (not 154), 17 and 18 ranges: eleven digits, nothing else.
bool isValidateMobile(const QString& text);
// True when the text holds no space (U+0020); other blanks do not count.
bool validateContainsSpace(const QString& text);
bool validateEmail(const QString& text);

// Identity numbers of 15 or 18 characters; only the length decides where the fields are, the digits
// are not checked. The age is in whole calendar years against this year in the zone, "未知" when the
// number has no year or the age is negative or 200 or more.
QString ageFromIDCard(const QString& idCard, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "yyyy.MM.dd", or "未知".
QString birthdayFromIDCard(const QString& idCard);
// "男" or "女" by the sequence digit, the empty text for another length.
QString sexFromIDCard(const QString& idCard);

// The box the text takes in the font, wrapped within the width and cut at the height.
QSizeF sizeWithFont(const QString& text, const QFont& font, QSizeF maxSize);

// Thousands separators and two decimals, half a cent rounding up: 1234567.891 is "1,234,567.89".
QString stringWithMoneyAmount(double amount);

// How long before `to` the time `from` lies: "刚刚", "12 秒前", "3 分钟前" ... "2 年前" (a month of
// 30 days, a year of 365).
QString stringIntervalFrom(const QDateTime& from, const QDateTime& to);

} // namespace NSString
