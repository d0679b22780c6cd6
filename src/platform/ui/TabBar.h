#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class TabBarButton;
class TabBarItem;

// The 49-point bar at the bottom of a tab bar controller. It draws a button for each tab's item, in
// equal widths; other widgets may be laid over it (a screen's own bar), and its buttons removed.
// Besides its own hidden flag, the controller suppresses it while a pushed screen asks for that;
// it shows only when neither hides it.
class TabBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 49;

    explicit TabBar(QWidget* parent = nullptr);

    void setItems(const QList<TabBarItem*>& items);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    // The default buttons still in the bar, in tab order.
    QList<TabBarButton*> buttons() const;

    // The selected item's title colour.
    QColor tintColor() const { return tintColor_; }
    void setTintColor(const QColor& color);
    QColor unselectedItemTintColor() const { return unselectedTintColor_; }
    void setUnselectedItemTintColor(const QColor& color);
    QColor barTintColor() const { return barTintColor_; }
    void setBarTintColor(const QColor& color);
    QPixmap backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const QPixmap& image);
    bool isShadowHidden() const { return shadowHidden_; }
    void setShadowHidden(bool hidden);

    void setVisible(bool visible) override;
    // Whether the bar shows once its window does: neither hidden nor suppressed.
    bool isShowing() const { return !hiddenByOwner_ && !suppressed_; }
    bool isSuppressed() const { return suppressed_; }
    bool isHiddenByOwner() const { return hiddenByOwner_; }
    void setSuppressed(bool suppressed);

Q_SIGNALS:
    void itemTapped(int index);
    void visibilityChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void layoutButtons();
    void updateButtons();
    void applyVisibility(bool wasShowing);

    QList<QPointer<TabBarButton>> buttons_;
    int selectedIndex_ = -1;
    QColor tintColor_ = QColor(0, 122, 255);
    QColor unselectedTintColor_ = QColor(146, 146, 146);
    QColor barTintColor_ = QColor(248, 248, 248);
    QPixmap backgroundImage_;
    bool shadowHidden_ = false;
    // The top hairline stays above anything laid over the bar, as the phone draws it.
    QWidget* hairline_ = nullptr;
    bool hiddenByOwner_ = false;
    bool suppressed_ = false;
};
