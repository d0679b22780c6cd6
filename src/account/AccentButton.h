#pragma once

#include <QString>

class Button;
class QWidget;

// The account screens' wide action button ("登录", "退出登录"): a white title in the system font at
// 13 points on the accent colour, corners rounded by 8.
namespace AccentButton {

Button* create(QWidget* parent, const QString& title, int tag);

} // namespace AccentButton
