#pragma once

#include <QString>

class Router;

// "act=api&ctrl=setideasBox": keeps the "content" a user sends, with the user of "token" when there
// is one (an empty token is an anonymous opinion), and prints it for the person running the sandbox:
// "feedback from 13800138000: 希望多一些京东商品". A blank or overlong text is refused.
namespace FeedbackRoutes {

inline constexpr qsizetype kLongestContent = 2000;

// The console line, with line breaks shown as "\n" so that one opinion is one line.
QString line(const QString& from, const QString& content);
void install(Router& router);

} // namespace FeedbackRoutes
