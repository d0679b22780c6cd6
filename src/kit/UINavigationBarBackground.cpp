/*
 * Paints a coloured, titled overlay behind a navigation bar and takes it away again. The overlay
 * and its label are found again by object name among the bar's children, so no other state is
 * kept. setOverlay and setTitleLeble are the only places that give those names, and each discards
 * the widget it replaces. cnSetBackgroundColor builds the overlay on first use and recolours it on
 * every call. cnReset clears the bar's image and discards the overlay together with the label
 * inside it.
 */
#include "kit/UINavigationBarBackground.h"

#include "kit/NavigationBarOverlay.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Window.h"

#include <QLabel>

namespace UINavigationBar {

namespace {
const QString kOverlayName = QStringLiteral("navigationBarOverlay");
const QString kTitleName = QStringLiteral("navigationBarOverlayTitle");
constexpr int kStatusBarHeight = 20;

// A background image the bar draws instead of its colour: one clear point.
QPixmap clearImage()
{
    QPixmap pixmap(1, 1);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Unparenting at once, rather than waiting for the deferred delete, keeps findChild from answering
// the old widget for the rest of this event.
void discard(QWidget* widget)
{
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

void buildOverlay(NavigationBar* bar)
{
    bar->setBackgroundImage(clearImage());
    auto* view = new NavigationBarOverlay(bar);
    // The overlay reaches kStatusBarHeight above the bar's content: with a bar exactly kBarHeight
    // high, top is -20 and the overlay is kBarHeight + 20 high.
    const int top = bar->height() - NavigationBar::kBarHeight - kStatusBarHeight;
    view->setGeometry(0, top, Window::screenSize().width(), NavigationBar::kBarHeight + kStatusBarHeight);
    // The label below is made as the overlay's child, so setTitleLeble leaves its parent as it is.
    setOverlay(bar, view);
    auto* label = new QLabel(view);
    label->setGeometry(10, 30, view->width(), 20);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Font::systemFontOfSize(17));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    setTitleLeble(bar, label);
}
} // namespace

void cnSetBackgroundColor(NavigationBar* bar, const QColor& color, const QString& title)
{
    if (!overlay(bar))
        buildOverlay(bar);
    if (QLabel* label = titleLeble(bar))
        label->setText(title);
    QWidget* view = overlay(bar);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    view->setAutoFillBackground(true);
}

void cnReset(NavigationBar* bar)
{
    bar->setBackgroundImage(QPixmap());
    if (QLabel* label = titleLeble(bar))
        label->clear();
    // Deleting the overlay also deletes the title label inside it.
    setOverlay(bar, nullptr);
}

QWidget* overlay(const NavigationBar* bar)
{
    return bar->findChild<QWidget*>(kOverlayName, Qt::FindDirectChildrenOnly);
}

void setOverlay(NavigationBar* bar, QWidget* view)
{
    QWidget* old = overlay(bar);
    if (old && old != view)
        discard(old);
    if (!view)
        return;
    view->setObjectName(kOverlayName);
    if (view->parentWidget() != bar)
        view->setParent(bar);
    view->lower();
    view->show();
}

QLabel* titleLeble(const NavigationBar* bar)
{
    // Searches every descendant, not only direct children, since the label sits inside the
    // overlay.
    return bar->findChild<QLabel*>(kTitleName);
}

void setTitleLeble(NavigationBar* bar, QLabel* label)
{
    QLabel* old = titleLeble(bar);
    if (old && old != label)
        discard(old);
    if (!label)
        return;
    label->setObjectName(kTitleName);
    // A label that has a parent keeps it; a parentless one goes into the overlay, or straight into
    // the bar when there is no overlay yet.
    if (!label->parentWidget()) {
        QWidget* holder = overlay(bar);
        label->setParent(holder ? holder : static_cast<QWidget*>(bar));
    }
    // A label made inside an overlay already on screen stays hidden until shown.
    label->show();
}

} // namespace UINavigationBar
