/*
 * Tests the name registries. Storyboard looks up scenes by storyboard and identifier and keeps an
 * initial scene per storyboard. Nib builds registered views into a given parent and hands one out
 * only if it has the type asked for. ImageLibrary supplies images to TabBarItem by name. Names
 * with nothing registered give null and leave a log line, which the tests read back through
 * logContains and logLines.
 */
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/ViewController.h"
#include "support/AppTest.h"

#include <QAbstractButton>
#include <QLabel>

class RegistryTest : public AppTest
{
};

namespace {
class MineViewController : public ViewController
{
};
} // namespace

TEST_F(RegistryTest, StoryboardInstantiatesRegisteredScenesByBothNames)
{
    // The factory is registered under the storyboard "Mine" and the identifier "MineVC"; the cases
    // below show that both must match.
    Storyboard::registerScene(QStringLiteral("Mine"), QStringLiteral("MineVC"),
                              [] { return std::make_unique<MineViewController>(); });
    EXPECT_NE(dynamic_cast<MineViewController*>(
                  Storyboard::instantiate(QStringLiteral("Mine"), QStringLiteral("MineVC")).get()),
              nullptr);

    struct Case
    {
        const char* storyboard;
        const char* identifier;
    };
    // The cases miss by identifier, by storyboard, and with both empty; each returns null and logs
    // the identifier it was asked for.
    for (const Case& c : {Case{"Mine", "SecondVC"}, Case{"Main", "MineVC"}, Case{"", ""}}) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(Storyboard::instantiate(QString::fromUtf8(c.storyboard), QString::fromUtf8(c.identifier)),
                  nullptr);
        EXPECT_TRUE(logContains(QStringLiteral("identifier '%1'").arg(QString::fromUtf8(c.identifier))));
    }

    Storyboard::setInitialScene(QStringLiteral("Mine"), QStringLiteral("MineVC"));
    EXPECT_NE(Storyboard::instantiateInitialViewController(QStringLiteral("Mine")), nullptr);
    // A storyboard with no initial scene set gives null.
    EXPECT_EQ(Storyboard::instantiateInitialViewController(QStringLiteral("Nowhere")), nullptr);
}

TEST_F(RegistryTest, NibLoadsRegisteredViewsIntoTheirParent)
{
    Nib::registerView(QStringLiteral("RecommendHeadView"), [](QWidget* parent) {
        auto* view = new QLabel(QStringLiteral("推荐"), parent);
        view->setObjectName(QStringLiteral("RecommendHeadView"));
        return view;
    });
    QWidget parent;
    QLabel* head = Nib::load<QLabel>(QStringLiteral("RecommendHeadView"), &parent);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->parentWidget(), &parent);
    EXPECT_EQ(head->text(), QStringLiteral("推荐"));

    EXPECT_EQ(Nib::load(QStringLiteral("NoSuchView"), &parent), nullptr);
    EXPECT_TRUE(logContains(QStringLiteral("NoSuchView")));

    // A view of another class than asked for is not handed out, nor left in the parent.
    EXPECT_EQ(Nib::load<QAbstractButton>(QStringLiteral("RecommendHeadView"), &parent), nullptr);
    processEvents();
    // Once the event loop has run, the label built for the rejected request is gone, so only the
    // first label remains in the parent.
    EXPECT_EQ(parent.findChildren<QLabel*>().size(), 1);
}

TEST_F(RegistryTest, ImagesByNameForTabItemsAndAMissingNameLoggedOnce)
{
    QPixmap drawn(25, 25);
    drawn.fill(Qt::red);
    ImageLibrary::registerImage(QStringLiteral("nav_home"), drawn);

    TabBarItem item;
    item.setImageName(QStringLiteral("nav_home"));
    item.setSelectedImageName(QStringLiteral("nav_home1_missing"));
    EXPECT_EQ(item.imageName(), QStringLiteral("nav_home"));
    EXPECT_EQ(item.image().size(), QSize(25, 25));
    EXPECT_EQ(item.selectedImageName(), QStringLiteral("nav_home1_missing"));
    // A name with no registered image gives a null pixmap, not a placeholder.
    EXPECT_TRUE(item.selectedImage().isNull());

    // The item has already asked for this name, and this second lookup still leaves only one log
    // line for it.
    ImageLibrary::named(QStringLiteral("nav_home1_missing"));
    EXPECT_EQ(
        std::count_if(logLines().cbegin(), logLines().cend(),
                      [](const QString& line) { return line.contains(QStringLiteral("nav_home1_missing")); }),
        1);
}
