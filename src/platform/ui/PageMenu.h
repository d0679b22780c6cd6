#pragma once

#include "platform/ui/ViewController.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>

class Button;
class ScrollView;

// A title bar over paged child screens: one title per child, named by the child's title, an underline
// under the selected one, and the pages side by side in a horizontally paged scroll view below it. A
// mostly sideways drag over a page moves the pages with the finger (a mostly vertical one is the list
// under it), and on release they slide to the nearer page, which becomes the selected one, as a tap on
// its title does at once. A page loads its view the first time it comes into view; at rest only the
// selected one is shown. Children added after the view loaded show once refreshDisplay() rebuilds the
// bar.
class PageMenu : public ViewController
{
    Q_OBJECT

public:
    static constexpr int kDefaultMenuHeight = 40;
    static inline const QString kTitleBarName = QStringLiteral("pageMenuTitleBar");
    static inline const QString kTitleName = QStringLiteral("pageMenuTitle");
    static inline const QString kPagerName = QStringLiteral("pageMenuPager");

    PageMenu();

    QFont titleFont() const { return titleFont_; }
    void setTitleFont(const QFont& font) { titleFont_ = font; }
    int menuHeight() const { return menuHeight_; }
    void setMenuHeight(int height) { menuHeight_ = height; }
    QColor selectionIndicatorColor() const { return indicatorColor_; }
    void setSelectionIndicatorColor(const QColor& color) { indicatorColor_ = color; }
    // On, the pages run under the title bar from the top of the view; off, they start below it.
    bool isFullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }

    // Rebuilds the title bar from the children's titles and shows the page at the index (the first
    // page when there is none there). Only that page loads its view.
    void refreshDisplay(int index = 0);
    int selectedIndex() const { return selectedIndex_; }
    // An index outside the pages is ignored.
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;
    QList<Button*> titleButtons() const { return titleButtons_; }

protected:
    void loadView() override;
    void loadChildViews() override;
    void layoutChildViews() override;
    QList<ViewController*> appearanceChildren() const override;

private:
    void rebuildTitles();
    void select(int index);
    void showSelectedView();
    // Shows the pages that the pager's frame reaches, loading them when they first come; hides the rest.
    void showPagesInView();
    void placePage(int index);
    void pagerSettled();
    void placeIndicator();
    QRect pageRect() const;

    QFont titleFont_;
    int menuHeight_ = kDefaultMenuHeight;
    QColor indicatorColor_ = Qt::red;
    bool fullScreen_ = true;
    int selectedIndex_ = -1;
    QPointer<ScrollView> titleBar_;
    QPointer<ScrollView> pager_;
    QPointer<QWidget> indicator_;
    QList<Button*> titleButtons_;
};
