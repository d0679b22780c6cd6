#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// The "我的" tab's colours and its labels' look.
namespace MineStyle {

inline const QColor kAccent(244, 62, 121);
inline const QColor kGrey(0x99, 0x99, 0x99);
inline const QColor kDark(0x33, 0x33, 0x33);
inline const QColor kLine(0xee, 0xee, 0xee);
inline const QColor kTableBackground(239, 239, 244);
inline constexpr int kFigureSize = 25;

// Names the label (tests find it by name) and gives it the system font of the size and the colour.
void style(QLabel* label, const QString& name, qreal size, const QColor& color);
void setTextColor(QWidget* label, const QColor& color);
void setBackground(QWidget* view, const QColor& color);

} // namespace MineStyle
