#pragma once

#include "platform/ui/NavigationBarLook.h"
#include "platform/ui/NavigationItem.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class BarButton;
class QLabel;

// The navigation bar: 44 points of title and items below the status bar, its background reaching up
// behind the status bar (64 points in all), as on iOS. It shows the item of the screen on top, with a
// back button when there is a screen to go back to and the item neither hides it nor has left items.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBarHeight = 44;
    static constexpr int kHeight = 64;

    explicit NavigationBar(QWidget* parent = nullptr);
    ~NavigationBar() override;

    QColor tintColor() const { return look_.tintColor; }
    void setTintColor(const QColor& color);
    // The background; an invalid colour gives the bar style's own.
    QColor barTintColor() const { return look_.barTintColor; }
    void setBarTintColor(const QColor& color);
    bool isTranslucent() const { return look_.translucent; }
    void setTranslucent(bool translucent);
    BarStyle barStyle() const { return look_.barStyle; }
    void setBarStyle(BarStyle style);
    // Drawn instead of the background colour when set.
    QPixmap backgroundImage() const { return look_.backgroundImage; }
    void setBackgroundImage(const QPixmap& image);
    // The line under the bar: a null image gives the default hairline.
    QPixmap shadowImage() const { return look_.shadowImage; }
    void setShadowImage(const QPixmap& image);
    bool isShadowHidden() const { return look_.shadowHidden; }
    void setShadowHidden(bool hidden);
    // An invalid colour gives the bar style's own (black, or white on the black bar).
    QColor titleColor() const;
    void setTitleColor(const QColor& color);
    QFont titleFont() const { return look_.titleFont; }
    void setTitleFont(const QFont& font);
    const NavigationBarLook& look() const { return look_; }
    void setLook(const NavigationBarLook& look);

    void setTopItem(NavigationItem* item, bool showsBackButton, const QString& backTitle);
    NavigationItem* topItem() const { return item_; }
    // The title text as shown (empty while a title view shows).
    QString titleText() const;
    QLabel* titleLabel() const { return titleLabel_; }
    BarButton* backButton() const { return backButton_; }
    // What shows where the bar is clear: for a screen laid out below the bar, its stack's own
    // background, which the bar carries with it as it slides. An invalid colour leaves the bar clear.
    void setBackdrop(const QColor& backdrop);

Q_SIGNALS:
    void backButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void colourTitle();
    void layoutItems();
    void releaseHolder();
    int placeRow(const QList<QWidget*>& widgets, int edge, bool fromLeft) const;
    void placeTitle(int left, int right);
    QColor backgroundColor() const;
    int stripTop() const { return height() - kBarHeight; }

    QLabel* titleLabel_;
    BarButton* backButton_;
    QPointer<NavigationItem> item_;
    QPointer<QWidget> holder_;
    bool showsBackButton_ = false;
    NavigationBarLook look_;
    QColor backdrop_;
};
