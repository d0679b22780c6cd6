#pragma once

#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class ImageView;

// The first-launch guide: full-screen pages paged sideways, with page dots at the bottom. The pages are
// pictures given by name (the last one carries the completion button) or the views of given screens.
// Its look is set before its view loads; the completion block runs on every tap of the button. It
// hides the status bar while shown and never dismisses itself.
class XQNewFeatureVC : public ViewController
{
    Q_OBJECT

public:
    static constexpr int kPageControlHeight = 30;
    static constexpr int kDefaultButtonHeight = 40;
    static constexpr qreal kDefaultButtonWidthRatio = 0.6;
    // Added to the button's height; its bottom meets the top of the dots.
    static constexpr int kButtonExtraHeight = 20;

    explicit XQNewFeatureVC(QStringList imagesNameArray);
    explicit XQNewFeatureVC(std::vector<std::unique_ptr<ViewController>> controllersArray);

    const QStringList& imagesNameArray() const { return imagesNameArray_; }
    const QList<ViewController*>& controllersArray() const { return controllersArray_; }

    // Read once, when the view loads.
    QColor pageIndicatorTintColor() const { return pageIndicatorTintColor_; }
    // An invalid colour stands for the default grey.
    void setPageIndicatorTintColor(const QColor& color) { pageIndicatorTintColor_ = color; }
    bool pageControlHidden() const { return pageControlHidden_; }
    void setPageControlHidden(bool hidden) { pageControlHidden_ = hidden; }
    QString completeBtnTitle() const { return completeBtnTitle_; }
    void setCompleteBtnTitle(const QString& title) { completeBtnTitle_ = title; }
    QPixmap completeBtnBackgroundImage() const { return completeBtnBackgroundImage_; }
    void setCompleteBtnBackgroundImage(const QPixmap& image) { completeBtnBackgroundImage_ = image; }
    QPixmap completeBtnImage() const { return completeBtnImage_; }
    void setCompleteBtnImage(const QPixmap& image) { completeBtnImage_ = image; }
    // A button of the caller's in place of the guide's own, placed as the guide's; its size is kept
    // when it was given one. Its taps are the caller's to handle: only the guide's own button runs
    // the completion block.
    void setCompleteBtn(std::unique_ptr<QAbstractButton> button);
    // Read at every tap.
    void setCompleteBlock(std::function<void()> block) { completeBlock_ = std::move(block); }

    // Built with the pages; nullptr before, and when there is nothing to show.
    PageControl* pageControl() const { return pageControl_; }
    QAbstractButton* completeBtn() const;
    ScrollView* scrollView() const { return scrollView_; }
    // The page shown when the user began to drag.
    int fromePage() const { return fromePage_; }

    // The page whose dot is current at that horizontal offset: from half a page on, the next one.
    static int pageAt(int offsetX, int pageWidth);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    int numberOfPages() const;
    void buildScrollView();
    void showNothingToShow();
    void buildPageControl();
    void buildPicturePages();
    void buildScreenPages();
    void placeCompleteButton(ImageView* lastPage);
    std::unique_ptr<QAbstractButton> makeCompleteButton();
    QRect pageFrame(int index);

    void scrollViewDidScroll();
    void scrollViewWillBeginDragging();
    void scrollViewDidEndDecelerating();
    void completeBtnClick();

    QStringList imagesNameArray_;
    QList<ViewController*> controllersArray_;
    QColor pageIndicatorTintColor_;
    bool pageControlHidden_ = false;
    QString completeBtnTitle_;
    QPixmap completeBtnBackgroundImage_;
    QPixmap completeBtnImage_;
    std::unique_ptr<QAbstractButton> suppliedButton_;
    QPointer<QAbstractButton> completeBtn_;
    std::function<void()> completeBlock_;
    QPointer<ScrollView> scrollView_;
    QPointer<PageControl> pageControl_;
    int fromePage_ = 0;
};
