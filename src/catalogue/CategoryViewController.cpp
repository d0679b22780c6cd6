/*
 * Runs the category tab in two requests. viewDidLoad asks for the top categories. On success
 * categoriesArrived stores them, builds the search field, the label column and the grid, and asks
 * for the first category's children, which childrenArrived puts into dataArray_ for the grid. A
 * label tap rescales the labels, scrolls the column and animates the accent marker; only when that
 * animation finishes is the tapped category's children list requested. categoryName_ follows the
 * tapped label and decides the category word the product list receives.
 */
#include "catalogue/CategoryViewController.h"

#include "catalogue/CatagoryProductCell.h"
#include "catalogue/ProductListViewController.h"
#include "catalogue/SearchViewController.h"
#include "catalogue/XYCategoryLable.h"
#include "kit/SuperViewController.h"
#include "kit/TapGesture.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/foundation/Guarded.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLabel>
#include <algorithm>

namespace {
const QColor kAccent(244, 62, 121);
const QColor kRail(223, 223, 223);
const QColor kLabelText(35, 44, 50);
constexpr int kTabBarHeight = 49;
constexpr int kBarsHeight = 64;
constexpr int kRailWidth = 3;
constexpr int kMarkerHeight = 22;
// The marker sits beside the middle of its label.
constexpr int kMarkerTop = 28;
// Only the selected label gets this scale; labelClick sets every other label to 0.
constexpr double kSelectedScale = 0.8;

XYNetworkAPI& api()
{
    return XYNetworkAPI::sharedManager();
}

void colour(QWidget* view, const QColor& background)
{
    view->setAutoFillBackground(true);
    QPalette colours = view->palette();
    colours.setColor(QPalette::Window, background);
    view->setPalette(colours);
}
} // namespace

CategoryViewController::CategoryViewController()
{
    setTitle(QStringLiteral("逛逛"));
}

// The characters are looked for anywhere in the name. "女装" is passed on as it stands, while "家居"
// gives an empty string.
QString CategoryViewController::productListCategoryId(const QString& categoryName)
{
    const bool gender =
        categoryName.contains(QStringLiteral("男")) || categoryName.contains(QStringLiteral("女"));
    return gender ? categoryName : QString();
}

// With 10 labels 70 high in a 400-high column, index 5 gives 385 − 200 = 185. Index 9 gives 465,
// clamped to the end at 700 − 400 = 300. Index 0 gives −165, clamped to 0. A column taller than
// its content always gets 0.
int CategoryViewController::columnOffsetFor(int index, int labelCount, int columnHeight)
{
    const int centre = index * kLabelHeight + kLabelHeight / 2;
    const int end = std::max(0, labelCount * kLabelHeight - columnHeight);
    return std::clamp(centre - columnHeight / 2, 0, end);
}

void CategoryViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    colour(view(), Qt::white);
    // Created before anything loads because labelClick starts it on every tap.
    lineMove_ = new ClockAnimation(this);
    loadCategoryNameMethod();
}

void CategoryViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    SuperViewController::applyBarLook(*this);
}

// ---------------------------------------------------------------- requests

void CategoryViewController::loadCategoryNameMethod()
{
    Hud::progress().show();
    // A failure removes the spinner and cancels every pending request, not just this one. The
    // column and the grid are built only on success, so after a failure neither exists.
    api().postResultWithParameter(
        Times::signedFields({{QStringLiteral("Type"), kCategoryType}}), kCategoriesRequest,
        [this](const JsonValue& reply) { categoriesArrived(reply); },
        [](const QString&) {
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}

void CategoryViewController::categoriesArrived(const JsonValue& reply)
{
    // On an error reply the HUD shows the server's msg text and nothing is built.
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        Hud::progress().showError(reply[QStringLiteral("msg")].text());
        return;
    }
    categoryDataArray_ = ModelMapper::listFrom<XYTitleModel>(reply[QStringLiteral("data")].raw());
    categoryNameArray_.clear();
    for (const XYTitleModel& category : std::as_const(categoryDataArray_))
        categoryNameArray_.append(category.category_name);
    // Stops before any layout is built, because initCategoryColumn calls labels_.first() and needs
    // at least one label.
    if (categoryNameArray_.isEmpty()) {
        Hud::progress().showError(kNoMoreText);
        return;
    }
    categoryName_ = categoryNameArray_.first();
    Hud::progress().dismiss();
    // initView must run before initCollectionView: the grid's top comes from lineView_, which
    // initSearchField creates. The children request goes out before the grid is built, which is
    // why childrenArrived checks collectionView_.
    initView(categoryNameArray_);
    loadRightDateMethod(categoryDataArray_.first().id.toLongLong());
    initCollectionView();
}

void CategoryViewController::loadRightDateMethod(qint64 categoryId)
{
    Hud::progress().show();
    api().postResultWithParameter(
        Times::signedFields({{QStringLiteral("id"), categoryId}}), kChildrenRequest,
        [this](const JsonValue& reply) { childrenArrived(reply); },
        [](const QString&) {
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}

void CategoryViewController::childrenArrived(const JsonValue& reply)
{
    // Unlike the top-category error path, this one also cancels every pending request.
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        Hud::progress().dismiss();
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    // Each reply replaces the tiles rather than adding to them.
    dataArray_ = ModelMapper::listFrom<CategoryListModel>(reply[QStringLiteral("data")].raw());
    if (collectionView_)
        collectionView_->reloadData();
    // An empty result still reloads the grid first, so the previous category's tiles are cleared
    // before the notice.
    if (dataArray_.isEmpty())
        Hud::progress().showInfo(kNoMoreText);
    else
        Hud::progress().dismiss();
}

// ---------------------------------------------------------------- layout

void CategoryViewController::initView(const QStringList& names)
{
    initSearchField();
    initCategoryColumn(names);
}

void CategoryViewController::initSearchField()
{
    const int width = Window::screenSize().width();
    auto* field = new ImageView(ImageLibrary::named(QStringLiteral("goodbg")), view());
    field->setObjectName(QStringLiteral("searchField"));
    field->setGeometry(5, 5, width - 10, 28);
    field->setUserInteractionEnabled(true);
    auto* icon = new ImageView(ImageLibrary::named(QStringLiteral("cgf_search")), field);
    icon->setGeometry(12, 5, 21, 21);
    auto* prompt = new QLabel(QStringLiteral("请输入商品关键字"), field);
    // The icon's right() is 32, so the prompt starts at 33 + 10 = 43 and leaves 65 points of the
    // field unused.
    prompt->setGeometry(icon->geometry().right() + 1 + 10, 0, field->width() - 65, field->height());
    prompt->setFont(Font::systemFontOfSize(15));
    prompt->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    new TapGesture(field, [this] { OnTapTitleView(); });
    field->show();

    lineView_ = new ImageView(ImageLibrary::named(QStringLiteral("member_line1")), view());
    // The field's bottom() is 32, so this one-point line sits at y 38.
    lineView_->setGeometry(0, field->geometry().bottom() + 1 + 5, width, 1);
    lineView_->show();
}

void CategoryViewController::initCategoryColumn(const QStringList& names)
{
    const int height = Window::screenSize().height();
    const int count = static_cast<int>(names.size());
    categoryScrollView_ = new ScrollView(view());
    categoryScrollView_->setObjectName(QStringLiteral("categoryScrollView"));
    // The column starts at 38 + 1 + 10 = 49. On a 667-high screen it is 667 − 49 − 38 − 64 = 516
    // high.
    categoryScrollView_->setGeometry(0, lineView_->geometry().bottom() + 1 + 10, kColumnWidth,
                                     height - kTabBarHeight - lineView_->y() - kBarsHeight);
    categoryScrollView_->setShowsHorizontalScrollIndicator(false);
    categoryScrollView_->setShowsVerticalScrollIndicator(false);
    QWidget* content = categoryScrollView_->contentView();
    for (int i = 0; i < count; ++i) {
        auto* label = new XYCategoryLable(content);
        label->setObjectName(QStringLiteral("categoryLabel%1").arg(i));
        label->setWordWrap(true);
        label->setText(names.at(i));
        label->setGeometry(15, kLabelHeight * i, 40, kLabelHeight);
        label->setFont(Font::systemFontOfSize(14));
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, kLabelText);
        label->setPalette(colours);
        // i is captured by value, so each label reports its own index.
        new TapGesture(label, [this, i] { labelClick(i); });
        labels_.append(label);
    }
    // Safe only because categoriesArrived returns early on an empty name list.
    labels_.first()->setScale(kSelectedScale);
    categoryScrollView_->setContentSize(QSize(kColumnWidth, kLabelHeight * count));

    auto* rail = new QWidget(content);
    colour(rail, kRail);
    // The rail runs a full screen height past the last label.
    rail->setGeometry(kColumnWidth - kRailWidth, 0, kRailWidth, kLabelHeight * count + height);
    line_ = new QWidget(content);
    line_->setObjectName(QStringLiteral("line"));
    colour(line_, kAccent);
    // The marker starts at y 26, but a tap moves it to label.y + 28. Tapping the first label
    // therefore still slides it down by 2 points.
    line_->setGeometry(kColumnWidth - kRailWidth, kMarkerTop - 2, kRailWidth, kMarkerHeight);
    categoryScrollView_->show();
}

void CategoryViewController::initCollectionView()
{
    const QSize screen = Window::screenSize();
    const int width = screen.width() - kColumnWidth - 10;
    CollectionViewFlowLayout layout;
    // On a 375-wide screen the grid is 375 − 80 − 10 = 285 wide, so each tile is 75 wide and 105
    // high.
    layout.itemSize = QSizeF(width / 3.0 - 20, width / 3.0 + 10);
    layout.sectionInset = QMarginsF(10, 5, 10, 1);
    // Near-zero spacing; only the section insets separate the tiles.
    layout.minimumLineSpacing = 0.001;
    layout.minimumInteritemSpacing = 0.001;
    const int top = lineView_->geometry().bottom() + 1 + 10;
    // The grid starts at y 49, like the column. Its height subtracts the line's end (39) rather
    // than its own top, giving 667 − 39 − 49 − 64 = 515.
    collectionView_ = new CollectionView(
        QRect(kColumnWidth + 10, top, width,
              screen.height() - (lineView_->geometry().bottom() + 1) - kTabBarHeight - kBarsHeight),
        layout, view());
    collectionView_->setObjectName(QStringLiteral("collectionView"));
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->registerClass<CatagoryProductCell>(CatagoryProductCell::kReuseIdentifier);
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
    collectionView_->reloadData();
    collectionView_->show();
}

// ---------------------------------------------------------------- taps

void CategoryViewController::labelClick(int index)
{
    // An index outside the labels is ignored, so categoryName_ and the column are left as they
    // are.
    if (index < 0 || index >= labels_.size())
        return;
    Hud::progress().show();
    // The name is taken now, before any reply, so a grid item chosen during loading already uses
    // the new category word.
    categoryName_ = categoryNameArray_.value(index);
    for (XYCategoryLable* label : std::as_const(labels_)) {
        label->setScale(label == labels_.at(index) ? kSelectedScale : 0);
    }
    Log::write(QStringLiteral("count is %1").arg(categoryScrollView_->contentView()->children().size()));
    Log::write(QStringLiteral("tapIndex is %1").arg(index));
    // The column scrolls so the tapped label is centred where its scroll range allows.
    categoryScrollView_->setContentOffset(
        QPoint(0, columnOffsetFor(index, static_cast<int>(labels_.size()), categoryScrollView_->height())),
        true);

    // from is read at tap time, so a tap made while the marker is moving starts it from where it
    // stands.
    const int from = line_->y();
    const int to = labels_.at(index)->y() + kMarkerTop;
    // The id is captured now, so the finished callback asks for the category that was tapped.
    const qint64 categoryId = categoryDataArray_.value(index).id.toLongLong();
    lineMove_->start(
        kMarkerMoveMs, ClockAnimation::Curve::Linear,
        [this, from, to](qreal progress) { line_->move(line_->x(), from + qRound((to - from) * progress)); },
        // A marker stopped on its way by a later tap leaves the loading to that tap.
        guarded(this, [this, categoryId](bool finished) {
            if (finished)
                loadRightDateMethod(categoryId);
        }));
}

void CategoryViewController::OnTapTitleView()
{
    auto search = std::make_unique<SearchViewController>();
    search->setType(2);
    pushHidingTabBar(std::move(search));
}

// Without a navigation controller nothing is pushed, and the screen is destroyed along with the
// unique_ptr.
void CategoryViewController::pushHidingTabBar(std::unique_ptr<ViewController> screen)
{
    screen->setHidesBottomBarWhenPushed(true);
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(screen), true);
}

// ---------------------------------------------------------------- the grid

int CategoryViewController::collectionViewNumberOfItemsInSection(CollectionView*, int)
{
    return static_cast<int>(dataArray_.size());
}

CollectionViewCell* CategoryViewController::collectionViewCellForItemAtIndexPath(CollectionView* grid,
                                                                                 int item)
{
    auto* cell = static_cast<CatagoryProductCell*>(
        grid->dequeueReusableCellWithReuseIdentifier(CatagoryProductCell::kReuseIdentifier, item));
    // An item beyond dataArray_ returns the cell unfilled; a null cell is returned as is.
    if (cell && item < dataArray_.size()) {
        UIImageView::setUrlImg(cell->imgView(), dataArray_.at(item).img1);
        cell->goodsTitle()->setText(dataArray_.at(item).category_name);
    }
    return cell;
}

void CategoryViewController::collectionViewDidSelectItemAtIndexPath(CollectionView*, int item)
{
    // Ignores indices outside the list, for example a tap arriving after a reply shrank it.
    if (item < 0 || item >= dataArray_.size())
        return;
    auto list = std::make_unique<ProductListViewController>();
    list->setSearchTitle(dataArray_.at(item).category_name);
    // The id comes from the selected top category's name, not from the sub-category. For example,
    // under "男装" every sub-category gets "男装".
    list->setCategoryID(productListCategoryId(categoryName_));
    pushHidingTabBar(std::move(list));
}
