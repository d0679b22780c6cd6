#pragma once

#include "platform/ui/NavigationItem.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

// A segmented multi-page container: a segmented control in the navigation bar's title place, one
// segment per page, and the chosen page filling the view. Every page stays alive; only the chosen one
// is on screen. Built on the screen class the app's screens derive from (Base), which platform/ does
// not know; the pages are added by the screen before its view loads.
template <typename Base> class SegmentedPageController : public Base
{
public:
    SegmentedControl* segmentedControl() const { return control_; }
    int currentIndex() const { return current_; }
    ViewController* currentPage() const
    {
        const QList<ViewController*> pages = this->childViewControllers();
        return current_ < pages.size() ? pages.at(current_) : nullptr;
    }

    void showPage(int index)
    {
        current_ = index;
        if (control_)
            control_->setSelectedSegmentIndex(index);
        if (!this->isViewLoaded())
            return;
        const QList<ViewController*> pages = this->childViewControllers();
        for (int i = 0; i < pages.size(); ++i) {
            if (i != index && pages.at(i)->isViewLoaded())
                pages.at(i)->view()->hide();
        }
        if (ViewController* page = currentPage()) {
            placePage(page);
            page->view()->show();
            page->view()->raise();
        }
    }

protected:
    // Adds a page under its segment title.
    void addPage(std::unique_ptr<ViewController> page, const QString& title)
    {
        titles_.append(title);
        this->addChildViewController(std::move(page));
    }

    void viewDidLoad() override
    {
        Base::viewDidLoad();
        control_ = new SegmentedControl(titles_);
        control_->setObjectName(QStringLiteral("segmentedControl"));
        control_->resize(static_cast<int>(titles_.size()) * 80, 29);
        control_->setTintColor(tintColor_);
        control_->setBackgroundColor(Qt::white);
        control_->setSelectedSegmentIndex(current_);
        QObject::connect(control_, &SegmentedControl::valueChanged, this,
                         [this](int index) { showPage(index); });
        this->navigationItem()->setTitleView(control_);
    }

    void loadChildViews() override { showPage(current_); }
    void layoutChildViews() override
    {
        if (ViewController* page = currentPage())
            placePage(page);
    }

    void setSegmentTintColor(const QColor& color) { tintColor_ = color; }

private:
    void placePage(ViewController* page)
    {
        QWidget* pageView = page->view();
        if (pageView->parentWidget() != this->view())
            pageView->setParent(this->view());
        pageView->setGeometry(this->view()->rect());
    }

    QStringList titles_;
    QColor tintColor_ = Qt::blue;
    QPointer<SegmentedControl> control_;
    int current_ = 0;
};
