/*
 * Gives views a 1-point border in a random colour through the border helpers, for one view or a
 * whole tree of them.
 */
#include "kit/UIViewDebug.h"

#include "kit/UIViewIBExtension.h"

#include <QRandomGenerator>
#include <QWidget>

namespace UIView {

void kr_markBorderWithRandomColor(QWidget* view)
{
    QRandomGenerator* random = QRandomGenerator::global();
    // bounded(255) yields 0 to 254, so each channel is random but never full.
    const auto component = [random] { return static_cast<int>(random->bounded(255)); };
    setBorderColor(view, QColor(component(), component(), component()));
    setBorderWidth(view, 1);
}

void kr_markBorderWithRandomColorRecursive(QWidget* view)
{
    kr_markBorderWithRandomColor(view);
    for (QWidget* subview : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        kr_markBorderWithRandomColorRecursive(subview);
}

} // namespace UIView
